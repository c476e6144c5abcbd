#pragma once
// The one table of the program's commands. Every menu item, toolbar button
// and accelerator is built from it: a command's id, menu text, prompt,
// picture, keys and enabling rule are written here once; the menus 128 (no
// plan window), 143 (plan window) and 193 (plan view context menu) and the
// toolbars 128 (Standard), 143 (Editing) and 190 (View) name commands by id
// only, and the accelerator tables 128 and 143 are made of the keys.
#include <span>
#include <string>
#include <vector>

// Ids of the commands the code names. The values are those of the menus,
// toolbars and accelerators; several are the class library's standard ids.
namespace CommandId {
enum : int {
    NewOrder = 0x8003,
    EditOrder = 0x8004,
    Options = 0x8006,
    RunNesting = 0x8008,
    OpenNestingPlan = 0x8009,
    DeleteNestingPlan = 0x800A,
    Sheets = 0x800B,
    Zoom = 0x8015,
    SaveNestingPlan = 0x8016,
    OrderStatus = 0x8017,
    PreviousScale = 0x801C,
    Scale = 0x801D,
    Rotate = 0x801F,
    ShowAll = 0x8020,
    ShiftAlongAxes = 0x8021,
    RemoveParts = 0x8027,
    ViewEditBar = 0x802A,
    ViewStandardBar = 0x802B,
    SelectForPaste = 0x802C,
    AlignTop = 0x802D,
    AlignBottom = 0x802E,
    HomePage = 0x802F,
    NewsPage = 0x8030,
    AlignLeft = 0x8031,
    AlignRight = 0x8032,
    DownloadPage = 0x8033,
    CombineVertically = 0x8035,
    CombineHorizontally = 0x8036,
    HotKeys = 0x8037,
    WindowTile = 0x8039,
    TechnicalSupport = 0x803A,
    CalculateRests = 0x8041,
    Calculator = 0x8042,
    CostEstimation = 0x8043,
    ShowRests = 0x8045,
    Rests = 0x8046,
    PlacingControl = 0x8048,
    ShiftUp = 0x804A,
    ShiftRight = 0x804D,
    ShiftDown = 0x804E,
    ShiftLeft = 0x804F,
    ViewViewBar = 0x8057,
    IndicateRests = 0x805B,
    ScaleFactoring = 0x805D,
    PartProperties = 0x8061,
    Select = 0x8063,
    PrintPlansList = 0x806B,
    Analysis = 0x806C,
    Password = 0x806E,
    PrintOrderSpec = 0x8070,
    WindowCloseAll = 0x8072,
    Articles = 0x8075,
    PrintMaterialsAvailable = 0x807D,
    SaveAllNestingPlans = 0x8081,
    CalculateRestsAll = 0x8082,
    OpenedPlansList = 0x8084,
    PrintEdgeSpec = 0x8085,
    DataExport = 0x8087,
    DataImport = 0x8088,
    Catalogues = 0x8089,
    CalculateRoute = 0x808A,
    CalculateRouteAll = 0x808C,
    DeleteRoute = 0x808D,
    DeleteRouteAll = 0x808E,
    DeleteRestsAll = 0x808F,
    DeleteRests = 0x8090,
    ShowRoute = 0x8091,
    TipOfTheDay = 343,
    PrintPlan = 0xE101,
    FilePrintSetup = 0xE106,
    FilePrint = 0xE107,
    PrintCuttingPlan = 0xE108,
    PrintPreviewPlan = 0xE109,
    PrintPreviewCuttingPlan = 0xE10A,
    PrintPreviewSpec = 0xE10B,
    EditPaste = 0xE125,
    EditUndo = 0xE12B,
    EditRedo = 0xE12C,
    WindowArrange = 0xE131,
    WindowCascade = 0xE132,
    WindowTileHorz = 0xE133,
    WindowTileVert = 0xE134,
    AppAbout = 0xE140,
    AppExit = 0xE141,
    HelpContents = 0xE143,
    ContextHelp = 0xE145,
    ViewStatusBar = 0xE801,
};
}

