/*
 * Holds the program's commands as one constant table and turns command ids into menus, toolbars,
 * shortcut texts, accelerators and enabling decisions. The menu and toolbar layouts refer to rows
 * by id alone; FindCommand resolves such an id when MenuItemText needs a caption, and MenuShortcut
 * adds the key from the same row. The reverse lookups, such as MenusHolding and IsHelpMenuCommand,
 * scan the layouts themselves, so they follow a layout edit without a second list. The table and
 * layouts are compile-time constants, and the two accelerator lists are built once on first use,
 * so the functions need no set-up call and no order among them.
 */
#include "CommandTable.h"

#include <algorithm>
#include <cstring>

#include "RcrStringIds.h"

namespace {

using R = EnableRule;
using W = KeyScope;
namespace C = CommandId;

// id, menu text, prompt, picture, check picture, checkable, rule, keys, where the keys
// work, the command whose keys the menu shows
constexpr CommandInfo kCommands[] = {
    // Orders and articles
    {C::NewOrder, "&New Order...", C::NewOrder, 0, -1, false, R::StartedNoPlanWindow, {"Ctrl+N"}},
    {C::EditOrder, "&Edit Order...", C::EditOrder, 2, -1, false, R::StartedOrderCurrent, {"Ctrl+E"}},
    {C::OrderStatus, "Status of &Order ...", C::OrderStatus, -1, -1, false, R::OrderHasLines},
    {C::Articles, "&Articles...", C::Articles, 1, -1, false, R::Started},
    // Stock, catalogues, exchange
    {C::Sheets, "&Sheets...", C::Sheets, 3, -1, false, R::StartedNoPlanWindow, {"Ctrl+L"}},
    {C::Rests, "&Rests...", C::Rests, -1, -1, false, R::Always},
    {C::Catalogues, "Catalo&gues...", C::Catalogues, 17, -1, false, R::Always},
    {C::DataImport, "&Import...", C::DataImport, -1, -1, false, R::Always},
    {C::DataExport, "E&xport...", C::DataExport, -1, -1, false, R::Always},
    // Whole-order printing
    {C::PrintPlansList, "Nesting Plans in &List...", C::PrintPlansList, -1, -1, false, R::OrderHasPlans},
    {C::PrintOrderSpec, "&Order Specification of Nesting Plans", C::PrintOrderSpec, -1, -1, false, R::Always},
    {C::PrintEdgeSpec, "Order Specification of &Edges", C::PrintEdgeSpec, -1, -1, false, R::Always},
    {C::PrintMaterialsAvailable, "Lists of Materials &Available", C::PrintMaterialsAvailable, -1, -1, false,
     R::Always},
    {C::FilePrintSetup, "Print Set&up...", C::FilePrintSetup, -1, -1, false, R::Always},
    // Printing of the active plan window
    // The menu names Ctrl+P, which prints with the print kind last used.
    {C::PrintPlan, "Current &Nesting Plan", C::PrintPlan, 10, -1, false, R::PlanWindowOpen, {}, W::AnyWindow,
     C::FilePrint},
    {C::PrintCuttingPlan, "Current &Cutting Plan", C::PrintCuttingPlan, -1, -1, false, R::Owner},
    {C::FilePrint, nullptr, C::FilePrint, -1, -1, false, R::Owner, {"Ctrl+P"}},
    {C::PrintPreviewPlan, "&Nesting Plan", C::PrintPreviewPlan, 9, -1, false, R::Owner},
    {C::PrintPreviewCuttingPlan, "&Cutting Plan", C::PrintPreviewCuttingPlan, -1, -1, false, R::Owner},
    {C::PrintPreviewSpec, "Nesting Plan &Specification", C::PrintPreviewSpec, -1, -1, false, R::Owner},
    {C::SaveNestingPlan, "&Save Nesting Plan", C::SaveNestingPlan, 7, -1, false, R::Owner, {"Ctrl+S"},
     W::PlanWindow},
    {C::SaveAllNestingPlans, "Sa&ve All Nesting Plans", C::SaveAllNestingPlans, 8, -1, false, R::Owner},
    {C::AppExit, "E&xit", C::AppExit, -1, -1, false, R::Always},
    // Nesting
    {C::RunNesting, "&Run Nesting", C::RunNesting, 4, -1, false, R::RunNesting, {"Ctrl+R"}},
    {C::OpenNestingPlan, "&Open Nesting Plan...", C::OpenNestingPlan, 5, -1, false, R::OpenNestingPlan,
     {"Ctrl+O"}},
    {C::DeleteNestingPlan, "&Delete Nesting Plan...", C::DeleteNestingPlan, 6, -1, false, R::DeleteNestingPlan,
     {"Ctrl+D"}},
    {C::CalculateRests, "&Calculate", C::CalculateRests, 35, -1, false, R::Owner},
    {C::CalculateRestsAll, "Calculate &All", C::CalculateRestsAll, -1, -1, false, R::Owner},
    {C::IndicateRests, "&Indicate", C::IndicateRests, 36, -1, false, R::Owner},
    {C::DeleteRests, "&Delete", C::DeleteRests, -1, -1, false, R::Owner},
    {C::DeleteRestsAll, "Dele&te All", C::DeleteRestsAll, -1, -1, false, R::Owner},
    {C::CalculateRoute, "&Calculate", C::CalculateRoute, -1, -1, false, R::Owner},
    {C::CalculateRouteAll, "Calculate &All", C::CalculateRouteAll, -1, -1, false, R::Owner},
    {C::DeleteRoute, "&Delete", C::DeleteRoute, -1, -1, false, R::Owner},
    {C::DeleteRouteAll, "Dele&te All", C::DeleteRouteAll, -1, -1, false, R::Owner},
    {C::Analysis, "&Analysis...", C::Analysis, -1, -1, false, R::OrderHasLines},
    {C::CostEstimation, "&Cost Estimation...", C::CostEstimation, 11, -1, false, R::OrderHasPlans},
    // Editing a plan
    {C::Select, "&Select", C::Select, 19, -1, false, R::Owner},
    {C::EditUndo, "&Undo", C::EditUndo, 20, -1, false, R::Owner, {"Ctrl+Z", "Alt+Backspace"}},
    {C::EditRedo, "&Redo", C::EditRedo, 21, -1, false, R::Owner},
    {C::RemoveParts, "Remo&ve Part(s)", C::RemoveParts, 22, -1, false, R::Owner, {"Ctrl+X", "Del"}},
    {C::EditPaste, "&Paste", C::EditPaste, 23, -1, false, R::Owner, {"Ctrl+V", "Shift+Ins"}},
    {C::SelectForPaste, "&Select for Paste", C::SelectForPaste, -1, -1, false, R::PartsRemaining},
    {C::Rotate, "Ro&tate", C::Rotate, 24, -1, false, R::Owner, {"Alt+R"}, W::PlanWindow},
    {C::ShiftUp, "Shift &Up", C::ShiftUp, 31, -1, false, R::Owner},
    {C::ShiftDown, "Shift &Down", C::ShiftDown, 32, -1, false, R::Owner},
    {C::ShiftLeft, "Shift &Left", C::ShiftLeft, 33, -1, false, R::Owner},
    {C::ShiftRight, "Shift &Right", C::ShiftRight, 34, -1, false, R::Owner},
    {C::AlignTop, "Align &Top", C::AlignTop, 27, -1, false, R::Owner},
    {C::AlignBottom, "Align &Bottom", C::AlignBottom, 28, -1, false, R::Owner},
    {C::AlignLeft, "Align &Left", C::AlignLeft, 29, -1, false, R::Owner},
    {C::AlignRight, "Align &Right", C::AlignRight, 30, -1, false, R::Owner},
    {C::CombineVertically, "Combine &Vertically", C::CombineVertically, 26, -1, false, R::Owner},
    {C::CombineHorizontally, "Combine &Horizontally", C::CombineHorizontally, 25, -1, false, R::Owner},
    {C::ShiftAlongAxes, "Shift Along &Axes", C::ShiftAlongAxes, -1, 15, true, R::Always},
    {C::PartProperties, "Par&t Properties", C::PartProperties, -1, -1, false, R::Owner},
    // Viewing a plan
    {C::ViewStandardBar, "&Standard", C::ViewStandardBar, -1, 15, true, R::Always},
    {C::ViewEditBar, "&Editing", C::ViewEditBar, -1, 15, true, R::Always},
    {C::ViewViewBar, "&View", C::ViewViewBar, -1, 15, true, R::Always},
    {C::ViewStatusBar, "&Status Bar", C::ViewStatusBar, -1, 15, true, R::Always},
    {C::Scale, "&Scale", C::Scale, 38, -1, false, R::Owner},
    {C::Zoom, "&Zoom", C::Zoom, 39, -1, false, R::Owner},
    {C::PreviousScale, "&Previous Scale", C::PreviousScale, 40, -1, false, R::Owner, {"F3"}},
    {C::ShowAll, "Show &All", C::ShowAll, 41, -1, false, R::Owner},
    {C::ScaleFactoring, "Scale &Factoring", C::ScaleFactoring, 42, -1, false, R::Owner},
    {C::ShowRests, "Show &Rests", C::ShowRests, -1, 15, true, R::Always},
    {C::ShowRoute, "Show Ro&ute", C::ShowRoute, -1, 15, true, R::Owner},
    {C::OpenedPlansList, nullptr, C::OpenedPlansList, -1, -1, false, R::PlanWindowOpen, {"Space"},
     W::PlanWindow},
    // Tools
    {C::Options, "&Options...", C::Options, -1, -1, false, R::Always},
    {C::Password, "&Password", C::Password, -1, -1, false, R::Always},
    {C::Calculator, "Ca&lculator", C::Calculator, 12, -1, false, R::Always},
    {C::PlacingControl, "&Placing Control", C::PlacingControl, -1, -1, false, R::Owner},
    // Plan windows
    {C::WindowCascade, "&Cascade", C::WindowCascade, 43, -1, false, R::PlanWindowOpen},
    {C::WindowTile, "&Tile", C::WindowTile, -1, -1, false, R::PlanWindowOpen},
    {C::WindowTileHorz, "Tile &Horizontally", C::WindowTileHorz, 44, -1, false, R::PlanWindowOpen},
    {C::WindowTileVert, "Tile &Vertically", C::WindowTileVert, 45, -1, false, R::PlanWindowOpen},
    {C::WindowArrange, "&Arrange Icons", C::WindowArrange, -1, -1, false, R::PlanWindowOpen},
    {C::WindowCloseAll, "Close Al&l", C::WindowCloseAll, -1, -1, false, R::PlanWindowOpen},
    // Help
    {C::HelpContents, "&Contents", C::HelpContents, 18, -1, false, R::Always, {"F1"}},
    {C::ContextHelp, "What's &This?", C::ContextHelp, 14, -1, false, R::Always, {"Shift+F1"}},
    {C::HotKeys, "Hot &Keys", C::HotKeys, -1, -1, false, R::Always},
    {C::TipOfTheDay, "Ti&p of the Day...", C::TipOfTheDay, 47, -1, false, R::Always},
    {C::TechnicalSupport, "Technical &Support", C::TechnicalSupport, -1, -1, false, R::Always},
    {C::HomePage, "Home page", C::HomePage, 46, -1, false, R::Always},
    {C::NewsPage, "News", C::NewsPage, 46, -1, false, R::Always},
    {C::DownloadPage, "Download page", C::DownloadPage, 46, -1, false, R::Always},
    {C::AppAbout, "&About Korvo Q-Plan", C::AppAbout, 13, -1, false, R::Always},
};

using K = MenuItemKind;
// The text must not be null: IsHelpMenuCommand passes a top-level popup's text straight to strcmp.
// The popup stays open until its matching End.
constexpr MenuItem Pop(const char* text) { return {K::Popup, 0, text}; }
// Closes the innermost open popup. Each Pop in a layout needs exactly one End, or the items after
// it land at the wrong level and the depth count in IsHelpMenuCommand goes wrong.
constexpr MenuItem End() { return {K::End, 0, nullptr}; }
// Without a text the item takes its caption and shortcut from the command table. A text given here
// is shown as it stands, so it also drops the shortcut.
constexpr MenuItem Cmd(int id, const char* text = nullptr) { return {K::Command, id, text}; }
// Carries command 0, which is no command's id; MenuHolds also checks the kind, so a separator is
// never taken for a command.
constexpr MenuItem Sep() { return {K::Separator, 0, nullptr}; }

// The Help menu, the same in both menus; the tip stands at position 3.
#define KORVO_HELP_MENU                                                                     \
    Pop("&Help"), Cmd(C::HelpContents), Cmd(C::ContextHelp), Cmd(C::HotKeys),             \
        Cmd(C::TipOfTheDay), Sep(), Cmd(C::TechnicalSupport), Pop("Vettamo on the &Web"), \
        Cmd(C::HomePage), Cmd(C::NewsPage), Cmd(C::DownloadPage), End(), Sep(),             \
        Cmd(C::AppAbout), End()

// Expands to a closed Toolbars popup followed by the status bar command, so it has to stand inside
// an open popup, which both menus provide with "&View". Like the other menu macros it ends without
// a comma; the place of use adds it.
#define KORVO_TOOLBARS_MENU                                                                  \
    Pop("&Toolbars"), Cmd(C::ViewStandardBar), Cmd(C::ViewEditBar), Cmd(C::ViewViewBar), End(), \
        Cmd(C::ViewStatusBar)

// A complete popup with its own End, so it can stand directly at the top level of a layout.
#define KORVO_DATA_MENU                                                                     \
    Pop("&Data"), Cmd(C::Sheets), Cmd(C::Rests), Cmd(C::Catalogues), Sep(), Cmd(C::DataImport), \
        Cmd(C::DataExport), End()

// Bare items without Pop or End, because the two menus wrap them differently: menu 128 has a Print
// popup of just these, while menu 143 puts the plan's own print commands and a separator before
// them.
#define KORVO_ORDER_PRINT_ITEMS                                                               \
    Cmd(C::PrintPlansList), Cmd(C::PrintOrderSpec), Cmd(C::PrintEdgeSpec),                    \
        Cmd(C::PrintMaterialsAvailable)

// The nesting is carried only by the order of Pop and End. In the File popup, for example, the End
// after the order print items closes Print, and the End after AppExit closes File.
constexpr MenuItem kMenu128[] = {
    Pop("&File"), Cmd(C::NewOrder), Cmd(C::EditOrder), Cmd(C::OrderStatus), Cmd(C::Articles), Sep(),
    Pop("&Print"), KORVO_ORDER_PRINT_ITEMS, End(), Cmd(C::FilePrintSetup), Sep(), Cmd(C::AppExit), End(),
    KORVO_DATA_MENU,
    Pop("&Nesting"), Cmd(C::RunNesting), Cmd(C::OpenNestingPlan), Cmd(C::DeleteNestingPlan), Sep(),
    Cmd(C::Analysis), Cmd(C::CostEstimation), End(),
    Pop("&View"), KORVO_TOOLBARS_MENU, End(),
    Pop("T&ools"), Cmd(C::Options), Pop("&Protection"), Cmd(C::Password), End(), Cmd(C::Calculator), End(),
    KORVO_HELP_MENU,
};

// Repeats every command of menu 128 and adds those that act on an open plan, so a command that
// MenusHolding finds in 128 is found in 143 as well. A command added to the smaller menu should be
// added here too if that is to stay true. FilePrint is deliberately absent from the layouts: it
// has no menu text and is reached by its key, which the PrintPlan item displays.
constexpr MenuItem kMenu143[] = {
    Pop("&File"), Cmd(C::NewOrder), Cmd(C::EditOrder), Cmd(C::OrderStatus), Cmd(C::Articles), Sep(),
    Cmd(C::SaveNestingPlan), Cmd(C::SaveAllNestingPlans), Sep(),
    Pop("&Print"), Cmd(C::PrintPlan), Cmd(C::PrintCuttingPlan), Sep(), KORVO_ORDER_PRINT_ITEMS, End(),
    Pop("Print Pre&view"), Cmd(C::PrintPreviewPlan), Cmd(C::PrintPreviewCuttingPlan),
    Cmd(C::PrintPreviewSpec), End(),
    Cmd(C::FilePrintSetup), Sep(), Cmd(C::AppExit), End(),
    Pop("&Edit"), Cmd(C::Select), Sep(), Cmd(C::EditUndo), Cmd(C::EditRedo), Sep(), Cmd(C::RemoveParts),
    Cmd(C::EditPaste), Cmd(C::SelectForPaste), Sep(), Cmd(C::Rotate),
    Pop("Shi&ft"), Cmd(C::ShiftUp), Cmd(C::ShiftDown), Cmd(C::ShiftLeft), Cmd(C::ShiftRight), End(),
    Pop("A&lign"), Cmd(C::AlignTop), Cmd(C::AlignBottom), Cmd(C::AlignLeft), Cmd(C::AlignRight), End(),
    Pop("&Combine"), Cmd(C::CombineVertically), Cmd(C::CombineHorizontally), End(), Sep(),
    Cmd(C::ShiftAlongAxes), Sep(), Cmd(C::PartProperties), End(),
    Pop("&View"), KORVO_TOOLBARS_MENU, Sep(), Cmd(C::Scale), Cmd(C::Zoom), Cmd(C::PreviousScale),
    Cmd(C::ShowAll), Cmd(C::ScaleFactoring), Sep(), Cmd(C::ShowRests), Cmd(C::ShowRoute), End(),
    Pop("&Nesting"), Cmd(C::RunNesting), Cmd(C::OpenNestingPlan), Cmd(C::DeleteNestingPlan), Sep(),
    Pop("R&ests"), Cmd(C::CalculateRests), Cmd(C::CalculateRestsAll), Cmd(C::IndicateRests), Sep(),
    Cmd(C::DeleteRests), Cmd(C::DeleteRestsAll), End(),
    Pop("Cutting &Route"), Cmd(C::CalculateRoute), Cmd(C::CalculateRouteAll), Sep(), Cmd(C::DeleteRoute),
    Cmd(C::DeleteRouteAll), End(), Sep(), Cmd(C::Analysis), Cmd(C::CostEstimation), End(),
    KORVO_DATA_MENU,
    Pop("T&ools"), Cmd(C::Options), Cmd(C::PlacingControl), Pop("&Protection"), Cmd(C::Password), End(),
    Cmd(C::Calculator), End(),
    Pop("&Window"), Cmd(C::WindowCascade), Cmd(C::WindowTile), Cmd(C::WindowTileHorz),
    Cmd(C::WindowTileVert), Cmd(C::WindowArrange), Sep(), Cmd(C::WindowCloseAll), End(),
    KORVO_HELP_MENU,
};

// Everything sits inside the single outer popup "Plan". Each command brings its own text, so
// MenuItemText returns that text and shows no shortcut: RemoveParts reads "Delete" here, but
// "Remo&ve Part(s)", a tab and "Ctrl+X" in menu 143.
constexpr MenuItem kMenu193[] = {
    Pop("Plan"),
    Pop("Edit"), Cmd(C::RemoveParts, "Delete"), Cmd(C::EditPaste, "Paste"), End(),
    Pop("Shift"), Cmd(C::ShiftUp, "Shift Up"), Cmd(C::ShiftDown, "Shift Down"), Cmd(C::ShiftLeft, "Shift Left"),
    Cmd(C::ShiftRight, "Shift Right"), End(),
    Cmd(C::Rotate, "Rotate"),
    Pop("Align"), Cmd(C::AlignTop, "Align Top"), Cmd(C::AlignBottom, "Align Bottom"),
    Cmd(C::AlignLeft, "Align Left"), Cmd(C::AlignRight, "Align Right"), End(),
    Pop("Combine"), Cmd(C::CombineVertically, "Combine Vertically"),
    Cmd(C::CombineHorizontally, "Combine Horizontally"), End(),
    Cmd(C::PartProperties, "Properties of Part"),
    End(),
};

#undef KORVO_HELP_MENU
#undef KORVO_TOOLBARS_MENU
#undef KORVO_DATA_MENU
#undef KORVO_ORDER_PRINT_ITEMS

// A 0 between buttons is a separator, which works because no command has the id 0. The table's
// picture numbers follow the button order: NewOrder to CostEstimation take 0 to 11, then AppAbout
// 13 and ContextHelp 14.
constexpr int kToolbar128[] = {
    C::NewOrder, C::Articles, C::EditOrder, C::Sheets, 0,
    C::RunNesting, C::OpenNestingPlan, C::DeleteNestingPlan, C::SaveNestingPlan, C::SaveAllNestingPlans, 0,
    C::PrintPreviewPlan, C::PrintPlan, 0,
    C::CostEstimation, C::AppAbout, C::ContextHelp,
};

// The pictures run on in button order, from 19 for Select to 36 for IndicateRests, leaving out the
// separators. ShiftAlongAxes is checkable and has no picture of its own, only the check picture
// 15.
constexpr int kToolbar143[] = {
    C::Select, 0, C::EditUndo, C::EditRedo, 0, C::RemoveParts, C::EditPaste, 0, C::Rotate, 0,
    C::CombineHorizontally, C::CombineVertically, 0,
    C::AlignTop, C::AlignBottom, C::AlignLeft, C::AlignRight, 0,
    C::ShiftUp, C::ShiftDown, C::ShiftLeft, C::ShiftRight, 0,
    C::CalculateRests, C::IndicateRests, 0, C::ShiftAlongAxes,
};

// OpenedPlansList has no menu text and stands in no menu, so this button and its Space key are the
// ways to it that the tables offer.
constexpr int kToolbar190[] = {
    C::Scale, C::Zoom, C::PreviousScale, C::ShowAll, C::ScaleFactoring, 0,
    C::OpenedPlansList, 0, C::ShowRests, C::ShowRoute,
};

// Looks at all nesting levels at once, since the layout is flat; popups need no recursion.
bool MenuHolds(std::span<const MenuItem> menu, int command)
{
    return std::any_of(menu.begin(), menu.end(), [command](const MenuItem& item) {
        // Popups, Ends and separators carry command 0, so without the test of the kind a search
        // for 0 would match them.
        return item.kind == K::Command && item.command == command;
    });
}

}  // namespace

