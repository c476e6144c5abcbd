/*
 * Lets the user edit two numbers, an allowance and a cost, that the caller places in the members
 * before DoModal. OnInitDialog builds the captions from the current unit settings and then fills
 * the fields. UpdateData carries values both ways, and range checks are a separate step made by
 * OnSetDefault and OnOK. The dialog closes with IDOK only when both numbers can be read and lie in
 * range.
 */
#include "CEdgePropDlg.h"

#include <algorithm>

#include <QStyle>

#include <QPushButton>

#include "CDataBase.h"
#include "CEdgePropsModel.h"
#include "KPlatform.h"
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
    m_allowance = CUnitField(ui->editAllowance, ui->spinAllowance, CEdgePropsModel::kAllowanceScale, "%2.2f",
                             SpinForm::FollowsText);
    m_allowance.SetChars(kAllowanceChars);
    m_allowance.SetRange(CEdgePropsModel::kAllowanceRange, StrId::EdgingProperties);
    m_allowance.Connect(this, [] {});
    m_cost = CUnitField(ui->editCost, kCostChars);
    m_cost.SetRange(CEdgePropsModel::kCostRange, StrId::EdgingProperties);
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
    // Must be set before UpdateData(false) below, which copies this caption to its label.
    m_strAllowanceCaption =
        UnitField::Caption(LoadStr(StrId::CuttingAllowance), UnitField::UnitName(units, UnitKind::Size));
    // "Price per 1 m, $": the unit follows the text directly.
    ui->labelCost->setText(QString::fromStdString(LoadStr(StrId::PricePer) + UnitField::UnitName(units,
                                                                                                 UnitKind::Cut) +
                                                  ", " + pDB->m_szEntCurrency));
    m_allowance.SetSpinRange(0, CEdgePropsModel::kSpinMax);
    setWindowTitle(QString::fromStdString(LoadStr(StrId::EdgingProperties) + " '" + m_strName + "'"));
    // Wide enough for the whole title beside the frame's buttons (about six
    // title-bar buttons' room), so the material's name is not elided.
    const int titleBar = 6 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // Uses the title set just above, so the order matters. The larger value wins, so the form's
    // own minimum width is not reduced.
    setMinimumWidth(std::max(minimumWidth(), fontMetrics().horizontalAdvance(windowTitle()) + titleBar));
    UpdateData(false);
    ui->editAllowance->setFocus();
}

bool CEdgePropDlg::UpdateData(bool save)
{
    if (save) {
        // The allowance is read first; if it fails, m_fCost keeps its old value and neither field
        // is rewritten.
        if (!m_allowance.Read(&m_fAllowance) || !m_cost.Read(&m_fCost)) return false;
    } else {
        // "%g" leaves out trailing zeros, so a cost of 12.50 appears as 12.5.
        m_cost.Write("%g", m_fCost);
        ui->labelAllowance->setText(QString::fromStdString(m_strAllowanceCaption));
    }
    // Every exchange shows the allowance with two decimals; the arrows follow.
    m_allowance.Show(m_fAllowance);
    return true;
}

void CEdgePropDlg::OnSetDefault()
{
    // Both fields must be readable, since UpdateData reads them together, but only the allowance
    // is checked for range, as only it is stored. The dialog stays open, and the stored default
    // remains even if the user then cancels.
    if (!UpdateData(true) || !m_allowance.Check(m_fAllowance)) return;
    CEdgePropsModel::SetDefault(m_fAllowance, *pDB);
}

void CEdgePropDlg::OnOK()
{
    // The tests run in order and the first failure leaves the dialog open. Reading has to come
    // before the range checks, which look at the members and not at the text.
    if (!UpdateData(true) || !m_allowance.Check(m_fAllowance) || !m_cost.Check(m_fCost)) return;
    accept();
}
