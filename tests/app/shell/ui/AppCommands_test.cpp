// The application's order-level commands through the real main frame: the
// catalogue and stock dialogs, the plan chooser and the plan windows it
// opens, and the enabling rules that depend on an open plan window.
#include <QApplication>
#include <QFileInfo>
#include <QCheckBox>
#include <QLabel>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

#include "PlanDocFakes.h"
#include "ProgramFixture.h"
#include "CAboutDlg.h"
#include "CTipOfDayDlg.h"
#include "TempDir.h"
#include "CChildFrame.h"
#include "CHelpKey.h"
#include "CHelpWindow.h"
#include "CHyperLink.h"
#include "CKorvoApp.h"
#include "CListCtrlSort.h"
#include "CMainFrame.h"
#include "COpenNestingPlansDlg.h"
#include "CPrintNestingPlansDlg.h"
#include "CPrintDriver.h"
#include "CPropertySheetDlg.h"
#include "CVornakDoc.h"
#include "CommandTable.h"
#include "ModalDriver.h"
#include "RcrStringIds.h"

namespace C = CommandId;

namespace {
// Searches by object name at any depth and gives null when there is no match. Callers use the
// result unchecked, so the names here must follow the dialogs.
QPushButton* Button(QWidget* dialog, const char* name) { return dialog->findChild<QPushButton*>(name); }
}  // namespace

class AppCommandsTest : public ProgramTest {
protected:
    // Starts the program with the order "Kitchen" of two lines and `plans` plans.
    void StartWithPlans(int plans)
    {
        // The order matters: the folder first, then the order and its plans, and the program last,
        // because it reads those files as it starts.
        UseFolder();
        WriteOrder("Kitchen", 2, plans);
        if (plans > 0) WritePlans("Kitchen", plans);
        StartProgram();
    }
    void WritePlans(const std::string& name, int count)
    {
        // Writes through a database object of its own, since the program has not been started at
        // this point.
        CDataBase writer;
        writer.m_strPathDb = m_dir.Folder();
        writer.m_strOrderName = name;
        std::vector<CCart> plans;
        for (int i = 0; i < count; ++i)
            plans.push_back(MakePlan(2800 - 400.0f * i, 2070, {MakePart(i % 2, 10, 10, 600, 300)}, i + 1));
        // An ASSERT here leaves only this helper. The calling test goes on and fails at its own
        // checks.
        ASSERT_EQ(writer.WriteCart(plans), 1);
    }
    // Counts every child window of the MDI area. In these tests they are plan windows.
    int PlanWindows() const { return static_cast<int>(m_frame->MdiArea()->subWindowList().size()); }
    // Runs a command whose dialog `step` answers; the class name of that dialog.
    QString RunWithDialog(int command, const ModalDriver::Step& step)
    {
        // The name is taken before the step runs, because the step closes the dialog.
        QString shown;
        // The driver must exist before the command runs: a modal dialog holds ExecuteCommand until
        // something closes it, so each step has to end by accepting or rejecting.
        ModalDriver driver([&](QWidget* modal) {
            shown = modal->metaObject()->className();
            step(modal);
        });
        EXPECT_TRUE(m_frame->ExecuteCommand(command));
        // Fails when the command ran without showing a dialog, in which case the returned name is
        // empty.
        EXPECT_TRUE(driver.Done());
        return shown;
    }
};

TEST_F(AppCommandsTest, CataloguesSheetsAndRestsOpenTheirDialogs)
{
    StartWithPlans(0);
    const auto cancel = [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); };
    EXPECT_EQ(RunWithDialog(C::Catalogues, cancel), "CRefBookDlg");
    EXPECT_EQ(RunWithDialog(C::Sheets, cancel), "CSheetDlg");
    EXPECT_EQ(RunWithDialog(C::Rests, cancel), "CWasteDlg");
    EXPECT_EQ(PlanWindows(), 0);
}

TEST_F(AppCommandsTest, OrderStatusMaterialsAvailableAndAnalysisOpenTheirDialogs)
{
    StartWithPlans(1);
    // The stock is set in memory only, after the start, so that the dialogs have a sheet to work
    // with.
    pDB->m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 1)};
    const auto cancel = [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); };
    EXPECT_EQ(RunWithDialog(C::OrderStatus, cancel), "CStatusOrderDlg");
    EXPECT_EQ(RunWithDialog(C::PrintMaterialsAvailable, cancel), "CMaterialsAvailableDlg");
    EXPECT_EQ(RunWithDialog(C::Analysis, cancel), "CAnalysisDlg");
    // None of the three commands put up a message box on the way to its dialog.
    EXPECT_TRUE(m_platform.Shown().empty());
}