// Decides from the given facts alone and keeps no state, so the answer is only as current as the
// facts the caller filled in.
bool IsEnabledByRule(EnableRule rule, const CommandFacts& f)
{
    switch (rule) {
    case R::Always:
    // True here only means that the rule raises no objection; the window handling the command
    // makes the real decision.
    case R::Owner:
        return true;
    case R::Started:
        return f.started;
    case R::StartedNoPlanWindow:
        return f.started && !f.planWindowOpen;
    case R::StartedOrderCurrent:
        return f.started && f.orderCurrent;
    case R::OrderHasLines:
        return f.orderLines > 0;
    case R::OrderHasPlans:
        return f.orderPlans > 0;
    // Starting a run needs order lines but no existing plans, and both an open plan window and a
    // run in progress block it. An order with 5 lines and 0 plans passes if neither is the case.
    case R::RunNesting:
        return !f.planWindowOpen && f.orderLines > 0 && !f.runInProgress;
    // Counts the plans in memory, whereas deleting counts those in the order header. With lines, a
    // current order, no plan window, orderPlans 0 and headerPlanCount 3, opening is disabled but
    // deleting is enabled.
    case R::OpenNestingPlan:
        return f.orderLines > 0 && f.orderPlans > 0 && f.orderCurrent;
    // An open plan window blocks deletion, although it does not block opening a further plan.
    case R::DeleteNestingPlan:
        return f.orderLines > 0 && f.headerPlanCount > 0 && f.orderCurrent && !f.planWindowOpen;
    case R::PlanWindowOpen:
        return f.planWindowOpen;
    case R::PartsRemaining:
        return f.remainingParts > 0;
    }
    // Reached only by a value without a case above; a new rule therefore leaves its commands
    // disabled until it gets a case here.
    return false;
}

