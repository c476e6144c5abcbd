/*
 * Checks the tables of commands, menus, toolbars and accelerators against each other and against
 * values written out here, then the enabling rules and the command router. The command id joins
 * the tables: menu, toolbar and accelerator entries carry an id, and FindCommand leads from it to
 * the record with the text, prompt, pictures and enabling rule. The rules are tested directly, by
 * passing a CommandFacts to IsEnabledByRule. The router tests leave the rules out and use a target
 * whose answers come from plain sets, so that only routing decides the result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "CCommandRouter.h"
#include "CommandTable.h"
#include "RcrStrings.h"

namespace C = CommandId;

TEST(CommandTable, EveryCommandIdIsUniqueAndHasItsPrompt)
{
    std::set<int> ids;
    for (const CommandInfo& c : Commands()) {
        // insert reports false in second when the id is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(ids.insert(c.id).second) << "duplicate command " << std::hex << c.id;
        ASSERT_NE(c.promptId, 0) << std::hex << c.id;
        EXPECT_NE(RcrString(c.promptId), nullptr) << "no prompt string " << std::hex << c.promptId;
        // A command may have no text, and strlen must not be given a null pointer.
        if (c.text) {
            EXPECT_LE(std::strlen(c.text), size_t(kMaxMenuTextChars));
        }
    }
}

TEST(CommandTable, MenusAreBalancedAndNameCommandsOfTheTable)
{
    for (int menuId : {kMenuMain, kMenuPlan, kMenuContext}) {
        // Counts the popups open at this point: Popup adds one and End takes one away, so a
        // well-formed layout never falls below 0 and finishes at 0.
        int depth = 0;
        for (const MenuItem& item : MenuLayout(menuId)) {
            if (item.kind == MenuItemKind::Popup) {
                ++depth;
                EXPECT_NE(item.text, nullptr);
            } else if (item.kind == MenuItemKind::End) {
                --depth;
                // Checked at every End, because a surplus End followed by an unclosed Popup would
                // still give 0 after the loop.
                EXPECT_GE(depth, 0) << "menu " << menuId;
            } else if (item.kind == MenuItemKind::Command) {
                EXPECT_NE(FindCommand(item.command), nullptr) << std::hex << item.command;
                EXPECT_FALSE(MenuItemText(item).empty()) << std::hex << item.command;
                EXPECT_GT(depth, 0) << "command outside a popup";
            }
        }
        EXPECT_EQ(depth, 0) << "menu " << menuId;
    }
}

TEST(CommandTable, ToolbarButtonsAndAcceleratorsNameCommandsOfTheTable)
{
    for (int bar : {kToolbarStandard, kToolbarEditing, kToolbarView}) {
        EXPECT_FALSE(ToolbarLayout(bar).empty());
        EXPECT_NE(RcrString(ToolbarTitleId(bar)), nullptr);
        // An entry of 0 names no command and is passed over.
        for (int id : ToolbarLayout(bar))
            if (id != 0) {
                const CommandInfo* c = FindCommand(id);
                // Has to stop the test on null, since the next check reads the prompt id through
                // c.
                ASSERT_NE(c, nullptr) << std::hex << id;
                // A toolbar button shows a tooltip: the prompt's text after "\n".
                EXPECT_NE(std::strchr(RcrString(c->promptId), '\n'), nullptr) << std::hex << id;
            }
    }
    for (int table : {kMenuMain, kMenuPlan}) {
        // A fresh set for each table: the same key may stand in both tables, as Ctrl+N does, but
        // only once within one. The set holds strings, so the keys are compared by their
        // characters and not by address.
        std::set<std::string> keys;
        for (const Accelerator& a : AcceleratorTable(table)) {
            EXPECT_TRUE(keys.insert(a.keys).second) << "key twice in table " << table << ": " << a.keys;
            EXPECT_NE(FindCommand(a.command), nullptr) << a.keys;
        }
    }
}

TEST(CommandTable, MainAcceleratorTableAsGiven)
{
    // Most ids are given as numbers, so this test notices a renumbered constant, which the
    // comparison by name in the next test cannot. It only asks that these pairs are present;
    // further entries do not fail it.
    const std::pair<const char*, int> expected[] = {
        {"Ctrl+N", C::NewOrder},      {"Ctrl+E", 0x8004},         {"Ctrl+L", 0x800B},
        {"Ctrl+R", 0x8008},           {"Ctrl+O", 0x8009},         {"Ctrl+D", 0x800A},
        {"Ctrl+P", 0xE107},           {"Ctrl+V", 0xE125},         {"Shift+Ins", 0xE125},
        {"Ctrl+Z", 0xE12B},           {"Alt+Backspace", 0xE12B},  {"Del", 0x8027},
        {"Ctrl+X", 0x8027},           {"F3", 0x801C},
    };
    for (auto [keys, id] : expected) {
        bool found = false;
        for (const Accelerator& a : AcceleratorTable(kMenuMain))
            found |= std::string(a.keys) == keys && a.command == id;
        EXPECT_TRUE(found) << keys;
    }
}

TEST(CommandTable, AcceleratorTablesAreMadeOfTheCommandsKeys)
{
    using Table = std::set<std::pair<std::string, int>>;
    const Table main = {
        {"Ctrl+N", C::NewOrder},       {"Ctrl+E", C::EditOrder},          {"Ctrl+L", C::Sheets},
        {"Ctrl+R", C::RunNesting},     {"Ctrl+O", C::OpenNestingPlan},    {"Ctrl+D", C::DeleteNestingPlan},
        {"Ctrl+P", C::FilePrint},      {"Ctrl+V", C::EditPaste},          {"Shift+Ins", C::EditPaste},
        {"Ctrl+Z", C::EditUndo},       {"Alt+Backspace", C::EditUndo},    {"Del", C::RemoveParts},
        {"Ctrl+X", C::RemoveParts},    {"F3", C::PreviousScale},          {"F1", C::HelpContents},
        {"Shift+F1", C::ContextHelp},
    };
    // The plan window's table has to contain the whole main table plus three keys of its own, so a
    // key added to main is expected in both.
    Table plan = main;
    plan.insert({{"Ctrl+S", C::SaveNestingPlan}, {"Alt+R", C::Rotate}, {"Space", C::OpenedPlansList}});
    for (auto [table, expected] : {std::pair{kMenuMain, main}, std::pair{kMenuPlan, plan}}) {
        // Collected into a set, so the order of the entries does not matter, while a missing or an
        // extra pair fails the comparison.
        Table got;
        for (const Accelerator& a : AcceleratorTable(table)) got.insert({a.keys, a.command});
        EXPECT_EQ(got, expected) << "table " << table;
    }
}

// A menu text names the key that runs it in that menu's window: the
// command's own first key, or (Ctrl+P) that of the print command it stands for.
TEST(CommandTable, EveryMenuTextsShortcutIsTheCommands)
{
    const std::pair<int, const char*> shown[] = {
        {C::NewOrder, "&New Order...\tCtrl+N"},
        {C::EditOrder, "&Edit Order...\tCtrl+E"},
        {C::Sheets, "&Sheets...\tCtrl+L"},
        {C::PrintPlan, "Current &Nesting Plan\tCtrl+P"},
        {C::SaveNestingPlan, "&Save Nesting Plan\tCtrl+S"},
        {C::RunNesting, "&Run Nesting\tCtrl+R"},
        {C::OpenNestingPlan, "&Open Nesting Plan...\tCtrl+O"},
        {C::DeleteNestingPlan, "&Delete Nesting Plan...\tCtrl+D"},
        {C::EditUndo, "&Undo\tCtrl+Z"},
        {C::RemoveParts, "Remo&ve Part(s)\tCtrl+X"},
        {C::EditPaste, "&Paste\tCtrl+V"},
        {C::Rotate, "Ro&tate\tAlt+R"},
        {C::PreviousScale, "&Previous Scale\tF3"},
        {C::HelpContents, "&Contents\tF1"},
        {C::ContextHelp, "What's &This?\tShift+F1"},
    };
    std::set<int> withKeys;
    for (int menuId : {kMenuMain, kMenuPlan}) {
        for (const MenuItem& item : MenuLayout(menuId)) {
            if (item.kind != MenuItemKind::Command) continue;
            const std::string text = MenuItemText(item);
            const size_t tab = text.find('\t');
            // No tab means that the text shows no key, and there is nothing to compare.
            if (tab == std::string::npos) continue;
            withKeys.insert(item.command);
            const std::string keys = text.substr(tab + 1);
            const CommandInfo* c = FindCommand(item.command);
            // A nonzero keysShownOf is the id of another command whose key this text shows.
            // PrintPlan shows Ctrl+P, but the accelerator table binds Ctrl+P to FilePrint, so the
            // search below has to look for FilePrint.
            const int runs = c->keysShownOf ? c->keysShownOf : c->id;
            bool inTable = false;
            // Searches the table of the same menu, so a text cannot show a key that works only in
            // the other window, such as Ctrl+S in the main menu.
            for (const Accelerator& a : AcceleratorTable(menuId))
                inTable |= keys == a.keys && a.command == runs;
            EXPECT_TRUE(inTable) << text << " in menu " << menuId;
        }
    }
    std::set<int> expected;
    for (auto [id, text] : shown) {
        expected.insert(id);
        // The item is made with a null text, so the text has to come from the command itself.
        EXPECT_EQ(MenuItemText(MenuItem{MenuItemKind::Command, id, nullptr}), text);
    }
    // Works in both directions: it fails for a menu command that shows a key but is not listed
    // above, and for a listed one that neither menu shows with a key.
    EXPECT_EQ(withKeys, expected);
    // The context menu keeps its own texts, without keys.
    for (const MenuItem& item : MenuLayout(kMenuContext))
        EXPECT_EQ(MenuItemText(item).find('\t'), std::string::npos);
}

TEST(CommandTable, MenuPictureTableHas54RecordsWithGivenPictures)
{
    int records = 0;
    for (const CommandInfo& c : Commands()) {
        // A value of -1 means no picture. A command counts once if it has either kind, and
        // commands with neither are left out of the 54.
        if (c.picture >= 0 || c.checkPicture >= 0)
            ++records;
        // The pictures are numbered 0 to 47; the -1 of a command without one passes here too.
        EXPECT_LT(c.picture, 48);
        // A toggle shows the check picture only, and is checkable.
        if (c.checkPicture >= 0) {
            EXPECT_EQ(c.checkPicture, 15);
            EXPECT_EQ(c.picture, -1);
            EXPECT_TRUE(c.checkable);
        }
    }
    EXPECT_EQ(records, 54);
    // These ids are decimal, unlike those in the neighbouring tests: 32771 is 0x8003, the New
    // Order command.
    const std::pair<int, int> samples[] = {{32771, 0},  {32885, 1},  {57601, 10}, {57650, 43},
                                           {32822, 25}, {32821, 26}, {32819, 46}, {343, 47}};
    for (auto [id, picture] : samples)
        EXPECT_EQ(FindCommand(id)->picture, picture) << id;
    EXPECT_EQ(FindCommand(32913)->checkPicture, 15);
}

TEST(CommandTable, MenuTextsAsGiven)
{
    EXPECT_STREQ(FindCommand(0x8003)->text, "&New Order...");
    EXPECT_STREQ(FindCommand(0x8017)->text, "Status of &Order ...");
    EXPECT_STREQ(FindCommand(0x806E)->text, "&Password");
    EXPECT_STREQ(FindCommand(0x8039)->text, "&Tile");
    EXPECT_STREQ(FindCommand(0x8072)->text, "Close Al&l");
    // This command has to show the same words as string 344, so the two must be changed together.
    EXPECT_STREQ(FindCommand(343)->text, RcrString(344));
    EXPECT_STREQ(RcrString(0x8005), "______;______");
}

TEST(CommandTable, WhichMenusAndToolbarsHoldACommand)
{
    // The results are compared as vectors, so the order of the ids counts as well: 128 has to come
    // before 143.
    EXPECT_EQ(MenusHolding(C::NewOrder), (std::vector<int>{128, 143}));
    EXPECT_EQ(MenusHolding(C::SaveNestingPlan), (std::vector<int>{143}));
    EXPECT_EQ(MenusHolding(C::RemoveParts), (std::vector<int>{143, 193}));
    // Menus and toolbars are numbered separately: this 143 is a toolbar, while the 143 in the line
    // above is a menu.
    EXPECT_EQ(ToolbarsHolding(C::RemoveParts), (std::vector<int>{143}));
    EXPECT_EQ(ToolbarsHolding(C::OpenedPlansList), (std::vector<int>{190}));
    // A command on no toolbar gives an empty list.
    EXPECT_TRUE(ToolbarsHolding(C::Options).empty());
}

TEST(CommandTable, HelpMenuHoldsTheTipAtPositionThreeInBothMenus)
{
    for (int menuId : {kMenuMain, kMenuPlan}) {
        auto menu = MenuLayout(menuId);
        size_t i = 0;
        int depth = 0;
        for (; i < menu.size(); ++i) {
            // Only a popup at depth 0 can match, so a submenu with the same title is not taken for
            // the Help menu. The kind is tested first because a string must not be built from a
            // null text, which other items may have.
            if (menu[i].kind == MenuItemKind::Popup && depth == 0 && std::string(menu[i].text) == RcrString(348))
                break;
            // Updated after the comparison, so that a top-level popup is still seen at depth 0.
            depth += menu[i].kind == MenuItemKind::Popup ? 1 : menu[i].kind == MenuItemKind::End ? -1 : 0;
        }
        // Also catches a menu that was not found: i is then menu.size(), and the sum is too large.
        ASSERT_LT(i + 4, menu.size());
        // Item i is the popup itself and i + 1 its position 0, so position 3 is i + 4.
        EXPECT_EQ(menu[i + 4].command, C::TipOfTheDay);
        EXPECT_EQ(menu[i + 1].command, C::HelpContents);
        EXPECT_EQ(menu.back().kind, MenuItemKind::End) << "Help is the last menu";
    }
    for (int id : {C::HelpContents, C::ContextHelp, C::HotKeys, C::TipOfTheDay, C::HomePage, C::AppAbout})
        EXPECT_TRUE(IsHelpMenuCommand(id)) << std::hex << id;
    for (int id : {C::RunNesting, C::NewOrder, C::WindowCascade, C::AppExit})
        EXPECT_FALSE(IsHelpMenuCommand(id)) << std::hex << id;
}

TEST(CommandTable, EnablingRulesWithAPlanWindowOpen)
{
    CommandFacts f;
    f.started = true;
    f.orderCurrent = true;
    f.orderLines = 5;
    f.orderPlans = 2;
    f.headerPlanCount = 2;
    for (int id : {C::NewOrder, C::Sheets, C::RunNesting, C::DeleteNestingPlan, C::Rests, C::Catalogues})
        EXPECT_TRUE(IsEnabledByRule(FindCommand(id)->enable, f)) << std::hex << id;
    // Nothing else in the facts changes, so the commands that are now disabled are disabled by the
    // plan window alone.
    f.planWindowOpen = true;
    for (int id : {C::NewOrder, C::Sheets, C::RunNesting, C::DeleteNestingPlan})
        EXPECT_FALSE(IsEnabledByRule(FindCommand(id)->enable, f)) << std::hex << id;
    for (int id : {C::Rests, C::Catalogues, C::OpenNestingPlan, C::PrintPlan})
        EXPECT_TRUE(IsEnabledByRule(FindCommand(id)->enable, f)) << std::hex << id;

    CommandFacts none;  // before start-up, "No order"
    EXPECT_FALSE(IsEnabledByRule(FindCommand(C::NewOrder)->enable, none));
    EXPECT_FALSE(IsEnabledByRule(FindCommand(C::PrintPlansList)->enable, none));
    EXPECT_FALSE(IsEnabledByRule(FindCommand(C::SelectForPaste)->enable, none));
    // This one fact is enough for SelectForPaste: started is still false and there is no current
    // order.
    none.remainingParts = 1;
    EXPECT_TRUE(IsEnabledByRule(FindCommand(C::SelectForPaste)->enable, none));
}

namespace {
// Claiming a command and enabling it are kept apart, so a target can handle a command and still
// refuse it. ran keeps the ids in the order in which they were executed.
struct RecordingTarget : ICommandTarget {
    std::set<int> handles;
    std::set<int> disabled;
    std::vector<int> ran;
    bool HandlesCommand(int id) const override { return handles.count(id) > 0; }
    bool IsCommandEnabled(int id) const override { return disabled.count(id) == 0; }
    bool IsCommandChecked(int id) const override { return id == C::ShowRests; }
    void OnCommand(int id) override { ran.push_back(id); }
};
}  // namespace

TEST(CommandRouter, FirstTargetInRoutingOrderDecides)
{
    CCommandRouter router;
    RecordingTarget app, view;
    app.handles = {C::EditPaste, C::NewOrder, C::ShowRests};
    view.handles = {C::EditPaste};
    view.disabled = {C::EditPaste};
    router.AddTarget(&app, RoutePlace::Application);
    // The view is added last and still has to be asked first: the RoutePlace sets the order, not
    // the sequence of the AddTarget calls.
    router.AddTarget(&view, RoutePlace::View);

    // The first target that handles a command has the final word. The application also handles
    // Paste and would allow it, but the router must not go on to it when the view refuses.
    EXPECT_FALSE(router.Execute(C::EditPaste)) << "the view handles Paste and disables it";
    EXPECT_TRUE(router.Execute(C::NewOrder));
    EXPECT_FALSE(router.Execute(C::Options)) << "nobody handles it";
    EXPECT_FALSE(router.State(C::Options).handled);
    EXPECT_TRUE(router.State(C::ShowRests).checked);
    router.RemoveTarget(&view);
    // With the view gone, the same command reaches the application, which shows that nothing but
    // the view held it back.
    EXPECT_TRUE(router.Execute(C::EditPaste));
    // The refused Paste and the unhandled Options left no entry, so Execute did not call OnCommand
    // for them.
    EXPECT_EQ(app.ran, (std::vector<int>{C::NewOrder, C::EditPaste}));
}

TEST(CommandRouter, DuringANestingRunOnlyHelpCommandsRun)
{
    CCommandRouter router;
    RecordingTarget app;
    // The target disables none of these, so a refusal below can only come from the router's run
    // flag.
    app.handles = {C::RunNesting, C::NewOrder, C::AppAbout, C::HelpContents, C::AppExit, C::FilePrint};
    router.AddTarget(&app, RoutePlace::Application);
    router.SetRunInProgress(true);
    for (int id : {C::RunNesting, C::NewOrder, C::AppExit, C::FilePrint}) {
        EXPECT_FALSE(router.Execute(id)) << std::hex << id;
        // State has to agree with Execute, otherwise a command could look available and then do
        // nothing.
        EXPECT_FALSE(router.State(id).enabled) << std::hex << id;
    }
    EXPECT_TRUE(router.Execute(C::AppAbout));
    EXPECT_TRUE(router.Execute(C::HelpContents));
    EXPECT_EQ(app.ran, (std::vector<int>{C::AppAbout, C::HelpContents}));
    router.SetRunInProgress(false);
    // RunNesting was refused in the loop above; clearing the flag is enough to let it through
    // again.
    EXPECT_TRUE(router.Execute(C::RunNesting));
}
