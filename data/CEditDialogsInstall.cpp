// Installs the catalogue and stock dialogs behind CDataBase::EditRef and
// EditSheet while the library loads.
#include "CDataBase.h"
#include "CEditDialogHooks.h"
#include "CRefBookDlg.h"
#include "CSheetDlg.h"

namespace {
constexpr int kStrCatalogues = 59035;

int RunRefBook(int page, int mode)
{
    CRefBookDlg sheet(QString::fromStdString(LoadStr(kStrCatalogues)), nullptr, 0);
    sheet.SetActivePage(page);
    sheet.m_nMode = mode;
    return sheet.DoModal();
}

int RunSheets()
{
    CSheetDlg dlg;
    return dlg.DoModal();
}

struct Install {
    Install()
    {
        EditDialogHooks().refBook = RunRefBook;
        EditDialogHooks().sheets = RunSheets;
    }
} install;
}  // namespace
