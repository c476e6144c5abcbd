/*
 * Builds the main window from the command, menu, toolbar and accelerator tables and keeps it in
 * step with the command router. Menu items and buttons are filed under their command id in one
 * map. Triggering one goes through the router, and a timer, window activation, opening menus and
 * session changes rerun the state update over that map. The same update swaps the menu bar and the
 * shortcut set as plan windows come and go. Closing the plans sets a flag that holds these updates
 * back until the end.
 */
#include "CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>
#include <cmath>

#include "CChildFrame.h"
#include "CImageMenu.h"
#include "CommandTable.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

namespace C = CommandId;

namespace {

constexpr int kIdleMs = 250;            // how often toolbar states are brought up to date
constexpr int kComboWidth = 180;        // the opened-plans list on a horizontal View toolbar
const char* const kBarStateSection = "BarState";
const char* const kBarStateKey = "Layout";

QString Text(int stringId) { return QString::fromStdString(LoadStr(stringId)); }

// A prompt is the status-bar text, then "\n" and the tooltip.
QString PromptPart(int promptId, int part)
{
    const QStringList parts = Text(promptId).split(QLatin1Char('\n'));
    // A prompt without a "\n" has no part 1, so its tooltip comes out empty instead of reading
    // past the list.
    return part < parts.size() ? parts[part] : QString();
}

QString MenuText(const char* text)
{
    // Decoding comes before the cut, so the limit counts QChar units and a multi-byte character is
    // not split between its bytes.
    return QString::fromUtf8(text).left(kMaxMenuTextChars);
}

// Slot of a toolbar in m_bars, in the order CreateToolBars fills them. Other ids give -1, which a
// caller has to test before indexing.
int BarIndex(int toolbarId)
{
    switch (toolbarId) {
    case kToolbarStandard: return 0;
    case kToolbarEditing: return 1;
    case kToolbarView: return 2;
    default: return -1;
    }
}

}  // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(Text(StrId::ProductName));
    m_mdi = new QMdiArea(this);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    // The router can ask the frame about its own commands from here on. The answers read m_bars
    // and the status bar, so the first state update waits until both exist.
    m_router.AddTarget(this, RoutePlace::MainFrame);

    // Comes before CreateMenus, because MenuAction asks CImageMenu for a picture as it makes each
    // item.
    CImageMenu::AddToolbarImages(Commands());
    CreateMenus();
    CreateToolBars();
    CreateStatusBar();
    CreateAccelerators();
    // Needs the finished toolbars, since Qt matches the saved layout to them by object name. A
    // restored layout overrides the hiding done in CreateToolBars.
    RestoreBarState();
    // m_activeMenu is still 0, so this call is not skipped and fills the menu bar. It also touches
    // the three toolbars through ApplyRunState.
    ShowMenu(kMenuMain);

    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { UpdateCommandUi(); });
    // The opened-plans list activates the window of the plan chosen in it.
    connect(this, &CMainFrame::OpenedPlanChosen, this, [this](int plan) { CChildFrame::ActivatePlan(m_mdi, plan); });
    // The timer picks up state changes that no signal or call reports.
    connect(&m_idle, &QTimer::timeout, this, &CMainFrame::UpdateCommandUi);
    m_idle.start(kIdleMs);
    UpdateCommandUi();
}

CMainFrame::~CMainFrame()
{
    // The MDI area still signals while the base class tears the window down.
    disconnect(m_mdi, nullptr, this, nullptr);
    // Plan windows still open go while this window is whole: they leave the
    // command routing and the opened-plans list through it, and the base
    // class's hiding would otherwise call them back on a half-destroyed frame.
    m_bClosingAll = true;
    // subWindowList returns a list of its own, so windows leaving the area while they are deleted
    // do not disturb the walk.
    qDeleteAll(m_mdi->subWindowList());
    m_idle.stop();
    // Comes after the plan windows are gone, because they still use the router to take themselves
    // out.
    m_router.RemoveTarget(this);
}

// ---- building ---------------------------------------------------------------

