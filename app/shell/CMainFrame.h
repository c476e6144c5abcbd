#pragma once
// The program's main window: the plan windows in its MDI area, the menus 128
// (no plan window) and 143 (a plan window open) with command pictures, the
// Standard, Editing and View toolbars, the status bar with its coordinate
// pane and the list of opened plans on the View toolbar. Every menu item,
// button and accelerator goes through one router, so a disabled command, or
// any command but Help during a nesting run, cannot run by any of them.
//
// Plan windows are the MDI area's sub-windows; a plan window that must not
// close yet (unsaved changes the user keeps, overlaps) ignores its close event.
#include <functional>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <vector>

#include "CCommandRouter.h"
#include "IMainWindow.h"
#include "ISessionObserver.h"

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QShortcut;
class QToolBar;

class CMainFrame : public QMainWindow, public ICommandTarget, public IMainWindow, public ISessionObserver {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Command routing: targets other than the frame (the application object,
    // plan windows) add themselves at their place and remove themselves
    // before they go.
    void AddCommandTarget(ICommandTarget* target, RoutePlace place) override;
    void RemoveCommandTarget(ICommandTarget* target) override;
    // What a menu item, button or accelerator of `id` does; false when the
    // command did not run (unhandled, disabled, or blocked by a nesting run).
    bool ExecuteCommand(int id);
    // Brings the enabled and checked states of every item up to date.
    void UpdateCommandUi() override;
    // A change of the session: the commands' states follow at once.
    void SessionChanged(unsigned changes) override;

    // A nesting run greys every top-level menu but Help and the toolbars and
    // refuses every command but those of the Help menu, shortcuts included.
    void SetRunInProgress(bool running) override;
    bool IsRunInProgress() const override { return m_router.RunInProgress(); }
    // While a print preview runs the main window does not close.
    void SetPrintPreviewRunning(bool running) { m_printPreview = running; }

    QMdiArea* MdiArea() const { return m_mdi; }
    QToolBar* ToolBar(int toolbarId) const;
    // Shows or hides a toolbar (the plan windows show Editing and View).
    void ShowToolBar(int toolbarId, bool show) override;
    // Menu 128 or 143, whichever stands in the menu bar now.
    int ActiveMenuId() const { return m_activeMenu; }
    // The top-level menus of menu 128 or 143.
    QList<QMenu*> TopMenus(int menuId) const;
    // The plan view's context menu (popup 0 of menu 193).
    QMenu* ContextMenu() const { return m_contextMenu; }
    // Every menu item and toolbar button of a command.
    QList<QAction*> ActionsOf(int id) const { return m_actions.value(id); }

    // The coordinate pane of the status bar, and its general message pane.
    void SetCoordinateText(const QString& text);
    QString CoordinateText() const;
    void SetMessageText(const QString& text);

    // Opened plans list on the View toolbar: one entry per open plan window,
    // "Nesting Plan" and the plan number, kept sorted.
    void AddOpenedPlan(int planIndex) override;
    void RemoveOpenedPlan(int planIndex) override;
    void SelectOpenedPlan(int planIndex) override;
    QList<int> OpenedPlans() const;
    QComboBox* OpenedPlansCombo() const { return m_comboPlans; }

    // IMainWindow, for the windows below the frame.
    void SetStatusMessage(const std::string& text) override;
    void SetStatusCoordinates(const std::string& text) override;
    void PopupPlanContextMenu(int globalX, int globalY, std::function<bool(int)> enabled) override;
    std::vector<int> OpenedPlanList() const override;
    QMdiArea* PlanArea() const override { return m_mdi; }
    QWidget* FrameWindow() override { return this; }

    // Closes the plan windows, the active one first; false when one refused.
    bool CloseAllPlans();

    // Toolbar layout in the settings store ("BarState").
    void SaveBarState();
    void RestoreBarState();

    // ICommandTarget: the frame's own commands (toolbars, status bar,
    // window arrangement, opened plans list, help, exit).
    bool HandlesCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    bool IsCommandChecked(int id) const override;
    void OnCommand(int id) override;

signals:
    // The user chose an opened plan in the list (or in its popup).
    void OpenedPlanChosen(int planIndex);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    QAction* MenuAction(int id, const char* text, QWidget* owner);
    void CreateMenus();
    QMenu* BuildMenu(int menuId, std::vector<QMenu*>& tops);
    void CreateToolBars();
    QToolBar* BuildToolBar(int toolbarId, Qt::ToolBarArea area);
    void CreateOpenedPlansList(QToolBar* bar);
    void OnViewBarOrientation(Qt::Orientation orientation);
    void CreateStatusBar();
    void CreateAccelerators();
    void ShowMenu(int menuId);
    void ApplyRunState();
    void UpdateAction(QAction* action, int id);
    bool HasPlanWindows() const;
    void ToggleBar(QWidget* bar);
    void TileWindows(Qt::Orientation orientation, bool grid, bool skipDisabled);
    void CascadeWindows();
    bool CloseEveryPlan();
    void ArrangeMinimised();
    void ShowOpenedPlansPopup();

    CCommandRouter m_router;
    QMdiArea* m_mdi = nullptr;
    std::array<QToolBar*, 3> m_bars{};        // Standard, Editing, View
    std::vector<QMenu*> m_menu128, m_menu143;  // top-level menus
    QMenu* m_contextMenu = nullptr;
    std::function<bool(int)> m_contextEnabled;  // the plan view's rules for the open context menu
    int m_activeMenu = 0;
    QHash<int, QList<QAction*>> m_actions;
    QList<QShortcut*> m_accel128, m_accel143;
    QComboBox* m_comboPlans = nullptr;
    QAction* m_comboAction = nullptr;
    QAction* m_plansButton = nullptr;
    QLabel* m_coordPane = nullptr;
    QTimer m_idle;
    bool m_printPreview = false;
    bool m_bClosingAll = false;  // the menus wait until the windows are closed
};
