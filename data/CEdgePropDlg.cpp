#include "CEdgePropDlg.h"

#include <algorithm>

#include <QStyle>

#include <QPushButton>
#include <QSignalBlocker>

#include "CDataBase.h"
#include "CEdgePropsModel.h"
#include "CMaterialPropsModel.h"
#include "DialogFields.h"
#include "KCaptionMessage.h"
#include "korvbzf.h"
#include "RcrStringIds.h"
#include "UnitSettings.h"
#include "ui_CEdgePropDlg.h"

namespace {
constexpr int kHelpEdgeProps = 112;
constexpr int kAllowanceChars = 5;
constexpr int kCostChars = 8;
}  // namespace

CEdgePropDlg::CEdgePropDlg(QWidget* parent) : QDialog(parent), ui(new Ui::CEdgePropDlg)
{
    ui->setupUi(this);
    connect(ui->editAllowance, &QLineEdit::textChanged, this, [this] { OnChangeAllowance(); });
    connect(ui->spinAllowance, &QSpinBox::valueChanged, this, [this](int pos) { OnArrow(pos); });
    connect(ui->buttonSetDefault, &QPushButton::clicked, this, [this] { OnSetDefault(); });
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(kHelpEdgeProps); });
}

CEdgePropDlg::~CEdgePropDlg() = default;

int CEdgePropDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CEdgePropDlg::OnInitDialog()
{
    const KUnitSettings units = UnitSettings(*pDB);
    m_strAllowanceCaption =
        UnitField::Caption(LoadStr(StrId::CuttingAllowance), UnitField::UnitName(units, UnitKind::Size));
    // "Price per 1 m, $": the unit follows the text directly.
    ui->labelCost->setText(QString::fromStdString(LoadStr(StrId::PricePer) + UnitField::UnitName(units,
                                                                                                 UnitKind::Cut) +
                                                  ", " + pDB->m_szEntCurrency));
    ui->editAllowance->setMaxLength(kAllowanceChars);
    ui->editCost->setMaxLength(kCostChars);
    ui->spinAllowance->setRange(0, CEdgePropsModel::kSpinMax);
    setWindowTitle(QString::fromStdString(LoadStr(StrId::EdgingProperties) + " '" + m_strName + "'"));
    // Wide enough for the whole title beside the frame's buttons (about six
    // title-bar buttons' room), so the material's name is not elided.
    const int titleBar = 6 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
    setMinimumWidth(std::max(minimumWidth(), fontMetrics().horizontalAdvance(windowTitle()) + titleBar));
    UpdateData(false);
    ui->editAllowance->setFocus();
}

bool CEdgePropDlg::UpdateData(bool save)
{
    if (save) {
        if (!DialogFields::ReadFloat(ui->editAllowance, &m_fAllowance)) return false;
        if (!DialogFields::ReadFloat(ui->editCost, &m_fCost)) return false;
    } else {
        DialogFields::WriteFloat(ui->editCost, "%g", m_fCost);
        ui->labelAllowance->setText(QString::fromStdString(m_strAllowanceCaption));
    }
    // Every exchange shows the allowance with two decimals; the arrows follow.
    DialogFields::WriteFloat(ui->editAllowance, "%2.2f", m_fAllowance);
    OnChangeAllowance();
    return true;
}

void CEdgePropDlg::OnChangeAllowance()
{
    const QSignalBlocker block(ui->spinAllowance);
    ui->spinAllowance->setValue(
        CMaterialPropsModel::SpinPos(DialogFields::Number(ui->editAllowance), CEdgePropsModel::kAllowanceScale));
}

void CEdgePropDlg::OnArrow(int pos)
{
    const float allowance = static_cast<float>(pos) / CEdgePropsModel::kAllowanceScale;
    ui->editAllowance->setText(QString::fromStdString(DialogFields::Format("%2.2f", allowance)));
}

void CEdgePropDlg::OnSetDefault()
{
    if (!UpdateData(true)) return;
    int message = 0;
    if (!CEdgePropsModel::SetDefault(m_fAllowance, *pDB, &message)) {
        KMessageBoxCaption(message, StrId::EdgingProperties, MsgIcon::Exclamation);
        DialogFields::SelectField(ui->editAllowance, kAllowanceChars);
    }
}

void CEdgePropDlg::OnOK()
{
    if (!UpdateData(true)) return;
    int message = 0;
    const auto failed = CEdgePropsModel::CheckRanges(m_fAllowance, m_fCost, &message);
    if (failed != CEdgePropsModel::kNone) {
        KMessageBoxCaption(message, StrId::EdgingProperties, MsgIcon::Exclamation);
        DialogFields::SelectField(failed == CEdgePropsModel::kAllowance ? ui->editAllowance : ui->editCost,
                                  failed == CEdgePropsModel::kAllowance ? kAllowanceChars : kCostChars);
        return;
    }
    accept();
}