QAction* CMainFrame::MenuAction(int id, const char* text, QWidget* owner)
{
    // An id missing from the command table still gets an item with its text, but without a status
    // tip or a check mark.
    const CommandInfo* info = FindCommand(id);
    auto* action = new QAction(MenuText(text), owner);
    action->setProperty("commandId", id);   // F1 on the item opens the command's help
    if (info) {
        action->setCheckable(info->checkable);
        action->setStatusTip(PromptPart(info->promptId, 0));
    }
    CImageMenu::ApplyPicture(action, id);
    // A toggle without a picture shows the check picture only; others keep
    // Qt's own check mark.
    connect(action, &QAction::triggered, this, [this, action, id] {
        // Qt has already flipped the mark of a checkable action when triggered arrives. Reading
        // the state back afterwards corrects it if the command was refused or changed nothing.
        ExecuteCommand(id);
        UpdateAction(action, id);
    });
    // Each menu makes its own action for a command, so one id can gather several. Entries are not
    // taken out again, so the actions must live as long as the frame uses the map.
    m_actions[id].append(action);
    return action;
}

// Turns a flat layout into nested menus with a stack: Popup pushes, End pops, and commands and
// separators go to the menu on top. For example Popup A, Command, Popup B, Command, End, End puts
// B inside A, and only A goes into tops. The layout must open a popup before its first command or
// separator, and pair each End with a Popup. Returns the first top-level menu, or null for an
// empty layout.
QMenu* CMainFrame::BuildMenu(int menuId, std::vector<QMenu*>& tops)
{
    std::vector<QMenu*> stack;
    QMenu* first = nullptr;
    for (const MenuItem& item : MenuLayout(menuId)) {
        switch (item.kind) {
        case MenuItemKind::Popup: {
            QMenu* menu = stack.empty() ? new QMenu(MenuText(item.text), this)
                                        : stack.back()->addMenu(MenuText(item.text));
            // Submenus are connected too, so their states are fresh whenever one opens.
            // CreateMenus relies on this connection being made first, as Qt runs slots in the
            // order they were connected.
            connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUi);
            if (stack.empty()) {
                tops.push_back(menu);
                if (!first)
                    first = menu;
            }
            stack.push_back(menu);
            break;
        }
        case MenuItemKind::End:
            stack.pop_back();
            break;
        case MenuItemKind::Separator:
            stack.back()->addSeparator();
            break;
        case MenuItemKind::Command:
            stack.back()->addAction(MenuAction(item.command, MenuItemText(item).c_str(), this));
            break;
        }
    }
    return first;
}

void CMainFrame::CreateMenus()
{
    BuildMenu(kMenuMain, m_menu128);
    BuildMenu(kMenuPlan, m_menu143);
    std::vector<QMenu*> context;
    m_contextMenu = BuildMenu(kMenuContext, context);
    // After the command states: the plan view's own rules for this menu.
    QList<QMenu*> menus = m_contextMenu->findChildren<QMenu*>(Qt::FindChildrenRecursively);
    // findChildren gives the submenus only. The menu itself needs the rules as well, and so does
    // each submenu, because opening one runs UpdateCommandUi again and undoes what the rules
    // switched off.
    menus.append(m_contextMenu);
    for (QMenu* menu : menus)
        connect(menu, &QMenu::aboutToShow, this, [this] {
            // No rules are stored until PopupPlanContextMenu has been called; the router's states
            // then stand alone.
            if (!m_contextEnabled) return;
            // The rules can only switch an item off. A command the router has disabled stays
            // disabled whatever they say.
            for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
                for (QAction* action : it.value())
                    if (action->isEnabled() && !m_contextEnabled(it.key())) {
                        // A command may also have actions in the main menus and on toolbars. Only
                        // those shown in the context menu or its submenus are disabled, so the
                        // others keep the router's state.
                        const QList<QObject*> owners = action->associatedObjects();
                        for (QObject* owner : owners)
                            if (owner == m_contextMenu || m_contextMenu->isAncestorOf(qobject_cast<QWidget*>(owner)))
                                action->setEnabled(false);
                    }
        });
}

void CMainFrame::PopupPlanContextMenu(int globalX, int globalY, std::function<bool(int)> enabled)
{
    // The rules have to be stored before popup, which emits aboutToShow. They are kept in a member
    // because popup returns while the menu is still open.
    m_contextEnabled = std::move(enabled);
    m_contextMenu->popup(QPoint(globalX, globalY));
}

