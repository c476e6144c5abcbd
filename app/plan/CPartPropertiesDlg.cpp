/*
 * Copies the model's values into the widgets and, on the change button, hands the length and width
 * texts and the fibre index back to the model, whose verdict decides whether the dialog closes.
 * The other fields are only shown; nothing here reads them back.
 */
#include "CPartPropertiesDlg.h"

#include "CDataBase.h"
#include "KPlatform.h"
#include "korvbzf.h"
#include "ui_CPartPropertiesDlg.h"

namespace {
constexpr int kHelpDialogBase = 0x20000;
constexpr int kDialogId = 107;
const char* const kFibreTexts[] = {"Lengthwise", "Widthwise", "Any direction", "Without fiber"};

QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CPartPropertiesDlg::CPartPropertiesDlg(CPartPropertiesModel model, QWidget* parent)
    : QDialog(parent), m_data(std::move(model)), ui(new Ui::CPartPropertiesDlg)
{
    ui->setupUi(this);
    connect(ui->buttonChange, &QPushButton::clicked, this, &CPartPropertiesDlg::OnOK);
    connect(ui->buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->buttonHelp, &QPushButton::clicked, this, [] { Platform().ShowHelp(kHelpDialogBase + kDialogId); });
}

CPartPropertiesDlg::~CPartPropertiesDlg() = default;

int CPartPropertiesDlg::DoModal()
{
    OnInitDialog();
    const bool ok = exec() == QDialog::Accepted;
    return ok && !m_bUnchanged ? IDOK : IDCANCEL;
}

void CPartPropertiesDlg::OnInitDialog()
{
    ui->editArticle->setText(Q(m_data.m_strArticle));
    ui->editNumber->setText(Q(m_data.m_strNumber));
    ui->editLength->setText(Q(m_data.LengthText()));
    ui->editWidth->setText(Q(m_data.WidthText()));
    ui->editThick->setText(Q(m_data.ThickText()));
    ui->editAmount->setText(QString::number(m_data.m_nAmount));
    ui->editMaterial->setText(Q(m_data.m_strMaterial));
    ui->editName->setText(Q(m_data.m_strName));
    // Without a database the labels keep their bare texts. Thickness has its own unit setting,
    // apart from the one that length and width share.
    if (pDB) {
        const QString size = Q(", " + GetUnitStr(pDB->m_nUnits, pDB->m_nUnitSize, kDataSize));
        ui->labelLength->setText(ui->labelLength->text() + size);
        ui->labelWidth->setText(ui->labelWidth->text() + size);
        ui->labelThick->setText(ui->labelThick->text() +
                                Q(", " + GetUnitStr(pDB->m_nUnits, pDB->m_nUnitThick, kDataThick)));
    }
    ui->comboFibre->clear();
    // Each code indexes kFibreTexts and so must lie in 0..3. The combo's index is a position in
    // FibreChoices(), not a fibre code: with the choices 0 and 2, index 1 shows "Any direction".
    for (int code : m_data.FibreChoices()) ui->comboFibre->addItem(kFibreTexts[code]);
    ui->comboFibre->setCurrentIndex(m_data.FibreIndex());
}

void CPartPropertiesDlg::OnOK()
{
    using C = CPartPropertiesModel::Confirm;
    // Unchanged closes as a cancel, so the caller gets IDCANCEL and has nothing to apply. StayOpen
    // and Invalid keep the dialog up with the typed texts in place.
    switch (m_data.OnChange(ui->editLength->text().toStdString(), ui->editWidth->text().toStdString(),
                            ui->comboFibre->currentIndex())) {
    case C::Unchanged: m_bUnchanged = true; reject(); break;
    case C::Changed: accept(); break;
    case C::StayOpen: break;
    case C::Invalid: ui->editLength->setFocus(); break;
    }
}