// The span views the constant table, so it stays valid for the whole run. Its order is also the
// order of the accelerator entries.
std::span<const CommandInfo> Commands() { return kCommands; }

// A linear search that returns the first row with the id, so ids must be unique for later rows to
// be found. The pointer goes into the constant table: callers may keep it and must not free it.
const CommandInfo* FindCommand(int id)
{
    for (const CommandInfo& c : kCommands)
        if (c.id == id)
            return &c;
    // Also the result for 0, the separator value of the toolbars, so callers have to test the
    // pointer before using it.
    return nullptr;
}

// The menu ids 128 and 143 are also toolbar ids, so the number alone does not tell which kind is
// meant; a toolbar id passed here by mistake would yield a menu.
std::span<const MenuItem> MenuLayout(int menuId)
{
    switch (menuId) {
    case kMenuMain:
        return kMenu128;
    case kMenuPlan:
        return kMenu143;
    case kMenuContext:
        return kMenu193;
    default:
        return {};
    }
}

std::string MenuItemText(const MenuItem& item)
{
    // An item's own text wins, without a shortcut. Popups leave here with their caption, and End
    // and Separator with an empty string, so only commands that rely on the table go on.
    if (item.text || item.kind != K::Command)
        return item.text ? item.text : "";
    const CommandInfo* c = FindCommand(item.command);
    // Covers both an id that is not in the table and a row without menu text, such as FilePrint.
    if (!c || !c->text) return "";
    const char* keys = MenuShortcut(*c);
    // NewOrder becomes "&New Order...", a tab and "Ctrl+N"; Rests, which has no key, stays
    // "&Rests..." without a trailing tab.
    return keys ? std::string(c->text) + "\t" + keys : std::string(c->text);
}

