/*
 * Asks for the number of a new order line and closes on OK only when the model accepts it.
 * AskNewPartLine runs the whole path: the source line becomes the model, the dialog shows it, and
 * the model makes the new line from the source after OK. Of all the fields shown, the number alone
 * is read back.
 */
#include "CAddPartDlg.h"

#include <QPushButton>

#include "CDataBase.h"
#include "LengthText.h"
#include "KPlatform.h"
#include "korvbzf.h"
#include "UnitSettings.h"
#include "ui_CAddPartDlg.h"

namespace {
constexpr int kHelpAddPart = 0x20000 + 108;
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Keeps a reference to the caller's lines, not a copy, so that vector must outlive the dialog.
CAddPartDlg::CAddPartDlg(const std::vector<COrder>& orderLines, QWidget* parent)
    : QDialog(parent), m_lines(orderLines), m_ui(std::make_unique<Ui::CAddPartDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &CAddPartDlg::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CAddPartDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(kHelpAddPart); });
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
}

CAddPartDlg::~CAddPartDlg() = default;

int CAddPartDlg::DoModal()
{
    m_ui->editNumber->setText(Q(m_model.m_strNumber));
    m_ui->editNumber->setMaxLength(CAddPartModel::kMaxTypedChars);
    const KUnitSettings units = UnitSettings(*pDB);
    m_ui->editLength->setText(Q(LengthText(m_model.m_fLength, UnitKind::Size, units)));
    m_ui->editWidth->setText(Q(LengthText(m_model.m_fWidth, UnitKind::Size, units)));
    m_ui->editThick->setText(Q(LengthText(m_model.m_fThick, UnitKind::Thick, units)));
    m_ui->editQuantity->setText(QString::number(m_model.m_nQuantity));
    m_ui->editFibre->setText(Q(m_model.m_strFibre));
    m_ui->editMaterial->setText(Q(m_model.m_strMaterial));
    m_ui->editName->setText(Q(m_model.m_strName));
    const std::string size = GetUnitStr(pDB->m_nUnits, pDB->m_nUnitSize, kDataSize);
    const std::string thick = GetUnitStr(pDB->m_nUnits, pDB->m_nUnitThick, kDataThick);
    // The unit is added to the label's present text, so this suits one DoModal per dialog object.
    m_ui->labelLength->setText(m_ui->labelLength->text() + ", " + Q(size));
    m_ui->labelWidth->setText(m_ui->labelWidth->text() + ", " + Q(size));
    m_ui->labelThick->setText(m_ui->labelThick->text() + ", " + Q(thick));
    m_ui->editNumber->setFocus();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CAddPartDlg::accept()
{
    // The model checks its own number, so the typed text must be stored there first. A result of 0
    // means accepted; any other value is the message to show, and returning without the base
    // accept keeps the dialog open with the number selected for retyping.
    m_model.m_strNumber = m_ui->editNumber->text().toStdString();
    const int refusal = m_model.Check(m_lines);
    if (refusal != 0) {
        KMessageBox(refusal, refusal == CAddPartModel::kMsgTooLong ? MsgIcon::Exclamation : MsgIcon::Information,
                    MsgButtons::Ok, refusal == CAddPartModel::kMsgTooLong ? 0 : kHelpAddPart);
        m_ui->editNumber->setFocus();
        m_ui->editNumber->selectAll();
        return;
    }
    QDialog::accept();
}

std::optional<COrder> AskNewPartLine(const COrder& from, const std::vector<COrder>& orderLines, QWidget* parent)
{
    CAddPartDlg dialog(orderLines, parent);
    // The model must be set before DoModal, which copies it into the fields.
    dialog.m_model = CAddPartModel::FromLine(from);
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.m_model.MakeLine(from);
}
