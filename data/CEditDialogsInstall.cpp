// Installs the catalogue and stock dialogs behind CDataBase::EditRef and
// EditSheet and EditWaste, and the options behind EditParam, while the
// library loads.
#include "CDataBase.h"
#include "CEditDialogHooks.h"
#include "CParamDlg.h"
#include "CParamDlgModel.h"
#include "CRefBookDlg.h"
#include "CSheetDlg.h"
#include "CWasteDlg.h"
#include "RcrStringIds.h"

namespace {

int RunRefBook(int page, int mode)
{
    CRefBookDlg sheet(QString::fromStdString(LoadStr(StrId::Catalogues)), nullptr, 0);
    sheet.SetActivePage(page);
    sheet.m_nMode = mode;
    return sheet.DoModal();
}

int RunSheets()
{
    CSheetDlg dlg;
    return dlg.DoModal();
}

int RunRests()
{
    CWasteDlg dlg;
    return dlg.DoModal();
}

int RunOptions(CParamDlgModel& model, int page)
{
    CParamDlg sheet(QString::fromStdString(LoadStr(StrId::Options)), model, nullptr, page);
    return sheet.DoModal();
}

struct Install {
    Install()
    {
        EditDialogHooks().refBook = RunRefBook;
        EditDialogHooks().sheets = RunSheets;
        EditDialogHooks().rests = RunRests;
        EditDialogHooks().options = RunOptions;
    }
} install;
}  // namespace
