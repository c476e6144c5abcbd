// Installs the catalogue and stock dialogs behind CDataBase::EditRef and
// EditSheet and EditWaste while the library loads.
#include "CDataBase.h"
#include "CEditDialogHooks.h"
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

struct Install {
    Install()
    {
        EditDialogHooks().refBook = RunRefBook;
        EditDialogHooks().sheets = RunSheets;
        EditDialogHooks().rests = RunRests;
    }
} install;
}  // namespace
