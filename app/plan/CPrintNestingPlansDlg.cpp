#include "CPrintNestingPlansDlg.h"

#include <QPushButton>

#include "CDataBase.h"
#include "KPlatform.h"

namespace {
constexpr int kStrTitle = 59083;    // "Print nesting plans"
constexpr int kStrOptions = 59034;  // "Options"
constexpr int kStrPrint = 59082;    // "Print"
constexpr int kPrintPage = 3;       // the print page of the options
QString Str(int id) { return QString::fromStdString(LoadStr(id)); }
}  // namespace

CPrintNestingPlansDlg::CPrintNestingPlansDlg(CVornakApp& app, QWidget* parent) : CNestingPlanListDlg(app, parent)
{
    m_strTitle = Str(kStrTitle);
    m_strButton1 = Str(kStrOptions);
    m_strButton2 = Str(kStrOptions);  // not shown
}

void CPrintNestingPlansDlg::OnInitDialog()
{
    CNestingPlanListDlg::OnInitDialog();
    AllButton()->hide();
    OkButton()->setText(Str(kStrPrint));
}

void CPrintNestingPlansDlg::DoAction() { pDB->EditParam(kPrintPage); }

// "Print" takes the choice as the dialog ends.
void CPrintNestingPlansDlg::accept()
{
    m_arPrint.clear();
    for (int row : SelectedRows()) {
        const int plan = GetPlanOfRow(row);
        if (plan >= 0) m_arPrint.push_back(plan);
    }
    CNestingPlanListDlg::accept();
}