TEST_F(AppCommandsTest, OpenNestingPlanOpensTheChooserThenOneWindowPerPlan)
{
    StartWithPlans(2);
    ASSERT_TRUE(m_korvo->IsCommandEnabled(C::OpenNestingPlan));
    // Hidden on purpose, so the check at the end proves that opening a plan window brings the
    // editing toolbar back.
    m_frame->ShowToolBar(kToolbarEditing, false);
    const QString shown = RunWithDialog(C::OpenNestingPlan, [](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Open Nesting Plan");
        auto* list = modal->findChild<CListCtrlSort*>("list");
        // A failed ASSERT inside a step leaves the step alone, so the dialog would still be open
        // afterwards.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetItemCount(), 2);
        EXPECT_EQ(list->GetItemText(1, 1), " 2400");  // no decimals by default, width 5
        QPushButton* ok = modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // The chooser works through its own two buttons, and the standard OK is present but
        // hidden.
        EXPECT_TRUE(ok->isHidden());
        EXPECT_EQ(Button(modal, "buttonAction")->text(), "Open");
        EXPECT_EQ(Button(modal, "buttonAll")->text(), "Open All");
        // The drawing shows the first plan's part in the part colour.
        auto* preview = modal->findChild<QWidget*>("preview");
        const QImage image = preview->grab().toImage();
        int partPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) partPixels += image.pixelColor(x, y) == QColor(250, 170, 50);
        // Counts only pixels of exactly the part colour. The low limit leaves room for the size of
        // the preview and for blended edges.
        EXPECT_GT(partPixels, 100);
        Button(modal, "buttonAll")->click();
    });
    EXPECT_EQ(shown, "COpenNestingPlansDlg");
    ASSERT_EQ(PlanWindows(), 2);
    // Open plans are held as zero-based indices in the order they were opened. The session and the
    // frame each keep such a list, and both must agree.
    EXPECT_EQ(m_korvo->m_openPlans, (std::vector<uint16_t>{0, 1}));
    EXPECT_EQ(m_frame->OpenedPlans(), (QList<int>{0, 1}));
    EXPECT_TRUE(m_frame->ToolBar(kToolbarEditing)->isVisible());

    // Everything open: "Open All" is offered no more, and a second choice opens nothing.
    RunWithDialog(C::OpenNestingPlan, [](QWidget* modal) {
        // With both plans open there is nothing left for either button to do, so both are
        // disabled.
        EXPECT_FALSE(Button(modal, "buttonAll")->isEnabled());
        EXPECT_FALSE(Button(modal, "buttonAction")->isEnabled());
        qobject_cast<QDialog*>(modal)->reject();
    });
    EXPECT_EQ(PlanWindows(), 2);
}

TEST_F(AppCommandsTest, OpenTakesTheSelectedRowsPlansAfterSortingAndSkipsOpenOnes)
{
    StartWithPlans(3);
    // Plan 3 (index 2) first, by the Open button on its row after sorting by length.
    RunWithDialog(C::OpenNestingPlan, [](QWidget* modal) {
        auto* list = modal->findChild<CListCtrlSort*>("list");
        // Emits the header's signal in place of a mouse click. The first click on a column sorts
        // downwards, the second turns it round, which puts plan 3 with its 2000 in the top row.
        emit list->ColumnClicked(1);  // descending: 2800, 2400, 2000
        emit list->ColumnClicked(1);  // ascending: 2000, 2400, 2800
        EXPECT_EQ(list->GetItemText(0, 0), "3");
        // Row -1 stands for all rows. Clearing them first leaves the top row as the only
        // selection.
        list->SetCurSel(-1, false);
        list->SetCurSel(0, true);
        Button(modal, "buttonAction")->click();
    });
    // The chosen row was 0 but the plan is index 2, so the dialog has to map a sorted row back to
    // its plan.
    EXPECT_EQ(m_korvo->m_openPlans, (std::vector<uint16_t>{2}));
    EXPECT_EQ(PlanWindows(), 1);

    // All rows selected: only the plans not open yet get windows, in list order.
    RunWithDialog(C::OpenNestingPlan, [](QWidget* modal) {
        auto* list = modal->findChild<CListCtrlSort*>("list");
        list->SetCurSel(-1, false);
        // A newly opened chooser lists the plans in their own order again, so row 2 is the plan
        // that is already open.
        list->SetCurSel(2, true);
        EXPECT_FALSE(Button(modal, "buttonAction")->isEnabled()) << "the current row's plan is open";
        list->SetCurSel(-1, true);
        auto* dialog = qobject_cast<COpenNestingPlansDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        emit list->ItemDoubleClicked(0);
        // A double click runs the Open action on the whole selection. The result is ready when the
        // signal returns, with the open plan 2 left out.
        EXPECT_EQ(dialog->m_arOpened, (std::vector<uint16_t>{0, 1}));
    });
    // Newly opened plans are appended, so the earlier one stays in front.
    EXPECT_EQ(m_korvo->m_openPlans, (std::vector<uint16_t>{2, 0, 1}));
    EXPECT_EQ(PlanWindows(), 3);
}

TEST_F(AppCommandsTest, CancelledChooserOpensNothingAndHelpAnswers)
{
    StartWithPlans(2);
    RunWithDialog(C::OpenNestingPlan, [](QWidget* modal) {
        // Help leaves the dialog open, which is why the step still has to reject it.
        modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
        qobject_cast<QDialog*>(modal)->reject();
    });
    EXPECT_EQ(PlanWindows(), 0);
    EXPECT_TRUE(m_korvo->m_openPlans.empty());
    // One call with the chooser's help context, 3, reaches the platform.
    EXPECT_EQ(m_platform.HelpCalls(), std::vector<int>{3});
}

TEST_F(AppCommandsTest, PlanWindowOpenDisablesSheetsButNotCatalogues)
{
    StartWithPlans(1);
    EXPECT_TRUE(m_korvo->IsCommandEnabled(C::Sheets));
    ASSERT_NE(m_korvo->OpenPlanWindow(0), nullptr);
    EXPECT_FALSE(m_korvo->IsCommandEnabled(C::Sheets));
    // A disabled command is refused before any dialog appears. No driver is waiting here, so a
    // dialog that did open would hold up the test.
    EXPECT_FALSE(m_frame->ExecuteCommand(C::Sheets));
    EXPECT_TRUE(m_korvo->IsCommandEnabled(C::Catalogues));
    EXPECT_TRUE(m_korvo->IsCommandEnabled(C::OpenNestingPlan));
}

