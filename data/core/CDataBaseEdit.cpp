// Entry points of the catalogue and stock dialogs: run the dialog, then keep
// or drop what it changed. The catalogue pages write or re-read their files
// themselves; the stock dialog leaves that to EditSheet, which writes only
// over the file the dialog's list was read from.
#include "CDataBase.h"
#include "CEditDialogHooks.h"
#include "KPlatform.h"

CEditDialogHooks& EditDialogHooks()
{
    static CEditDialogHooks hooks;
    return hooks;
}

int CDataBase::EditRef(int page, int mode)
{
    const auto& run = EditDialogHooks().refBook;
    return run ? run(page, mode) : IDCANCEL;
}

void CDataBase::EditSheet()
{
    const auto& run = EditDialogHooks().sheets;
    // The dialog shows the stock as the file holds it now, so that its OK
    // meets another workstation's change only when one came meanwhile.
    ReadSheet();
    const int result = run ? run() : IDCANCEL;
    if (result == IDCANCEL)
        ReadSheet();
    else
        WriteSheetIfUnchanged();
}