// The spans view constant arrays and include the 0 entries, so a caller counting buttons has to
// skip those.
std::span<const int> ToolbarLayout(int toolbarId)
{
    switch (toolbarId) {
    case kToolbarStandard:
        return kToolbar128;
    case kToolbarEditing:
        return kToolbar143;
    case kToolbarView:
        return kToolbar190;
    default:
        return {};
    }
}

// Returns 0 for an unknown toolbar instead of a string id.
int ToolbarTitleId(int toolbarId)
{
    switch (toolbarId) {
    case kToolbarStandard:
        return StrId::ToolbarStandard;
    case kToolbarEditing:
        return StrId::ToolbarEditing;
    case kToolbarView:
        return StrId::ToolbarView;
    default:
        return 0;
    }
}

// Only the first key is named, though the accelerator tables hold both: EditUndo shows "Ctrl+Z"
// and not "Alt+Backspace". The order of a row's keys therefore matters.
const char* MenuShortcut(const CommandInfo& command)
{
    // Borrowing goes one step only: the keysShownOf of the row found is not followed further.
    // PrintPlan names FilePrint and so shows "Ctrl+P", while pressing that key sends FilePrint.
    const CommandInfo* shown = command.keysShownOf ? FindCommand(command.keysShownOf) : &command;
    return shown ? shown->keys[0] : nullptr;
}

