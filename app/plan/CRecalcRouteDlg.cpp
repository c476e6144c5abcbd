/*
 * Puts the route question's model in a window: the model is prepared and shown before the dialog
 * runs, and the radio buttons are read back only on OK, so a cancel leaves the model's choice as
 * it stood.
 */
#include "CRecalcRouteDlg.h"

#include <QPushButton>
#include <QStyle>

#include "KPlatform.h"
#include "ui_CRecalcRouteDlg.h"

namespace {
constexpr int kHelpDialogBase = 0x20000;
constexpr int kDialogId = 116;
}  // namespace

CRecalcRouteDlg::CRecalcRouteDlg(QWidget* parent) : QDialog(parent), ui(new Ui::CRecalcRouteDlg)
{
    ui->setupUi(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    ui->labelIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(size, size));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, [this] {
        // Must come before accept(), since the caller reads the choice from m_data once DoModal
        // returns.
        DoDataExchange(true);
        accept();
    });
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this,
            [] { Platform().ShowHelp(kHelpDialogBase + kDialogId); });
}

CRecalcRouteDlg::~CRecalcRouteDlg() = default;

int CRecalcRouteDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CRecalcRouteDlg::OnInitDialog()
{
    // The model goes first, because the exchange below shows the text and the choice it holds
    // afterwards.
    m_data.OnInitDialog();
    setWindowTitle(QString::fromStdString(CRecalcRoute::Caption()));
    DoDataExchange(false);
}

void CRecalcRouteDlg::DoDataExchange(bool save)
{
    if (save) {
        // -1 means that neither button is checked.
        m_data.m_nChoice = ui->radioRecalc->isChecked() ? 0 : (ui->radioDelete->isChecked() ? 1 : -1);
        return;
    }
    ui->staticPlanNo->setText(QString::fromStdString(m_data.m_strPlanNoText));
    ui->radioRecalc->setChecked(m_data.m_nChoice == 0);
    ui->radioDelete->setChecked(m_data.m_nChoice == 1);
}