TEST_F(AppCommandsTest, OptionsLeaveOutLocationWhileAPlanWindowIsOpen)
{
    StartWithPlans(1);
    int pages = 0;
    // Shared by both runs. It overwrites pages each time, so each count must be checked before the
    // next run.
    const auto count = [&pages](QWidget* modal) {
        auto* sheet = qobject_cast<CPropertySheetDlg*>(modal);
        pages = sheet->GetPageCount();
        sheet->PressButton(IDOK);
    };
    EXPECT_EQ(RunWithDialog(C::Options, count), "CParamDlg");
    EXPECT_EQ(pages, 6);
    ASSERT_NE(m_korvo->OpenPlanWindow(0), nullptr);
    EXPECT_TRUE(m_korvo->IsCommandEnabled(C::Options));
    RunWithDialog(C::Options, count);
    // One page fewer than the six before, while the command itself stays enabled.
    EXPECT_EQ(pages, 5);
    // Pressing OK in the options leaves the plan window open.
    EXPECT_EQ(PlanWindows(), 1);
}

TEST_F(AppCommandsTest, OpenNestingPlanNeedsPlans)
{
    StartWithPlans(0);
    EXPECT_FALSE(m_korvo->IsCommandEnabled(C::OpenNestingPlan));
    // ExecuteCommand follows the same rule as IsCommandEnabled and returns false for a command
    // that is disabled.
    EXPECT_FALSE(m_frame->ExecuteCommand(C::OpenNestingPlan));
}

// ---- Orders ----

namespace {
// Finds the button box by its object name, so it suits only dialogs that call theirs "buttonBox".
QPushButton* OkOf(QWidget* dialog) { return dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok); }

// Chooses an order by its name in the order list and presses OK.
ModalDriver::Step ChooseOrder(const QString& name)
{
    // Takes a copy of the name, because the step runs after ChooseOrder has returned and its
    // argument is gone.
    return [name](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>("editName");
        ASSERT_NE(edit, nullptr);
        // The typed name decides what happens: an existing order is opened, an unknown name starts
        // a new one.
        edit->setText(name);
        OkOf(modal)->click();
    };
}
}  // namespace

TEST_F(AppCommandsTest, NewOrderSwitchesToAnotherOrderAndClosesThePrevious)
{
    StartWithPlans(1);
    // Hall is written while the program is already running with Kitchen, so switching has to pick
    // it up from the folder.
    WriteOrder("Hall", 3, 0);
    ASSERT_TRUE(m_korvo->IsCommandEnabled(C::NewOrder));
    EXPECT_EQ(RunWithDialog(C::NewOrder, ChooseOrder("Hall")), "CNewOrderDlg");
    EXPECT_EQ(m_korvo->m_strOrderName, "Hall");
    EXPECT_EQ(m_korvo->GetOrderPartCount(), 3);
    // Hall was written without plans, so an empty list shows that Kitchen's plan did not stay
    // behind.
    EXPECT_TRUE(m_korvo->m_plans.empty());
    // Leaving an order marks it closed in its own header, and the order taken up is marked open.
    EXPECT_EQ(HeaderOf("Kitchen").m_wClosed, 1);
    EXPECT_EQ(HeaderOf("Hall").m_wOpened, 1);
    EXPECT_EQ(m_frame->windowTitle(), "Korvo Q-Plan [Order - Hall]");
    EXPECT_EQ(PlanWindows(), 0);
}

TEST_F(AppCommandsTest, NewOrderWithANewNameGoesOnToTheOrderEditor)
{
    StartWithPlans(1);
    QString editor;
    // Declared outside the step because the second driver must outlive it: the editor may open
    // only after the first dialog has closed.
    std::unique_ptr<ModalDriver> next;
    RunWithDialog(C::NewOrder, [&](QWidget* modal) {
        // Set up before OK is pressed in the order list, so it is waiting when the editor appears.
        next = std::make_unique<ModalDriver>([&](QWidget* second) {
            editor = second->metaObject()->className();
            auto* spin = second->findChild<QSpinBox*>("spinOrderAmount");
            ASSERT_NE(spin, nullptr);
            EXPECT_EQ(spin->value(), 1) << "a new order has multiplicity 1";
            qobject_cast<QDialog*>(second)->reject();
        });
        ChooseOrder("Bath")(modal);
    });
    // The pointer is still null when the first step never ran, hence the check before Done().
    ASSERT_TRUE(next && next->Done());
    EXPECT_EQ(editor, "COrderEditDlg");
    // Cancelling the editor does not undo the switch: the new, empty order stays current and
    // Kitchen stays closed.
    EXPECT_EQ(m_korvo->m_strOrderName, "Bath");
    EXPECT_EQ(m_korvo->GetOrderPartCount(), 0);
    EXPECT_TRUE(m_korvo->m_plans.empty());
    EXPECT_EQ(HeaderOf("Kitchen").m_wClosed, 1);
}

TEST_F(AppCommandsTest, NewOrderStoredByTheEditorIsMarkedClosedAtTheEnd)
{
    StartWithPlans(0);
    std::unique_ptr<ModalDriver> next;
    RunWithDialog(C::NewOrder, [&](QWidget* modal) {
        next = std::make_unique<ModalDriver>([](QWidget* editor) {
            // Only the first pair names its type, and the other entries take it from there. Each
            // pair is a field's object name and the text to type.
            for (auto [name, text] : {std::pair{"editNumber", "1"}, {"editLength", "600"}, {"editWidth", "300"},
                                      {"editThick", "16"}, {"editQuantity", "2"}})
                editor->findChild<QLineEdit*>(name)->setText(text);
            // Add turns the typed fields into an order line. OK then stores the list.
            Button(editor, "btnAdd")->click();
            OkOf(editor)->click();
        });
        ChooseOrder("Bath")(modal);
    });
    ASSERT_TRUE(next && next->Done());
    ASSERT_EQ(m_korvo->GetOrderPartCount(), 1);
    EXPECT_EQ(HeaderOf("Bath").m_wOpened, 1);
    // Ends the session by hand, so the header can be compared before and after: opened goes from 1
    // to 0 and closed becomes 1.
    m_korvo->ExitInstance();
    EXPECT_EQ(HeaderOf("Bath").m_wOpened, 0);
    EXPECT_EQ(HeaderOf("Bath").m_wClosed, 1) << "the order this program opened is closed at its end";
}

