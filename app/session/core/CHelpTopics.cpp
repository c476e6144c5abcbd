/*
 * Answers help requests from three fixed tables, each searched from the top, so the first matching
 * entry decides. PageOf looks for a context's own entry first and only then, for numbers in the
 * command range, takes off the base and asks CommandPage, which searches the lists of commands
 * grouped by page. PageOfWindow works apart from both and goes by class name. No call changes the
 * tables, so the lookups can come in any order. A miss gives an empty string and not the index
 * page, so a caller can tell it from context 0.
 */
#include "CHelpTopics.h"

#include <cstring>

#include "CommandTable.h"
#include "RcrStringIds.h"

namespace HelpTopics {
namespace {

namespace C = CommandId;

// An entry must carry the exact number that is passed in, because some dialogs are listed with
// kDialogBase and others with their bare number: 112 and kDialogBase + 112 (131184) are different
// contexts. Each number belongs here once, since PageOf stops at the first match and would not
// reach a second entry.
constexpr Topic kTopics[] = {
    // The Help menu's own topics.
    {0, kIndexPage},
    {kCommandBase + C::HotKeys, "hotkeys.html"},
    {kCommandBase + C::TechnicalSupport, "support.html"},
    {kCommandBase + C::AppAbout, "about.html"},
    // Orders and articles.
    {kDialogBase + 101, "analysis.html"},
    {kDialogBase + 103, "add-from-articles.html"},
    {kDialogBase + 108, "add-part.html"},
    {kDialogBase + 109, "article-editor.html"},
    {kDialogBase + 110, "order-editor.html"},
    {kDialogBase + 111, "edges-of-parts.html"},
    {kDialogBase + 117, "add-article.html#name"},
    {kDialogBase + 120, "articles.html"},
    {kDialogBase + 121, "new-order.html"},
    {kDialogBase + 141, "materials-available.html"},
    {kDialogBase + 151, "order-status.html"},
    {kDialogBase + 153, "order-status.html#advanced"},
    // Nesting plans.
    {3, "plan-lists.html#open"},
    {4, "plan-lists.html#delete"},
    {5, "plan-lists.html#print"},
    {kDialogBase + 106, "select-for-paste.html"},
    {kDialogBase + 107, "part-properties.html"},
    {kDialogBase + 116, "cutting-route.html#recalculate"},
    {kPromptBase + StrId::MsgContinueSaving, "saving-plans.html#checks"},
    {kPromptBase + StrId::MsgClosePlan, "saving-plans.html#close"},
    {kPromptBase + StrId::MsgNoCuttingRoute, "cutting-route.html#messages"},
    // The nesting run.
    {119, "nesting.html#progress"},
    {StrId::MsgNoPlans, "nesting.html#messages"},
    {StrId::MsgNoParts, "nesting.html#messages"},
    {StrId::MsgAllNested, "nesting.html#messages"},
    {StrId::MsgNoStock, "nesting.html#messages"},
    {StrId::MsgViewPlans, "nesting.html#messages"},
    {StrId::MsgResultsNotStored, "nesting.html#messages"},
    // Printing and estimates.
    {kDialogBase + 118, "cost-estimate.html"},
    // Stock and catalogues.
    {112, "catalogues.html#edging"},
    {115, "catalogues.html#material"},
    {155, "sheets.html#add"},
    {156, "sheets.html"},
    {161, "rests-stock.html"},
    {162, "sheets.html#filter"},
    {163, "rests-stock.html#add"},
    // Options.
    {140, "options-print.html#structure"},
    {205, "options-print.html#fonts"},
    {2904, "options-cutting.html#add"},
    {2909, "options-company.html#format"},
    // Folders, passwords, exchange.
    {kDialogBase + 157, "passwords.html#set"},
    {kDialogBase + 159, "passwords.html#enter"},
    {kDialogBase + 201, "folders.html"},
    {kDialogBase + 203, "folders.html#create"},
    {kDialogBase + 207, "export.html"},
};

// Only the text ties an entry to its class, so a class that is renamed must be renamed here too;
// otherwise its lookup quietly finds no page. Classes may share a page, but a second entry for the
// same class would have no effect on PageOfWindow.
constexpr WindowTopic kWindows[] = {
    {"CMainFrame", "main-window.html"},
    {"CChildFrame", "plan-window.html"},
    {"CVornakView", "plan-window.html"},
    {"CHelpWindow", "using-help.html"},
    {"CTipOfDayDlg", "tips.html"},
    {"CStartDlg", "getting-started.html"},
    {"CAddArticleStep1Dlg", "add-article.html"},
    {"CAddArticleStep2Dlg", "add-article.html#edges"},
    {"CEdgeChooseDlg", "add-article.html#edges"},
    {"CChangePropDlg", "order-editor.html#change"},
    {"CRefBookDlg", "catalogues.html"},
    {"CPage1RefBook", "catalogues.html#material"},
    {"CPage2RefBook", "catalogues.html#edging"},
    {"CPage3RefBook", "catalogues.html#names"},
    {"CParamDlg", "options.html"},
    {"CParam1", "options-cutting.html"},
    {"CParam2", "options-rests.html"},
    {"CParam3", "options-view.html"},
    {"CParam4", "options-print.html"},
    {"CParam5", "options-company.html#location"},
    {"CParam6", "options-company.html#company"},
    {"QPrintDialog", "printing.html#print-dialog"},
    {"QPageSetupDialog", "printing.html#setup"},
    {"QPrintPreviewDialog", "print-preview.html"},
};

struct CommandFamily {
    const char* page;
    // The list does not own its ids but refers to an array behind it. For the entries of kFamilies
    // that array lives as long as the table, because each entry is initialised in place with
    // braces.
    std::initializer_list<int> commands;
};

// HotKeys, TechnicalSupport and AppAbout also have entries in kTopics, which PageOf finds first. A
// new page for one of them has to be set in both tables, or PageOf and CommandPage would give
// different answers.
const CommandFamily kFamilies[] = {
    {"new-order.html", {C::NewOrder}},
    {"order-editor.html", {C::EditOrder}},
    {"order-status.html", {C::OrderStatus}},
    {"articles.html", {C::Articles}},
    {"sheets.html", {C::Sheets}},
    {"rests-stock.html", {C::Rests}},
    {"catalogues.html", {C::Catalogues}},
    {"import.html", {C::DataImport}},
    {"export.html", {C::DataExport}},
    {"plan-lists.html#print", {C::PrintPlansList}},
    {"reports.html", {C::PrintOrderSpec, C::PrintEdgeSpec, C::PrintMaterialsAvailable, C::PrintPreviewSpec}},
    {"printing.html", {C::FilePrintSetup, C::PrintPlan, C::PrintCuttingPlan, C::FilePrint}},
    {"print-preview.html", {C::PrintPreviewPlan, C::PrintPreviewCuttingPlan}},
    {"saving-plans.html", {C::SaveNestingPlan, C::SaveAllNestingPlans}},
    {"main-window.html", {C::AppExit}},
    {"main-window.html#toolbars", {C::ViewStandardBar, C::ViewEditBar, C::ViewViewBar, C::ViewStatusBar}},
    {"nesting.html", {C::RunNesting}},
    {"plan-lists.html#open", {C::OpenNestingPlan}},
    {"plan-lists.html#delete", {C::DeleteNestingPlan}},
    {"plan-rests.html",
     {C::CalculateRests, C::CalculateRestsAll, C::IndicateRests, C::DeleteRests, C::DeleteRestsAll, C::ShowRests}},
    {"cutting-route.html",
     {C::CalculateRoute, C::CalculateRouteAll, C::DeleteRoute, C::DeleteRouteAll, C::ShowRoute}},
    {"analysis.html", {C::Analysis}},
    {"cost-estimate.html", {C::CostEstimation}},
    {"plan-editing.html",
     {C::Select, C::EditUndo, C::EditRedo, C::RemoveParts, C::EditPaste, C::Rotate, C::ShiftUp, C::ShiftDown,
      C::ShiftLeft, C::ShiftRight, C::AlignTop, C::AlignBottom, C::AlignLeft, C::AlignRight,
      C::CombineVertically, C::CombineHorizontally, C::ShiftAlongAxes, C::PlacingControl}},
    {"select-for-paste.html", {C::SelectForPaste}},
    {"part-properties.html", {C::PartProperties}},
    {"plan-window.html", {C::Scale, C::Zoom, C::PreviousScale, C::ShowAll, C::ScaleFactoring, C::OpenedPlansList}},
    {"plan-window.html#windows",
     {C::WindowCascade, C::WindowTile, C::WindowTileHorz, C::WindowTileVert, C::WindowArrange, C::WindowCloseAll}},
    {"options.html", {C::Options}},
    {"passwords.html", {C::Password}},
    {"support.html", {C::Calculator, C::TechnicalSupport, C::HomePage, C::NewsPage, C::DownloadPage}},
    {"using-help.html", {C::HelpContents, C::ContextHelp}},
    {"hotkeys.html", {C::HotKeys}},
    {"tips.html", {C::TipOfTheDay}},
    {"about.html", {C::AppAbout}},
};

} // namespace

// The span refers to the static table without copying it and stays valid while the program runs.
// Commands listed only in kFamilies do not appear in it.
std::span<const Topic> Topics() { return kTopics; }
std::span<const WindowTopic> WindowTopics() { return kWindows; }

std::string CommandPage(int command)
{
    for (const CommandFamily& family : kFamilies)
        for (int id : family.commands)
            if (id == command) return family.page;
    return {};
}

std::string PageOf(int contextId)
{
    // The table goes before the command range, so a command can be given an entry of its own that
    // overrides its family's page.
    for (const Topic& topic : kTopics)
        if (topic.contextId == contextId) return topic.page;
    // Both bounds are exclusive: kCommandBase + 5 (65541) asks for command 5, while kCommandBase
    // alone and anything from kDialogBase up, such as a dialog without an entry, fall through to
    // the empty result.
    if (contextId > kCommandBase && contextId < kDialogBase) return CommandPage(contextId - kCommandBase);
    return {};
}

std::string PageOfWindow(const std::string& className)
{
    // The comparison is of the characters, case included, and not of the pointers.
    for (const WindowTopic& window : kWindows)
        if (className == window.className) return window.page;
    return {};
}

} // namespace HelpTopics
