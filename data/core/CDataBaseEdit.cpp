// Entry points of the catalogue and stock dialogs: run the dialog, then keep
// or drop what it changed. The catalogue pages write or re-read their files
// themselves; the stock dialogs leave that to EditSheet and EditWaste, which
// write only over the file the dialog's list was read from; the options
// leave the parameter file and a change of folder to EditParam.
#include "CDataBase.h"
#include "CEditDialogHooks.h"
#include "CParamDlgModel.h"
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
// A stock dialog changes its array in memory. It shows the stock as the file
// holds it now, so that its OK meets another workstation's change only when
// one came meanwhile: Cancel reads the file again, any other end writes it
// unless the file changed (then it is read again after the message).
void RunStockDialog(const std::function<int()>& run, CDataBase& db, int (CDataBase::*read)(),
                    int (CDataBase::*write)())
{
    (db.*read)();
    const int result = run ? run() : IDCANCEL;
    if (result == IDCANCEL)
        (db.*read)();
    else
        (db.*write)();
}
}  // namespace

void CDataBase::EditSheet()
{
    RunStockDialog(EditDialogHooks().sheets, *this, &CDataBase::ReadSheet, &CDataBase::WriteSheetIfUnchanged);
}

void CDataBase::EditWaste()
{
    RunStockDialog(EditDialogHooks().rests, *this, &CDataBase::ReadWaste, &CDataBase::WriteWasteIfUnchanged);
}

int CDataBase::EditParam(int page)
{
    // Every change of the catalogues and the stock is stored where it is
    // made, so nothing waits in memory for a change of folder; writing the
    // lists read earlier would undo other workstations' changes since.
    CParamDlgModel model(*this);
    const auto& hooks = EditDialogHooks();
    model.m_bLocation = !(hooks.planWindowOpen && hooks.planWindowOpen());
    model.Fill();
    const int result = hooks.options ? hooks.options(model, page) : IDCANCEL;
    return model.Finish(result);
}