TEST_F(AppCommandsTest, NewOrderCancelledChangesNothing)
{
    StartWithPlans(1);
    RunWithDialog(C::NewOrder, [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(m_korvo->m_strOrderName, "Kitchen");
    EXPECT_EQ(m_korvo->m_plans.size(), 1u);
    // The order is still marked as open, so the cancelled dialog did not close it in passing.
    EXPECT_EQ(HeaderOf("Kitchen").m_wOpened, 1);
}

TEST_F(AppCommandsTest, EditOrderOkStoresTheRequiredQuantities)
{
    StartWithPlans(0);
    ASSERT_TRUE(m_korvo->IsCommandEnabled(C::EditOrder));
    EXPECT_EQ(RunWithDialog(C::EditOrder,
                            [](QWidget* modal) {
                                // Doubles the order, and the required quantities below follow from
                                // that when OK is pressed.
                                modal->findChild<QSpinBox*>("spinOrderAmount")->setValue(2);
                                OkOf(modal)->click();
                            }),
              "COrderEditDlg");
    EXPECT_EQ(m_korvo->m_orderInfo.m_nAmount, 2);
    ASSERT_EQ(m_korvo->GetOrderPartCount(), 2);
    // Two parts per line, order twice, article Desk once; no plans yet.
    EXPECT_EQ(m_korvo->m_orderParts[0].m_nAmAll, 4);
    // No plan has used a part, so as many remain as are required.
    EXPECT_EQ(m_korvo->m_orderParts[0].m_nAmRemain, 4);
    EXPECT_EQ(HeaderOf("Kitchen").m_nAmount, 2);
    EXPECT_EQ(HeaderOf("Kitchen").m_nAmDtl, 4);
}

TEST_F(AppCommandsTest, EditOrderCancelReadsTheOrderBack)
{
    StartWithPlans(1);
    // The 99 is a marker that exists nowhere in the files. Seeing 2 again proves that Cancel reads
    // the order from disk instead of merely leaving memory alone.
    m_korvo->m_orderParts[0].m_nAmRemain = 99;  // in memory only
    RunWithDialog(C::EditOrder, [](QWidget* modal) {
        // The 3 must reach neither the session nor the header, both of which are checked below.
        modal->findChild<QSpinBox*>("spinOrderAmount")->setValue(3);
        qobject_cast<QDialog*>(modal)->reject();
    });
    EXPECT_EQ(m_korvo->m_orderInfo.m_nAmount, 1);
    EXPECT_EQ(m_korvo->m_orderParts[0].m_nAmRemain, 2) << "read back from the file";
    EXPECT_EQ(m_korvo->m_plans.size(), 1u);
    EXPECT_EQ(HeaderOf("Kitchen").m_nAmount, 1);
}

TEST_F(AppCommandsTest, PlanWindowOpenDisablesNewOrderButNotEditOrder)
{
    StartWithPlans(1);
    ASSERT_NE(m_korvo->OpenPlanWindow(0), nullptr);
    EXPECT_FALSE(m_korvo->IsCommandEnabled(C::NewOrder));
    EXPECT_FALSE(m_frame->ExecuteCommand(C::NewOrder));
    // Editing the order stays possible beside an open plan window, whereas switching to another
    // order does not.
    EXPECT_TRUE(m_korvo->IsCommandEnabled(C::EditOrder));
}

// The clipboard chooser through its command: the second line's copy picked
// by a click, added, OK; Cancel keeps that choice; Paste lays it on the plan.
TEST_F(AppCommandsTest, SelectForPasteChoosesTheCopyThatPasteLays)
{
    StartWithPlans(1);
    m_korvo->m_plans[0].m_fThick = 18;  // the order's parts fit the plan
    ASSERT_NE(m_korvo->OpenPlanWindow(0), nullptr);
    // Lets the pending window events run before the active document is read.
    QApplication::processEvents();
    CVornakDocData* doc = m_korvo->m_pActivePlanDoc;
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(m_frame->ExecuteCommand(C::EditPaste));  // the clipboard is empty
    ASSERT_TRUE(m_korvo->IsCommandEnabled(C::SelectForPaste));

    const QString shown = RunWithDialog(C::SelectForPaste, [](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Select for Paste");
        EXPECT_TRUE(modal->findChild<QLabel*>("labelThick")->text().startsWith("Thickness, "));
        auto* remained = modal->findChild<QTreeWidget*>("listRemained");
        auto* selected = modal->findChild<QTreeWidget*>("listSelected");
        auto text = [modal](const char* edit) { return modal->findChild<QLineEdit*>(edit)->text(); };
        ASSERT_EQ(remained->topLevelItemCount(), 2);
        EXPECT_EQ(remained->headerItem()->text(1), "Length");
        EXPECT_EQ(remained->topLevelItem(1)->text(0), "2");
        EXPECT_EQ(remained->topLevelItem(1)->text(1), "600.00");
        EXPECT_EQ(remained->topLevelItem(1)->text(2), "300.00");
        EXPECT_EQ(selected->topLevelItemCount(), 0);
        EXPECT_EQ(text("editThick"), "18");
        // The field shows the copies left of the current line, and each line starts with two.
        EXPECT_EQ(text("editRemained"), "2");
        EXPECT_FALSE(Button(modal, "buttonRemove")->isEnabled());
        EXPECT_FALSE(Button(modal, "buttonRemoveAll")->isEnabled());

        // The item's rectangle is in viewport coordinates, so the click has to go to the viewport
        // and not to the tree itself.
        QTest::mouseClick(remained->viewport(), Qt::LeftButton, Qt::NoModifier,
                          remained->visualItemRect(remained->topLevelItem(1)).center());
        EXPECT_EQ(remained->currentItem(), remained->topLevelItem(1));
        Button(modal, "buttonAdd")->click();
        // One copy of the second line moves across: Selected has 1 and Remained drops from 2 to 1.
        ASSERT_EQ(selected->topLevelItemCount(), 1);
        EXPECT_EQ(selected->topLevelItem(0)->text(0), "2");
        EXPECT_EQ(text("editSelected"), "1");
        EXPECT_EQ(text("editRemained"), "1");
        // A click into Selected parts offers Remove in place of Add.
        QTest::mouseClick(selected->viewport(), Qt::LeftButton, Qt::NoModifier,
                          selected->visualItemRect(selected->topLevelItem(0)).center());
        EXPECT_TRUE(Button(modal, "buttonRemove")->isEnabled());
        EXPECT_FALSE(Button(modal, "buttonAdd")->isEnabled());
        OkOf(modal)->click();
    });
    EXPECT_EQ(shown, "CSelectForPasteDlg");
    // Lines are stored zero-based, so the second line is index 1. There is one entry per copy.
    EXPECT_EQ(m_korvo->m_clip.m_arIndex, (std::vector<uint16_t>{1}));

    RunWithDialog(C::SelectForPaste, [](QWidget* modal) {
        // The chooser opens with the choice stored by the last OK.
        EXPECT_EQ(modal->findChild<QTreeWidget*>("listSelected")->topLevelItemCount(), 1);
        Button(modal, "buttonAddAll")->click();
        // Two lines of two copies make four entries in all: the one already chosen and the three
        // still left.
        EXPECT_EQ(modal->findChild<QTreeWidget*>("listSelected")->topLevelItemCount(), 4);
        qobject_cast<QDialog*>(modal)->reject();
    });
    // Cancel drops the three additions and keeps the single stored copy.
    EXPECT_EQ(m_korvo->m_clip.m_arIndex, (std::vector<uint16_t>{1}));

    ASSERT_TRUE(m_frame->ExecuteCommand(C::EditPaste));
    // The plan had one part, so the pasted one is the second, at index 1, and its id 1 points to
    // the second order line.
    ASSERT_EQ(doc->m_plan.m_nAmDtl, 2);
    EXPECT_EQ(doc->m_plan.m_dtl[1].m_nId, 1);
    // Pasting uses the clipboard up and takes the copy off the line's remaining quantity, from 2
    // to 1.
    EXPECT_TRUE(m_korvo->m_clip.m_arIndex.empty());
    EXPECT_EQ(m_korvo->m_orderParts[1].m_nAmRemain, 1);
    // The session's plan has changed along with the document's, without closing the window.
    EXPECT_EQ(m_korvo->m_plans[0].m_nAmDtl, 2);
    EXPECT_TRUE(m_platform.Shown().empty());
}

// ---- Nesting run ----

TEST_F(AppCommandsTest, RunNestingEndsInThePlanChooserAndOpensThePlans)
{
    StartWithPlans(0);
    // Five sheets as thick as the order's parts, 18, give the run material to place them on.
    pDB->m_arSheet = {CSheet(2800, 2070, 18, 0, 0, 5)};
    ASSERT_TRUE(m_korvo->IsCommandEnabled(C::RunNesting));
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDYES);  // view the plans?
    // Built before the run starts, because the chooser appears by itself at the end of it. The
    // longer limit leaves time for the whole run.
    ModalDriver chooser(
        [](QWidget* modal) {
            EXPECT_STREQ(modal->metaObject()->className(), "COpenNestingPlansDlg");
            Button(modal, "buttonAll")->click();
        },
        20000);
    // The command returns while the run is still going, which is why a second run is refused on
    // the next line.
    EXPECT_TRUE(m_frame->ExecuteCommand(C::RunNesting));
    EXPECT_FALSE(m_korvo->IsCommandEnabled(C::RunNesting)) << "one run at a time";
    // Keeps the event loop turning so that the run can finish. Both conditions are needed: the
    // chooser answered and the frame no longer busy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser.Done() && !m_frame->IsRunInProgress(); }, 20000));
    EXPECT_TRUE(m_platform.AllExpectedShown());
    ASSERT_FALSE(m_korvo->m_plans.empty());
    EXPECT_EQ(PlanWindows(), static_cast<int>(m_korvo->m_plans.size()));
    // Nothing remains to be placed, so the plans cover the whole order.
    for (const COrder& line : m_korvo->m_orderParts) EXPECT_EQ(line.m_nAmRemain, 0);
    EXPECT_EQ(HeaderOf("Kitchen").m_nAmCart, static_cast<int>(m_korvo->m_plans.size()));
    // With the plans in windows the next run waits.
    EXPECT_FALSE(m_korvo->IsCommandEnabled(C::RunNesting));
}

TEST_F(AppCommandsTest, RunNestingAnsweredNoOpensNoPlanWindow)
{
    StartWithPlans(0);
    pDB->m_arSheet = {CSheet(2800, 2070, 18, 0, 0, 5)};
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    EXPECT_TRUE(m_frame->ExecuteCommand(C::RunNesting));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_frame->IsRunInProgress(); }, 20000));
    EXPECT_TRUE(m_platform.AllExpectedShown());
    EXPECT_FALSE(m_korvo->m_plans.empty());
    // The plans are kept but stay out of windows, which is what leaves the command enabled for
    // another run, unlike in the test above.
    EXPECT_EQ(PlanWindows(), 0);
    EXPECT_TRUE(m_korvo->IsCommandEnabled(C::RunNesting));
}