// Resource ids of the menus, toolbars and accelerator tables.
enum : int {
    kMenuMain = 128,       // menu and accelerators without a plan window
    kMenuPlan = 143,       // menu and accelerators of a plan window
    kMenuContext = 193,    // context menu of the plan view
    kToolbarStandard = 128,
    kToolbarEditing = 143,
    kToolbarView = 190,
};

// When a command may run, as far as the order and the windows decide; the
// handler of a command may narrow this further (selection, undo history...).
enum class EnableRule {
    Always,
    Started,               // start-up has shown the main window
    StartedNoPlanWindow,   // ... and no plan window is open
    StartedOrderCurrent,   // ... and an order is current
    OrderHasLines,
    OrderHasPlans,
    RunNesting,            // no plan window, part lines, no run in progress
    OpenNestingPlan,       // part lines, plans, an order current
    DeleteNestingPlan,     // part lines, header plan count > 0, order current, no plan window
    PlanWindowOpen,
    PartsRemaining,        // some order line still has parts without a place
    Owner,                 // decided by the window that handles the command
};

// What the enabling rules look at; the application object fills it.
struct CommandFacts {
    bool started = false;
    bool planWindowOpen = false;
    bool orderCurrent = false;   // an order's name, not empty and not "No order"
    int orderLines = 0;
    int orderPlans = 0;          // plans in memory
    int headerPlanCount = 0;     // plan count of the order header
    bool runInProgress = false;
    int remainingParts = 0;      // sum of the positive remaining quantities
};

bool IsEnabledByRule(EnableRule rule, const CommandFacts& facts);

// Where a command's keys work: in every window, or in a plan window only.
enum class KeyScope { AnyWindow, PlanWindow };

struct CommandInfo {
    int id;
    const char* text;      // menu text without its shortcut; nullptr: not in a menu
    int promptId;          // status-bar prompt, then "\n" and the tooltip; 0 none
    int picture;           // menu picture (strip 2914), -1 none
    int checkPicture;      // picture shown while checked, -1 none
    bool checkable;
    EnableRule enable;
    // Its keys in the portable form ("Ctrl+N", "Shift+Ins", "Del", "F3"); the
    // menu shows the first after a tab, and the accelerator tables are made
    // of them.
    const char* keys[2] = {nullptr, nullptr};
    KeyScope keyScope = KeyScope::AnyWindow;
    int keysShownOf = 0;  // the menu shows this command's keys instead (0: its own)
};

// Longest menu text shown or measured, in characters.
constexpr int kMaxMenuTextChars = 99;

std::span<const CommandInfo> Commands();
const CommandInfo* FindCommand(int id);

// A menu as a flat list: a popup's items follow it up to its End.
enum class MenuItemKind { Popup, End, Command, Separator };
struct MenuItem {
    MenuItemKind kind;
    int command;        // Command: the id
    const char* text;   // Popup: its text; Command: a text of this menu only, or nullptr
};

// Layout of menu 128, 143 or 193; empty for another id.
std::span<const MenuItem> MenuLayout(int menuId);
// The text a menu item shows: its own, else the command's with its shortcut
// after a tab.
std::string MenuItemText(const MenuItem& item);
// The key a command's menu text names, or nullptr.
const char* MenuShortcut(const CommandInfo& command);

// Buttons of toolbar 128, 143 or 190; 0 stands for a separator.
std::span<const int> ToolbarLayout(int toolbarId);
// String id of the toolbar's title ("Standard", "Editing", "View").
int ToolbarTitleId(int toolbarId);

struct Accelerator {
    const char* keys;   // in the portable form "Ctrl+N", "Shift+Ins", "Del", "F3"
    int command;
};
// Accelerator table 128 or 143, made of the commands' keys; empty for
// another id.
std::span<const Accelerator> AcceleratorTable(int tableId);

// Which menus (128, 143, 193) and toolbars (128, 143, 190) hold a command.
std::vector<int> MenusHolding(int command);
std::vector<int> ToolbarsHolding(int command);

// Commands of the "&Help" menu: the only ones that run during a nesting run.
bool IsHelpMenuCommand(int command);
