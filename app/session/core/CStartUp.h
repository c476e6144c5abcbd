#pragma once
// The program's start, as one procedure over the application object and the
// database: splash, profile, plan-window type, main window, drawing objects,
// database folder, parameters, catalogues, stock and current order, password,
// the order loaded. It meets the user through IStartUpUi for the windows and
// through the platform (KPlatform.h) for messages and the folder question, so
// a test can run it without a window.
#include <optional>
#include <string>

class CVornakApp;

class IStartUpUi {
public:
    virtual ~IStartUpUi() = default;
    // Shows the splash modally; it closes itself.
    virtual void ShowSplash() = 0;
    // Registers the kind of window that shows one nesting plan.
    virtual void RegisterPlanWindowType() = 0;
    // Creates the main window; false ends the start.
    virtual bool CreateMainFrame() = 0;
    // Shows the main window maximised.
    virtual void ShowMainFrame() = 0;
    // One password question: the entry, or nothing when cancelled.
    virtual std::optional<std::string> AskPassword() = 0;
};

class CStartUp {
public:
    CStartUp(CVornakApp& app, IStartUpUi& ui) : m_app(app), m_ui(ui) {}

    // Runs the whole start; false when the program is to end (no main window,
    // no database folder chosen, password refused). Shut-down follows either way.
    bool Run();

    // The steps, in the order Run takes them.
    bool CreateWindows();
    bool OpenDatabase();
    bool CheckPassword();

private:
    CVornakApp& m_app;
    IStartUpUi& m_ui;
};