TEST_F(AppCommandsTest, DeleteNestingPlanOkWritesPlansStockAndRemainingQuantities)
{
    StartWithPlans(3);
    ASSERT_TRUE(m_korvo->IsCommandEnabled(C::DeleteNestingPlan));
    // Kept for comparison, so the checks below do not rest on the quantity the fixture writes.
    const int remainBefore = m_korvo->m_orderParts[0].m_nAmRemain;
    // One question covers the whole deletion, although two rows are selected.
    m_platform.ExpectMessage(StrId::AskDelete, IDYES);
    const QString shown = RunWithDialog(C::DeleteNestingPlan, [](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Delete Nesting Plan");
        EXPECT_EQ(Button(modal, "buttonAction")->text(), "Delete");
        EXPECT_EQ(Button(modal, "buttonAll")->text(), "Delete All");
        auto* list = modal->findChild<CListCtrlSort*>("list");
        list->SetCurSel(-1, false);
        list->SetCurSel(0, true);
        list->SetCurSel(2, true);
        // The Delete key runs the action, as the button does.
        QTest::keyClick(list, Qt::Key_Delete);
        EXPECT_EQ(list->GetItemCount(), 1);
        // The plan left over moves up and is numbered 1. Its length, 2400, shows that it was the
        // second one.
        EXPECT_EQ(list->GetItemText(0, 0), "1");
        EXPECT_EQ(list->GetItemText(0, 1), " 2400");
        OkOf(modal)->click();
    });
    EXPECT_EQ(shown, "CDeleteNestingPlansDlg");
    EXPECT_TRUE(m_platform.AllExpectedShown());
    ASSERT_EQ(m_korvo->m_plans.size(), 1u);
    // Plan 1 (line 0, once) and plan 3 (line 0, three times) gave their parts back.
    EXPECT_EQ(m_korvo->m_orderParts[0].m_nAmRemain, remainBefore + 1 + 3);
    EXPECT_EQ(HeaderOf("Kitchen").m_nAmCart, 1);
    // What the files hold now, read back as after a restart.
    m_korvo->m_plans.clear();
    // The plans and the stock in memory are emptied first, so the values checked next can only
    // have come from the files.
    pDB->m_arSheet.clear();
    ASSERT_TRUE(m_korvo->ReadCurrentOrder());
    ASSERT_EQ(m_korvo->m_plans.size(), 1u);
    EXPECT_FLOAT_EQ(m_korvo->m_plans[0].m_fLength, 2400);
    EXPECT_EQ(m_korvo->m_routes.size(), 1u) << "the route file keeps step with the plans";
    EXPECT_EQ(m_korvo->m_orderParts[0].m_nAmRemain, remainBefore + 1 + 3);
    // The stock is read separately, as it is checked here on its own and was cleared above.
    pDB->ReadSheet();
    int sheets = 0;
    for (const CSheet& s : pDB->m_arSheet) sheets += s.m_nAmount;
    // The deleted plans give back the sheets they used, one and three. Adding up the amounts makes
    // the check independent of how the stock is split into rows.
    EXPECT_EQ(sheets, 1 + 3);
}

