#pragma once
// A receiver of commands: the plan view, its document, the plan window, the
// main frame and the application object each implement it for their own
// commands. The router asks them in that order.
class ICommandTarget {
public:
    virtual ~ICommandTarget() = default;

    // True when this target handles the command; the first target that does
    // decides whether it is enabled and checked and runs it.
    virtual bool HandlesCommand(int id) const = 0;
    virtual bool IsCommandEnabled(int id) const = 0;
    virtual bool IsCommandChecked(int /*id*/) const { return false; }
    virtual void OnCommand(int id) = 0;
};
