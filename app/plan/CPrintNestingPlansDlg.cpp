/*
 * Reuses the plan list with the first button opening the print options and the OK button
 * relabelled for printing.
 */
#include "CPrintNestingPlansDlg.h"
#include "RcrStringIds.h"

#include <QPushButton>

#include "CDataBase.h"
#include "KPlatform.h"

namespace {
constexpr int kPrintPage = 3;       // the print page of the options
QString Str(int id) { return QString::fromStdString(LoadStr(id)); }
}  // namespace

CPrintNestingPlansDlg::CPrintNestingPlansDlg(CVornakApp& app, QWidget* parent) : CNestingPlanListDlg(app, parent)
{
    m_strTitle = Str(StrId::PrintNestingPlansTitle);
    m_strButton1 = Str(StrId::Options);
    // The base class wants this text set even though the button is hidden later.
    m_strButton2 = Str(StrId::Options);  // not shown
}

void CPrintNestingPlansDlg::OnInitDialog()
{
    CNestingPlanListDlg::OnInitDialog();
    AllButton()->hide();
    OkButton()->setText(Str(StrId::ButtonPrint));
}

void CPrintNestingPlansDlg::DoAction() { pDB->EditParam(kPrintPage); }

// "Print" takes the choice as the dialog ends.
void CPrintNestingPlansDlg::accept()
{
    // Cleared first, so that a repeated accept does not add to an earlier choice. With no row
    // selected the list stays empty and the dialog still ends with OK.
    m_arPrint.clear();
    for (int row : SelectedRows()) {
        const int plan = GetPlanOfRow(row);
        if (plan >= 0) m_arPrint.push_back(plan);
    }
    CNestingPlanListDlg::accept();
}