TEST_F(AppCommandsTest, DeleteNestingPlanCancelReadsEverythingBack)
{
    StartWithPlans(2);
    m_platform.ExpectMessage(StrId::AskDelete, IDYES);
    RunWithDialog(C::DeleteNestingPlan, [](QWidget* modal) {
        // Delete All empties the list in the dialog at once. Nothing is final until OK, so the
        // reject at the end can still undo it.
        Button(modal, "buttonAll")->click();
        auto* list = modal->findChild<CListCtrlSort*>("list");
        EXPECT_EQ(list->GetItemCount(), 0);
        EXPECT_FALSE(list->isEnabled());
        EXPECT_FALSE(Button(modal, "buttonAction")->isEnabled());
        EXPECT_FALSE(Button(modal, "buttonAll")->isEnabled());
        qobject_cast<QDialog*>(modal)->reject();
    });
    EXPECT_EQ(m_korvo->m_plans.size(), 2u);
    // No sheets went back into the stock, as the deletion was called off.
    EXPECT_TRUE(pDB->m_arSheet.empty());
    EXPECT_EQ(m_korvo->m_orderInfo.m_nAmCart, 2);
}

TEST_F(AppCommandsTest, PrintListHandsItsChoiceOnAndCostEstimationOpens)
{
    StartWithPlans(2);
    bool printAsked = false;
    // Stands in for the system's Print dialog, so the test needs no printer. Returning false is
    // the user's Cancel.
    m_korvo->PrintDriver()->GetDialogs().print = [&](QPrinter&, QWidget*) {
        printAsked = true;
        return false;  // the user cancels the Print dialog
    };
    const QString shown = RunWithDialog(C::PrintPlansList, [](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Print nesting plans");
        EXPECT_TRUE(Button(modal, "buttonAll")->isHidden());
        EXPECT_EQ(OkOf(modal)->text(), "Print");
        auto* list = modal->findChild<CListCtrlSort*>("list");
        // One click on the number column turns the list round, so the selection is read from the
        // bottom plan up.
        emit list->ColumnClicked(0);  // descending: plan 2 first
        list->SetCurSel(-1, true);
        OkOf(modal)->click();
        // The choice holds zero-based plan indices in the order shown on screen: plan 2, then plan
        // 1. It is read here, while the dialog still exists.
        EXPECT_EQ(qobject_cast<CPrintNestingPlansDlg*>(modal)->m_arPrint, (std::vector<int>{1, 0}));
    });
    EXPECT_EQ(shown, "CPrintNestingPlansDlg");
    EXPECT_TRUE(printAsked) << "the choice went to the print driver";
    // After a cancelled Print dialog no printer counts as chosen.
    EXPECT_FALSE(m_korvo->PrintDriver()->PrinterChosen());
    // Cost Estimation has its dialog now.
    const QString cost = RunWithDialog(C::CostEstimation, [](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Cost Estimation");
        qobject_cast<QDialog*>(modal)->reject();
    });
    EXPECT_EQ(cost, "CCostEstimationDlg");
    EXPECT_TRUE(m_platform.AllExpectedShown());
}

