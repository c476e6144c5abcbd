#pragma once
// The catalogue and stock dialogs are windows, which the window-free database
// object cannot call. The window part of the library installs these hooks
// while the library loads; tests install their own to script a dialog's end.
// A hook that is not installed counts as a dialog that was cancelled.
#include <functional>

class CParamDlgModel;

struct CEditDialogHooks {
    // Runs the "Catalogues" sheet at a page (0 Material, 1 Edging Material,
    // 2 Names of Parts) in a mode (0 full editing, 1 no deleting); returns
    // IDOK or IDCANCEL.
    std::function<int(int page, int mode)> refBook;
    // Runs the "Sheets" dialog on the sheet stock in memory; IDOK or IDCANCEL.
    std::function<int()> sheets;
    // Runs the "Rests" dialog on the rest stock in memory; IDOK or IDCANCEL.
    std::function<int()> rests;
    // Runs the "Options" sheet over its values, starting at a page number
    // (0 General ... 5 Company Settings); IDOK or IDCANCEL.
    std::function<int(CParamDlgModel& model, int page)> options;
    // True while a nesting-plan window is open (installed by the program).
    std::function<bool()> planWindowOpen;
    // Repaints every open nesting-plan window (installed by the program).
    std::function<void()> repaintPlanWindows;
};

CEditDialogHooks& EditDialogHooks();
