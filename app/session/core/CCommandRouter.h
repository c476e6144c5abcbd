#pragma once
// Routes a command from a menu item, toolbar button or accelerator to the
// first target that handles it, in the order plan view, document, plan
// window, main frame, application object. A command that no target handles,
// or whose target disables it, does not run. While a nesting run is in
// progress only the commands of the Help menu run: the worker thread uses the
// order and the database without locks, so nothing else may start.
#include <vector>

#include "ICommandTarget.h"

enum class RoutePlace { View = 0, Document = 1, PlanWindow = 2, MainFrame = 3, Application = 4 };

struct CommandState {
    bool handled = false;
    bool enabled = false;
    bool checked = false;
};

class CCommandRouter {
public:
    // Adds a target at its place (targets of one place keep the order added);
    // the target is not owned and must be removed before it is destroyed.
    void AddTarget(ICommandTarget* target, RoutePlace place);
    void RemoveTarget(ICommandTarget* target);

    void SetRunInProgress(bool running) { m_running = running; }
    bool RunInProgress() const { return m_running; }

    CommandState State(int id) const;
    // Runs the command when it is enabled; false when it did not run.
    bool Execute(int id);

private:
    ICommandTarget* Owner(int id) const;

    struct Entry {
        ICommandTarget* target;
        RoutePlace place;
    };
    std::vector<Entry> m_targets;
    bool m_running = false;
};