TEST_F(AppCommandsTest, AboutShowsTheLinksAndOpensThemWithTheDesktop)
{
    StartWithPlans(0);
    QStringList opened;
    // The opener is set for the whole class. This one only notes the address, so no browser or
    // mail program starts.
    CHyperLink::SetOpener([&](const QString& url) {
        opened << url;
        return true;
    });
    const QString shown = RunWithDialog(C::AppAbout, [](QWidget* modal) {
        auto* about = qobject_cast<CAboutDlg*>(modal);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->windowTitle(), "About Korvo Q-Plan");
        // The web link's address is its own caption, whereas the mail link gets a "mailto:"
        // address built from a constant.
        EXPECT_EQ(about->m_linkWeb->GetURL(), about->m_linkWeb->text());
        EXPECT_TRUE(about->m_linkWeb->GetUnderline());
        EXPECT_EQ(about->m_linkInfo->GetURL(), QString("mailto:") + CAboutDlg::kInfoMail);
        EXPECT_FALSE(about->m_linkInfo->GetUnderline());
        QTest::mouseClick(about->m_linkSupport, Qt::LeftButton);
        // Only the clicked link turns visited, and its neighbour stays as it was.
        EXPECT_TRUE(about->m_linkSupport->GetVisited());
        EXPECT_FALSE(about->m_linkInfo->GetVisited());
        about->accept();
    });
    // Must be reset before the test ends, because the lambda refers to a local list and the opener
    // would outlast it.
    CHyperLink::SetOpener(nullptr);
    EXPECT_EQ(shown, "CAboutDlg");
    EXPECT_EQ(opened, QStringList{QString("mailto:") + CAboutDlg::kSupportMail});
}

TEST_F(AppCommandsTest, FailedLinkStaysUnvisitedAndSaysWhy)
{
    StartWithPlans(0);
    CHyperLink::SetOpener([](const QString&) { return false; });
    CHyperLink link;
    link.SetURL("https://vettamo.example/");
    // Marked visited beforehand, so the check below shows that a failed opening clears the mark
    // and does not just leave it unset.
    link.SetVisited(true);
    m_platform.ExpectMessage(CScriptedPlatform::kAnyMessage);
    link.OnClicked();
    CHyperLink::SetOpener(nullptr);
    EXPECT_FALSE(link.GetVisited());
    // Searching backwards from position 0 finds the text only at the very start, so this tests how
    // the message begins.
    EXPECT_EQ(m_platform.Shown().back().text.rfind("Unable to open hyperlink:", 0), 0u);
}

TEST_F(AppCommandsTest, TipOfTheDayShowsTheNextTipAndCloseKeepsTheStartUpChoice)
{
    StartWithPlans(0);
    const std::string tips = m_dir.Folder() + "tips.txt";
    // A line that starts with a semicolon is not a tip, and lines end in CR LF, so the file holds
    // two tips.
    WriteFileBytes(tips, "; tips\r\nOne\r\nTwo\r\n");
    ModalDriver driver([](QWidget* modal) {
        auto* tip = modal->findChild<QLabel*>("tip");
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->text(), "One");
        Button(modal, "buttonNext")->click();
        EXPECT_EQ(tip->text(), "Two");
        // After the last tip the dialog starts again with the first: One, Two, One.
        Button(modal, "buttonNext")->click();
        EXPECT_EQ(tip->text(), "One");
        modal->findChild<QCheckBox*>("checkStartup")->setChecked(false);
        Button(modal, "buttonClose")->click();
    });
    {
        // The block destroys the first dialog before the setting is checked and a second one is
        // made from the same file.
        CTipOfDayDlg dialog(m_frame, tips);
        dialog.DoModal();
    }
    EXPECT_TRUE(driver.Done());
    // The stored value is the reverse of the check box: clearing "show at start-up" writes "1".
    EXPECT_EQ(m_platform.GetSetting("Tip", "StartUp", ""), "1");
    // Not shown at the next start, yet the position moves on by one tip.
    CTipOfDayDlg next(m_frame, tips);
    EXPECT_FALSE(next.ShowAtStartup());
    // The last tip shown was One, so the next dialog stands at Two even though it will not be
    // shown.
    EXPECT_EQ(next.Tips().m_strTip, "Two");
}

TEST_F(AppCommandsTest, TipDialogWithoutAFileSaysSoAndOffersNoNextTip)
{
    StartWithPlans(0);
    ModalDriver driver([](QWidget* modal) {
        // A missing file is explained in the tip's own place in the dialog, so no separate message
        // has to be expected.
        EXPECT_EQ(modal->findChild<QLabel*>("tip")->text().toStdString(), LoadStr(StrId::MsgNoTipsFile));
        EXPECT_FALSE(Button(modal, "buttonNext")->isEnabled());
        qobject_cast<QDialog*>(modal)->reject();
    });
    CTipOfDayDlg dialog(m_frame, m_dir.Folder() + "missing.txt");
    dialog.DoModal();
    EXPECT_TRUE(driver.Done());
}

// ---- Printing from a plan window ----

