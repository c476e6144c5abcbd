// Entry points of the catalogue and stock dialogs: run the dialog, then keep
// or drop what it changed. The catalogue pages write or re-read their files
// themselves; the stock dialogs leave that to EditSheet and EditWaste.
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

namespace {
// A stock dialog changes its array in memory: Cancel reads the file again,
// any other end writes it.
void RunStockDialog(const std::function<int()>& run, CDataBase& db, int (CDataBase::*read)(),
                    int (CDataBase::*write)())
{
    const int result = run ? run() : IDCANCEL;
    if (result == IDCANCEL)
        (db.*read)();
    else
        (db.*write)();
}
}  // namespace

void CDataBase::EditSheet()
{
    RunStockDialog(EditDialogHooks().sheets, *this, &CDataBase::ReadSheet, &CDataBase::WriteSheet);
}

void CDataBase::EditWaste()
{
    RunStockDialog(EditDialogHooks().rests, *this, &CDataBase::ReadWaste, &CDataBase::WriteWaste);
}