std::span<const Accelerator> AcceleratorTable(int tableId)
{
    // The context menu 193 has no accelerators of its own and gets an empty span, like an unknown
    // id.
    if (tableId != kMenuMain && tableId != kMenuPlan) return {};
    // The plan window's table holds every key; the main window's those
    // that work without a plan window too. F1 opens the help contents, as
    // the Help menu names it.
    auto build = [](bool planWindow) {
        // Each non-null key makes one entry, so RemoveParts gives two, "Ctrl+X" and "Del". With
        // the present table the plan window gets 19 entries and the main window 16, without
        // Ctrl+S, Alt+R and Space. Borrowed keys are not added, so "Ctrl+P" occurs once, for
        // FilePrint.
        std::vector<Accelerator> table;
        for (const CommandInfo& c : kCommands)
            if (planWindow || c.keyScope == W::AnyWindow)
                for (const char* keys : c.keys)
                    if (keys) table.push_back({keys, c.id});
        return table;
    };
    // Static because the returned spans point into these vectors; local ones would be destroyed on
    // return. Both are filled on the first call that gets past the id check, whichever table it
    // asks for, and never change afterwards.
    static const std::vector<Accelerator> main = build(false), plan = build(true);
    return tableId == kMenuMain ? main : plan;
}

// Lists the ids in the fixed order 128, 143, 193 and each at most once, however often a menu holds
// the command. RemoveParts gives 143 and 193, RunNesting gives 128 and 143, and a command in no
// menu gives an empty list.
std::vector<int> MenusHolding(int command)
{
    std::vector<int> menus;
    for (int id : {kMenuMain, kMenuPlan, kMenuContext})
        if (MenuHolds(MenuLayout(id), command))
            menus.push_back(id);
    return menus;
}