TEST_F(AppCommandsTest, CtrlPPrintsThePlanWhateverTheLastPrintCommandWas)
{
    StartWithPlans(1);
    ASSERT_NE(m_korvo->OpenPlanWindow(0), nullptr);
    QApplication::processEvents();
    ASSERT_NE(m_korvo->m_pActivePlanDoc, nullptr);
    // The plan has no route: no cutting plan to print.
    EXPECT_FALSE(m_korvo->IsCommandEnabled(C::PrintCuttingPlan));
    EXPECT_FALSE(m_korvo->IsCommandEnabled(C::PrintPreviewCuttingPlan));
    EXPECT_TRUE(m_korvo->IsCommandEnabled(C::FilePrint));

    std::vector<QString> proposed;
    CPrintDriver::Dialogs& dialogs = m_korvo->PrintDriver()->GetDialogs();
    // Accepts the Print dialog and sends the output to a file in the test's folder, so nothing
    // reaches a real printer.
    dialogs.print = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFileName(QString::fromStdString((m_dir.Path() / "x.pdf").string()));
        return true;
    };
    // Notes the proposed file name and answers with the same name inside the test folder.
    dialogs.saveFile = [&](const QString& proposedPath, const QString&, QWidget*) {
        const QString name = QFileInfo(proposedPath).fileName();
        proposed.push_back(name);
        return QString::fromStdString((m_dir.Path() / name.toStdString()).string());
    };
    EXPECT_TRUE(m_frame->ExecuteCommand(C::FilePrint));
    // The plan itself, one a page, whatever printed before; the batch ends.
    EXPECT_EQ(proposed, std::vector<QString>{"Plan.prn"});
    // The printer chosen for this command does not carry over to the next one.
    EXPECT_FALSE(m_korvo->PrintDriver()->PrinterChosen());
    EXPECT_TRUE(std::filesystem::exists(m_dir.Path() / "Plan.prn"));
}

TEST_F(AppCommandsTest, DoubleClickInThePrintListOpensThePrintOptionsAndStays)
{
    StartWithPlans(2);
    bool optionsShown = false;
    RunWithDialog(C::PrintPlansList, [&](QWidget* modal) {
        auto* list = modal->findChild<CListCtrlSort*>("list");
        // Created inside the outer step and before the double click, because the options sheet is
        // modal and the signal returns only once that sheet is closed.
        ModalDriver options([&](QWidget* sheet) {
            optionsShown = qobject_cast<CPropertySheetDlg*>(sheet) != nullptr;
            qobject_cast<QDialog*>(sheet)->reject();
        });
        emit list->ItemDoubleClicked(0);
        EXPECT_TRUE(options.Done());
        // The list is still open with both plans in it, so the step has to close it itself.
        EXPECT_TRUE(modal->isVisible());
        EXPECT_EQ(list->GetItemCount(), 2);
        qobject_cast<QDialog*>(modal)->reject();
    });
    EXPECT_TRUE(optionsShown);
}

// F1 in the main window: the page of the active plan window; with no plan
// window open, the contents (the Help Topics accelerator).
TEST_F(AppCommandsTest, F1InTheMainWindowOpensTheActivePlanWindowsPage)
{
    StartWithPlans(1);
    CHelpKey f1;
    m_frame->show();
    m_frame->activateWindow();
    // The key press below is meant for the active window, so the test waits for the window system
    // to activate the frame.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
    QWidget* plan = m_korvo->OpenPlanWindow(0);
    ASSERT_NE(plan, nullptr);
    QApplication::processEvents();
    QTest::keyClick(m_frame, Qt::Key_F1);
    ASSERT_NE(CHelpWindow::Existing(), nullptr);
    EXPECT_EQ(CHelpWindow::Existing()->CurrentPage(), "plan-window.html");
    // The page opened in the help window itself, not through the platform's help call. The second
    // half of the test sees the opposite.
    EXPECT_TRUE(m_platform.HelpCalls().empty());
    CHelpWindow::Existing()->hide();

    // With the last plan window gone there is no page of its own to show, and F1 falls back to the
    // contents.
    ASSERT_EQ(CChildFrame::CloseAll(m_frame->MdiArea()), CChildFrame::CloseAllResult::Closed);
    QApplication::processEvents();
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
    QTest::keyClick(m_frame, Qt::Key_F1);
    // Context 0 is the one that HelpTopics maps to the index page.
    EXPECT_EQ(m_platform.HelpCalls(), std::vector<int>{0});
}

// The main frame observes the session: a change notice brings the commands'
// states up to date at once, not at the next idle round.
TEST_F(AppCommandsTest, TheMainFrameFollowsTheSessionsChangesAtOnce)
{
    StartWithPlans(1);
    // Brings the actions up to date once, so the starting state is known before the session
    // changes.
    m_frame->UpdateCommandUi();
    const QList<QAction*> open = m_frame->ActionsOf(C::OpenNestingPlan);
    ASSERT_FALSE(open.isEmpty());
    ASSERT_TRUE(open.first()->isEnabled());
    const std::vector<CCart> plans = m_korvo->m_plans;
    m_korvo->m_plans.clear();
    // Plans and routes run in parallel, one route per plan, so both are cleared and refilled
    // together.
    m_korvo->m_routes.clear();
    // No events are processed between the notice and the check, so the action can only have been
    // disabled by the notice itself.
    m_korvo->NotifySession(SessionChange::Plans);
    EXPECT_FALSE(open.first()->isEnabled());
    m_korvo->m_plans = plans;
    // Empty routes are enough here, since only their number has to match the plans.
    m_korvo->m_routes.resize(plans.size());
    m_korvo->NotifySession(SessionChange::Plans);
    EXPECT_TRUE(open.first()->isEnabled());
}
