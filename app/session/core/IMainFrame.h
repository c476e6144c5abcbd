#pragma once
// What the windows below the main frame (plan windows, plan lists, the nesting
// runner) need of it: command routing, the toolbars, the status texts, the
// opened-plans list and the run state, in the program's own types. The main
// frame implements it; nothing here knows the frame's class or any window
// (IMainWindow adds the frame's windows for the window code).
#include <functional>
#include <string>
#include <vector>

#include "CCommandRouter.h"

class IMainFrame {
public:
    virtual ~IMainFrame() = default;

    virtual void AddCommandTarget(ICommandTarget* target, RoutePlace place) = 0;
    virtual void RemoveCommandTarget(ICommandTarget* target) = 0;
    virtual void UpdateCommandUi() = 0;
    virtual void ShowToolBar(int toolbarId, bool show) = 0;

    // The status bar's message pane and coordinate pane.
    virtual void SetStatusMessage(const std::string& text) = 0;
    virtual void SetStatusCoordinates(const std::string& text) = 0;

    // Pops up the plan view's context menu at a global screen point; an item
    // is enabled when its command is and `enabled` allows its id.
    virtual void PopupPlanContextMenu(int globalX, int globalY, std::function<bool(int)> enabled) = 0;

    // The opened-plans list on the View toolbar.
    virtual void AddOpenedPlan(int planIndex) = 0;
    virtual void RemoveOpenedPlan(int planIndex) = 0;
    virtual void SelectOpenedPlan(int planIndex) = 0;
    virtual std::vector<int> OpenedPlanList() const = 0;

    // A nesting run greys the menus and toolbars.
    virtual void SetRunInProgress(bool running) = 0;
    virtual bool IsRunInProgress() const = 0;
};