void CMainFrame::CreateToolBars()
{
    // The slots must agree with BarIndex and with the fixed indexes used in OnCommand and
    // IsCommandChecked.
    m_bars[0] = BuildToolBar(kToolbarStandard, Qt::TopToolBarArea);
    m_bars[1] = BuildToolBar(kToolbarEditing, Qt::LeftToolBarArea);
    m_bars[2] = BuildToolBar(kToolbarView, Qt::TopToolBarArea);
    // Editing and View start hidden. ShowToolBar, the View commands or a restored layout can bring
    // them up.
    m_bars[1]->hide();
    m_bars[2]->hide();
}

QToolBar* CMainFrame::BuildToolBar(int toolbarId, Qt::ToolBarArea area)
{
    auto* bar = new QToolBar(Text(ToolbarTitleId(toolbarId)), this);
    // saveState and restoreState find a toolbar by this name, so changing it would lose the user's
    // stored position for the bar.
    bar->setObjectName(QStringLiteral("ToolBar%1").arg(toolbarId));
    const int height = toolbarId == kToolbarView ? 15 : CImageMenu::kPictureSize;
    bar->setIconSize(QSize(CImageMenu::kPictureSize, height));
    const QString strip = QStringLiteral(":/pictures/toolbar%1.png").arg(toolbarId);
    // Counts pictures, not layout entries, because a separator has no picture in the strip. A
    // layout of command, 0, command uses pictures 0 and 1.
    int button = 0;
    for (int id : ToolbarLayout(toolbarId)) {
        if (id == 0) {
            bar->addSeparator();
            continue;
        }
        // Each id other than 0 in a toolbar layout must be in the command table, because its entry
        // is used directly below.
        const CommandInfo* info = FindCommand(id);
        auto* action = new QAction(QIcon(CImageMenu::StripPicture(strip, button++, height)),
                                   PromptPart(info->promptId, 1), bar);
        action->setCheckable(info->checkable);
        action->setStatusTip(PromptPart(info->promptId, 0));
        action->setToolTip(PromptPart(info->promptId, 1));
        action->setProperty("commandId", id);   // What's This? on the button opens the command's help
        connect(action, &QAction::triggered, this, [this, action, id] {
            ExecuteCommand(id);
            UpdateAction(action, id);
        });
        m_actions[id].append(action);
        bar->addAction(action);
        // The button has to be on the bar already, because the combo box is inserted in front of
        // it.
        if (id == C::OpenedPlansList) {
            m_plansButton = action;
            CreateOpenedPlansList(bar);
        }
    }
    addToolBar(area, bar);
    return bar;
}

void CMainFrame::CreateOpenedPlansList(QToolBar* bar)
{
    m_comboPlans = new QComboBox(bar);
    m_comboPlans->setObjectName(QStringLiteral("OpenedPlans"));
    m_comboPlans->setFixedWidth(kComboWidth);
    m_comboPlans->setToolTip(PromptPart(C::OpenedPlansList, 1));
    QFont font(QStringLiteral("Arial"));
    // The size follows the icon height, with 6 pixels as the least. For a height of 15 it is 0.9 *
    // (15 + 6 - 4) = 15.3, cut to 15.
    font.setPixelSize(std::max(6, int(0.9 * (bar->iconSize().height() + 6 - 4))));
    m_comboPlans->setFont(font);
    // The action returned here is kept because a widget on a toolbar is shown and hidden through
    // its action, not by its own setVisible.
    m_comboAction = bar->insertWidget(m_plansButton, m_comboPlans);
    // Qt emits activated only for a choice by the user. SelectOpenedPlan can therefore set the row
    // without activating a window in return.
    connect(m_comboPlans, &QComboBox::activated, this, [this](int row) {
        emit OpenedPlanChosen(m_comboPlans->itemData(row).toInt());
    });
    connect(bar, &QToolBar::orientationChanged, this, &CMainFrame::OnViewBarOrientation);
    // The signal reports changes only, so the starting orientation is applied by hand.
    OnViewBarOrientation(bar->orientation());
}

void CMainFrame::OnViewBarOrientation(Qt::Orientation orientation)
{
    // Lying horizontally the toolbar shows the list; standing, a button that
    // pops the list up.
    const bool horizontal = orientation == Qt::Horizontal;
    m_comboAction->setVisible(horizontal);
    m_plansButton->setVisible(!horizontal);
}