std::vector<int> ToolbarsHolding(int command)
{
    std::vector<int> bars;
    for (int id : {kToolbarStandard, kToolbarEditing, kToolbarView}) {
        std::span<const int> buttons = ToolbarLayout(id);
        // Zero has to be excluded here because it marks separators: all three toolbars contain it,
        // so a search for 0 would otherwise report every bar. MenusHolding needs no such test,
        // since MenuHolds checks the item kind.
        if (command != 0 && std::find(buttons.begin(), buttons.end(), command) != buttons.end())
            bars.push_back(id);
    }
    return bars;
}

// The popup is recognised by its exact caption, ampersand included, so a changed caption in the
// Help menu macro must be changed here too, or no command would count as a help command.
bool IsHelpMenuCommand(int command)
{
    // Inside the top-level popup "&Help" of either menu, at any depth.
    for (int menuId : {kMenuMain, kMenuPlan}) {
        int depth = 0;
        bool inHelp = false;
        for (const MenuItem& item : MenuLayout(menuId)) {
            if (item.kind == K::Popup) {
                // Only a top-level popup changes the flag, so a nested one inherits it. For
                // HomePage, "&Help" sets the flag at depth 0, the web popup opens at depth 1 and
                // leaves it set, and the command matches at depth 2.
                if (depth == 0)
                    inHelp = std::strcmp(item.text, "&Help") == 0;
                ++depth;
            } else if (item.kind == K::End) {
                // The flag is left as it is when Help closes; the next top-level popup sets it
                // anew. This relies on the layouts keeping their commands inside popups, not loose
                // at the top level.
                --depth;
            } else if (inHelp && item.kind == K::Command && item.command == command) {
                return true;
            }
        }
    }
    return false;
}
