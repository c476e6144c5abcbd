#pragma once
// The program's application object with its windows: it runs the start
// (CStartUp) with the real splash, main frame and password dialog, runs the
// event loop, handles the application's own commands and shuts down.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>

#include "CStartUp.h"
#include "CVornakApp.h"
#include "ICommandTarget.h"

class CMainFrame;
class CPrintDriver;
class CQtPlatform;
class QWidget;

class CKorvoApp : public CVornakApp, public ICommandTarget, private IStartUpUi {
public:
    // Makes the window of plan m_nPlanToOpen; nullptr when it cannot.
    using PlanWindowFactory = std::function<QWidget*(CKorvoApp& app)>;

    // installPlatform: the Qt platform (QSettings "Vettamo"/"korvo", message
    // boxes, the folder browser) becomes the platform; tests pass false and
    // install their own.
    explicit CKorvoApp(bool installPlatform = true);
    ~CKorvoApp() override;

    // Start-up, the event loop when it succeeded, shut-down; the exit code.
    int Run();
    bool InitInstance();
    int ExitInstance() override;

    CMainFrame* MainFrame() const { return m_frame.get(); }

    // Opens the window of one plan through the registered plan-window type.
    QWidget* OpenPlanWindow(int planIndex);
    void SetPlanWindowFactory(PlanWindowFactory factory) { m_planWindowFactory = std::move(factory); }

    // The splash is shown unless a test turns it off (it lasts a second).
    void SetShowSplash(bool show) { m_bShowSplash = show; }

    // Command 0x806e: the database password, typed twice; empty removes it.
    void OnPassword();
    // Command 0x8045: rests shown or hidden in every plan window.
    void OnShowRests();
    // Command 0x8003: the order list; a new order goes on to the order editor.
    void OnNewOrder();
    // Command 0x8004: the order editor; Cancel reads the order back.
    void OnEditOrder();
    // Command 0x8008: a nesting run in the background; when the user wants
    // to see the plans at its end, the plan chooser.
    void OnRunNesting();
    // Command 0x8089: the catalogues at their first page.
    void OnCatalogues();
    // Command 0x800b: the sheet stock.
    void OnSheets();
    // Command 0x8046: the rest stock.
    void OnRests();
    // Command 0x8006: the options at their first page.
    void OnOptions();
    // Command 0x8088: import from an exchange file or a workbook; an import
    // that wrote the current order reads it again.
    void OnImport();
    // Command 0x8087: a report workbook of the current order.
    void OnExport();
    // Command 0x8009, also the end of a nesting run: the plan chooser, then
    // one plan window per chosen plan.
    void OnOpenNestingPlan();

    // Command 0x800a: the plan deletion list; OK writes the order, its plans,
    // sheets and rests, Cancel reads them back.
    void OnDeleteNestingPlan();
    // Command 0x802c: the clipboard chooser; OK replaces the clipboard with
    // the copies chosen, Cancel leaves it.
    void OnSelectForPaste();
    // Command 0x806b: the plan chooser, then the chosen plans to the printer.
    void OnPrintPlansList();
    // Command 0x8042: the desktop's calculator, when one is installed.
    void OnCalculator();
    // Commands 0x802f, 0x8030, 0x8033: a page of the maker's web site in the browser.
    void OnWebPage(int stringId);
    // Command 0xE140.
    void OnAppAbout();
    // Command 343; at start-up (unless turned off) the same dialog when its
    // start-up choice is on.
    void OnTipOfTheDay();
    void ShowTipAtStartup();
    void SetShowTips(bool show) { m_bShowTips = show; }
    // The tips file: "tips.txt" in the working folder, else the one installed
    // with the program.
    static std::string TipsFile();
    // The print list's entry: prints the plans of the order with these
    // indexes as the print set of the options asks; false when a job was
    // cancelled or failed.
    bool PrintPlanList(const std::vector<int>& plans);
    // The print job driver of the program (made with the main frame).
    CPrintDriver* PrintDriver() const { return m_printDriver.get(); }
    // The plan window's print and preview commands: the save question, then
    // the active plan alone, one a page, as plan (kind 0) or cutting plan (10).
    void OnPrintPlanWindow(int kind, bool preview);
    // A report of the whole order.
    void OnPrintReport(int kind);
    // Command 0xe106: the page set-up; keeps the orientation of plans.
    void OnFilePrintSetup();

    // ICommandTarget: the application's commands.
    bool HandlesCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    bool IsCommandChecked(int id) const override;
    void OnCommand(int id) override;
    // The command itself; OnCommand then tells the observers what it changed.
    void RunCommand(int id);

private:
    // IStartUpUi
    void ShowSplash() override;
    void RegisterPlanWindowType() override;
    bool CreateMainFrame() override;
    void ShowMainFrame() override;
    std::optional<std::string> AskPassword() override;

    void RepaintPlanWindows();
    // The working plan copies of the open plan windows.
    std::vector<CCart*> OpenPlanCopies() const;

    std::unique_ptr<CQtPlatform> m_platform;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CPrintDriver> m_printDriver;
    PlanWindowFactory m_planWindowFactory;
    QPointer<QObject> m_runner;  // the nesting run while it lasts (it deletes itself)
    bool m_bShowSplash = true;
    bool m_bShowTips = true;
};