void CMainFrame::CreateStatusBar()
{
    m_coordPane = new QLabel(this);
    m_coordPane->setObjectName(QStringLiteral("CoordinatePane"));
    // Wide enough for the pane's resource text plus 8 pixels. It is a minimum, so longer
    // coordinates can still widen the pane.
    m_coordPane->setMinimumWidth(m_coordPane->fontMetrics().horizontalAdvance(Text(StrId::CoordinatePane)) + 8);
    // A permanent widget is not covered by showMessage, so the coordinates stay readable while
    // messages pass.
    statusBar()->addPermanentWidget(m_coordPane);
    statusBar()->showMessage(Text(StrId::IdleMessage));
    // When a passing text (a menu item's tip, a command's prompt) is gone,
    // the pane says "Ready" again instead of staying empty.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& text) {
        // Showing the idle text emits messageChanged again, this time with that text, so the
        // handler does not keep calling itself.
        if (text.isEmpty()) statusBar()->showMessage(Text(StrId::IdleMessage));
    });
}

void CMainFrame::CreateAccelerators()
{
    // Both tables are built once and kept in separate lists; ShowMenu decides which list is live.
    for (int table : {kMenuMain, kMenuPlan}) {
        QList<QShortcut*>& list = table == kMenuMain ? m_accel128 : m_accel143;
        for (const Accelerator& a : AcceleratorTable(table)) {
            auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(a.keys)), this);
            shortcut->setContext(Qt::WindowShortcut);
            // Holding the keys down runs the command once.
            shortcut->setAutoRepeat(false);
            const int id = a.command;
            connect(shortcut, &QShortcut::activated, this, [this, id] { ExecuteCommand(id); });
            list.append(shortcut);
        }
    }
}

// ---- menus, states and the nesting run --------------------------------------

void CMainFrame::ShowMenu(int menuId)
{
    // UpdateCommandUi comes here on each timer tick, so the menu bar is rebuilt only when the menu
    // really changes.
    if (m_activeMenu == menuId)
        return;
    m_activeMenu = menuId;
    // The menus belong to the frame, so clearing only takes them off the bar and they can be added
    // again later.
    menuBar()->clear();
    for (QMenu* menu : menuId == kMenuMain ? m_menu128 : m_menu143)
        menuBar()->addMenu(menu);
    // Only the shown menu's shortcuts are enabled. If both tables used the same keys and both were
    // live, Qt would find them ambiguous and run neither command.
    for (QShortcut* s : m_accel128)
        s->setEnabled(menuId == kMenuMain);
    for (QShortcut* s : m_accel143)
        s->setEnabled(menuId == kMenuPlan);
    ApplyRunState();
}

QList<QMenu*> CMainFrame::TopMenus(int menuId) const
{
    const std::vector<QMenu*>& menus = menuId == kMenuMain ? m_menu128 : m_menu143;
    return QList<QMenu*>(menus.begin(), menus.end());
}

void CMainFrame::ApplyRunState()
{
    const bool running = m_router.RunInProgress();
    // Both menus are greyed, not just the one shown, so a swap during a run brings up the right
    // state. With five menus, 0 to 3 are greyed and 4 stays. Writing i + 1 < size also keeps an
    // empty list from wrapping below zero.
    for (const std::vector<QMenu*>* menus : {&m_menu128, &m_menu143})
        for (size_t i = 0; i + 1 < menus->size(); ++i)   // the last is Help
            (*menus)[i]->menuAction()->setEnabled(!running);
    for (QToolBar* bar : m_bars)
        bar->setEnabled(!running);
}

void CMainFrame::SetRunInProgress(bool running)
{
    // The router is told first, because ApplyRunState reads the running state back from it.
    m_router.SetRunInProgress(running);
    ApplyRunState();
    if (!running) statusBar()->showMessage(Text(StrId::IdleMessage));
    UpdateCommandUi();
}

void CMainFrame::UpdateAction(QAction* action, int id)
{
    const CommandState state = m_router.State(id);
    // A command that no target handles is greyed like a disabled one. Neither setEnabled nor
    // setChecked emits triggered, so bringing the states up to date cannot run a command.
    action->setEnabled(state.handled && state.enabled);
    if (action->isCheckable())
        action->setChecked(state.checked);
}

void CMainFrame::SessionChanged(unsigned) { UpdateCommandUi(); }

void CMainFrame::UpdateCommandUi()
{
    // While many plan windows close at once, the menus are brought up to
    // date once at the end, not after each window.
    if (m_bClosingAll) return;
    ShowMenu(HasPlanWindows() ? kMenuPlan : kMenuMain);
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        for (QAction* action : it.value())
            UpdateAction(action, it.key());
}

void CMainFrame::AddCommandTarget(ICommandTarget* target, RoutePlace place)
{
    m_router.AddTarget(target, place);
    UpdateCommandUi();
}

// Does not refresh the items; their states follow with the next update, such as the timer's.
void CMainFrame::RemoveCommandTarget(ICommandTarget* target) { m_router.RemoveTarget(target); }

bool CMainFrame::ExecuteCommand(int id) { return m_router.Execute(id); }

bool CMainFrame::HasPlanWindows() const
{
    // Hidden windows do not count, since closing may leave a window hidden in the area. Minimised
    // ones do count.
    for (QMdiSubWindow* w : m_mdi->subWindowList())
        if (!w->isHidden())
            return true;
    return false;
}

// ---- the frame's own commands -----------------------------------------------

bool CMainFrame::HandlesCommand(int id) const
{
    // The ids here must match the cases in OnCommand. One listed only here would be accepted and
    // then do nothing.
    switch (id) {
    case C::ViewStandardBar: case C::ViewEditBar: case C::ViewViewBar: case C::ViewStatusBar:
    case C::WindowCascade: case C::WindowTile: case C::WindowTileHorz: case C::WindowTileVert:
    case C::WindowArrange: case C::WindowCloseAll: case C::OpenedPlansList:
    case C::HelpContents: case C::ContextHelp: case C::AppExit:
        return true;
    default:
        return false;
    }
}

bool CMainFrame::IsCommandEnabled(int id) const
{
    // Only planWindowOpen is filled in; the other facts keep their defaults. An id missing from
    // the command table counts as disabled.
    CommandFacts facts;
    facts.planWindowOpen = HasPlanWindows();
    const CommandInfo* info = FindCommand(id);
    return info && IsEnabledByRule(info->enable, facts);
}

// isHidden tells about the bar itself. isVisible would also be false while the whole frame is off
// the screen, and the marks would go out with it.
bool CMainFrame::IsCommandChecked(int id) const
{
    switch (id) {
    case C::ViewStandardBar: return !m_bars[0]->isHidden();
    case C::ViewEditBar: return !m_bars[1]->isHidden();
    case C::ViewViewBar: return !m_bars[2]->isHidden();
    case C::ViewStatusBar: return !statusBar()->isHidden();
    default: return false;
    }
}

void CMainFrame::OnCommand(int id)
{
    switch (id) {
    case C::ViewStandardBar: ToggleBar(m_bars[0]); break;
    case C::ViewEditBar: ToggleBar(m_bars[1]); break;
    case C::ViewViewBar: ToggleBar(m_bars[2]); break;
    case C::ViewStatusBar: ToggleBar(statusBar()); break;
    case C::WindowCascade: CascadeWindows(); break;
    // With grid set, the orientation has no effect on the layout.
    case C::WindowTile: TileWindows(Qt::Horizontal, true, true); break;
    // The orientation names the direction in which the windows follow one another: Vertical stacks
    // them in one column, Horizontal sets them side by side in one row.
    case C::WindowTileHorz: TileWindows(Qt::Vertical, false, false); break;
    case C::WindowTileVert: TileWindows(Qt::Horizontal, false, false); break;
    case C::WindowArrange: ArrangeMinimised(); break;
    case C::WindowCloseAll: CloseAllPlans(); break;
    case C::OpenedPlansList: ShowOpenedPlansPopup(); break;
    case C::HelpContents: Platform().ShowHelp(0); break;
    case C::ContextHelp: QWhatsThis::enterWhatsThisMode(); break;
    // Goes through closeEvent, so a running print preview, a nesting run or a plan window that
    // refuses can still stop the exit.
    case C::AppExit: close(); break;
    default: break;
    }
    UpdateCommandUi();
}

void CMainFrame::ToggleBar(QWidget* bar) { bar->setVisible(bar->isHidden()); }

QToolBar* CMainFrame::ToolBar(int toolbarId) const
{
    const int i = BarIndex(toolbarId);
    return i < 0 ? nullptr : m_bars[i];
}

void CMainFrame::ShowToolBar(int toolbarId, bool show)
{
    if (QToolBar* bar = ToolBar(toolbarId))
        bar->setVisible(show);
}

// ---- plan windows ------------------------------------------------------------

void CMainFrame::TileWindows(Qt::Orientation orientation, bool grid, bool skipDisabled)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : m_mdi->subWindowList())
        if (!w->isHidden() && !w->isMinimized() && (!skipDisabled || w->isEnabled()))
            windows.append(w);
    // Without this, a grid of no windows would give zero columns and a division by zero below.
    if (windows.isEmpty())
        return;
    const int n = int(windows.size());
    int cols = orientation == Qt::Horizontal ? n : 1;
    if (grid)
        cols = int(std::ceil(std::sqrt(double(n))));
    // Rounds up, so the last row may be partly filled. Five windows in a grid give 3 columns and
    // (5 + 2) / 3 = 2 rows; window 4 lands in column 1 of row 1 and one cell stays empty.
    const int rows = (n + cols - 1) / cols;
    const QRect area = m_mdi->viewport()->rect();
    const int w = area.width() / cols, h = area.height() / rows;
    for (int i = 0; i < n; ++i) {
        // A maximised window is brought back to normal first, so that the cell becomes its real
        // size.
        windows[i]->showNormal();
        windows[i]->setGeometry((i % cols) * w, (i / cols) * h, w, h);
    }
}

void CMainFrame::CascadeWindows()
{
    QList<QMdiSubWindow*> windows;
    // Creation order keeps each window's place in the cascade the same whichever was active last.
    for (QMdiSubWindow* w : m_mdi->subWindowList(QMdiArea::CreationOrder))
        if (!w->isHidden() && !w->isMinimized()) windows.append(w);
    // Remembered because the loop raises each window in turn and leaves the last one on top;
    // activating this one afterwards brings it back to the front.
    QMdiSubWindow* active = m_mdi->activeSubWindow();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        w->showNormal();
        const QRect box = CChildFrame::CascadeBoxOf(m_mdi, i, n);
        if (auto* plan = qobject_cast<CChildFrame*>(w)) plan->FitToSheetIn(box);
        else w->setGeometry(box);
        w->raise();
    }
    if (active) m_mdi->setActiveSubWindow(active);
}

void CMainFrame::ArrangeMinimised()
{
    // x adds up the widths of the windows already placed. Two of width 160 stand at 0 and 160,
    // each with its bottom edge on the viewport's.
    int x = 0;
    const int bottom = m_mdi->viewport()->height();
    for (QMdiSubWindow* w : m_mdi->subWindowList())
        if (w->isMinimized()) {
            w->move(x, bottom - w->height());
            x += w->width();
        }
}

bool CMainFrame::CloseAllPlans()
{
    const bool closed = CloseEveryPlan();
    // Must follow CloseEveryPlan, which has cleared m_bClosingAll on its return. While the flag is
    // set this call would do nothing.
    UpdateCommandUi();
    return closed;
}

bool CMainFrame::CloseEveryPlan()
{
    m_bClosingAll = true;
    // Clears the flag on each way out of the function, so a window that refuses to close does not
    // leave the menus frozen.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_bClosingAll};
    // CloseAll gets the first try. Closed and Refused are final, and only NotPlans goes on to the
    // loop below.
    switch (CChildFrame::CloseAll(m_mdi)) {
    case CChildFrame::CloseAllResult::Closed: return true;
    case CChildFrame::CloseAllResult::Refused: return false;
    case CChildFrame::CloseAllResult::NotPlans: break;
    }
    // The active plan window first, again and again, until none is left or
    // one refuses to close.
    for (;;) {
        QMdiSubWindow* active = m_mdi->activeSubWindow();
        // There may be no active sub-window while the program is in the background, so the current
        // one and then the first window not hidden are tried.
        if (!active)
            active = m_mdi->currentSubWindow();
        if (!active) {
            for (QMdiSubWindow* w : m_mdi->subWindowList())
                if (!w->isHidden()) {
                    active = w;
                    break;
                }
        }
        if (!active)
            return true;
        // Read before closing: a window that closes loses the attribute
        // when Qt schedules its deletion.
        const bool deleted = active->testAttribute(Qt::WA_DeleteOnClose);
        // False means the window ignored its close event. Those closed before it stay closed.
        if (!active->close())
            return false;
        // A closed window is deleted later; take it out of the list now.
        if (deleted && m_mdi->subWindowList().contains(active))
            m_mdi->removeSubWindow(active);
        else
            active->hide();
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The two flags are tested first, so no plan window is asked to close when the frame would
    // refuse anyway.
    if (m_printPreview || m_router.RunInProgress() || !CloseAllPlans()) {
        event->ignore();
        return;
    }
    // Stores the layout only when the frame really closes, and as it stands after the plan windows
    // have gone.
    SaveBarState();
    event->accept();
}

// ---- opened plans list --------------------------------------------------------

void CMainFrame::AddOpenedPlan(int planIndex)
{
    if (m_comboPlans->findData(planIndex) >= 0)
        return;
    // The width of 3 makes text order agree with number order up to 999. Index 1 gives "  2" and
    // index 9 gives " 10"; the space sorts before the "1", so plan 2 stays ahead of plan 10.
    const QString text = QString::asprintf("%s %3d", LoadStr(StrId::NestingPlan).c_str(), planIndex + 1);
    int row = 0;
    while (row < m_comboPlans->count() && m_comboPlans->itemText(row) < text)
        ++row;
    m_comboPlans->insertItem(row, text, planIndex);
}

void CMainFrame::RemoveOpenedPlan(int planIndex)
{
    const int row = m_comboPlans->findData(planIndex);
    if (row >= 0)
        m_comboPlans->removeItem(row);
}

void CMainFrame::SelectOpenedPlan(int planIndex)
{
    // A plan that is not listed gives -1, which clears the selection.
    m_comboPlans->setCurrentIndex(m_comboPlans->findData(planIndex));
}

QList<int> CMainFrame::OpenedPlans() const
{
    QList<int> plans;
    for (int row = 0; row < m_comboPlans->count(); ++row)
        plans.append(m_comboPlans->itemData(row).toInt());
    return plans;
}

void CMainFrame::ShowOpenedPlansPopup()
{
    if (m_comboPlans->count() == 0)
        return;
    QMenu popup(this);
    for (int row = 0; row < m_comboPlans->count(); ++row)
        popup.addAction(m_comboPlans->itemText(row))->setData(m_comboPlans->itemData(row));
    // Beside the View toolbar: left of it when there is room, else right.
    QToolBar* bar = m_bars[2];
    QPoint at = bar->mapToGlobal(QPoint(0, 0));
    const int width = popup.sizeHint().width();
    // With a popup 80 wide and a bar 40 wide at x = 100, it opens at 100 - 80 - 3 = 17. With the
    // bar at 50 that would be -33, so it opens at 50 + 40 + 3 = 93.
    at.rx() = at.x() - width - 3 > 0 ? at.x() - width - 3 : at.x() + bar->width() + 3;
    if (QAction* chosen = popup.exec(at)) {
        // Setting the row does not emit the combo's activated signal, so the choice is announced
        // separately. Dismissing the popup gives null and changes nothing.
        SelectOpenedPlan(chosen->data().toInt());
        emit OpenedPlanChosen(chosen->data().toInt());
    }
}

// ---- status bar and layout ----------------------------------------------------

void CMainFrame::SetCoordinateText(const QString& text) { m_coordPane->setText(text); }

QString CMainFrame::CoordinateText() const { return m_coordPane->text(); }

void CMainFrame::SetMessageText(const QString& text) { statusBar()->showMessage(text); }

void CMainFrame::SetStatusMessage(const std::string& text) { SetMessageText(QString::fromStdString(text)); }

void CMainFrame::SetStatusCoordinates(const std::string& text) { SetCoordinateText(QString::fromStdString(text)); }

std::vector<int> CMainFrame::OpenedPlanList() const
{
    const QList<int> plans = OpenedPlans();
    return {plans.begin(), plans.end()};
}

void CMainFrame::SaveBarState()
{
    // saveState returns binary data; base64 makes it plain text that fits a string setting.
    Platform().SetSetting(kBarStateSection, kBarStateKey, saveState().toBase64().toStdString());
}

void CMainFrame::RestoreBarState()
{
    const std::string saved = Platform().GetSetting(kBarStateSection, kBarStateKey, "");
    // With nothing stored, the layout made by CreateToolBars stays.
    if (!saved.empty())
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(saved)));
}
