// A workshop's day with the whole program, as its user goes through it: the
// program starts on an empty database folder, a material and its sheets are
// entered, an order is made and filled, nested, its plans viewed, zoomed and
// saved; the program ends and starts again, and everything is read back.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "StartUpFixture.h"
#include "CChildFrame.h"
#include "CKorvoApp.h"
#include "CListCtrlSort.h"
#include "CMainFrame.h"
#include "CPropertySheetDlg.h"
#include "CVornakDoc.h"
#include "CVornakView.h"
#include "CommandTable.h"
#include "ModalDriver.h"
#include "RcrStringIds.h"

namespace C = CommandId;

namespace {

// Searches all descendants, not only direct children, by object name and type. A missing widget is
// recorded as a non-fatal failure and null comes back, so a caller that uses the result without a
// check needs the widget to exist.
template <class T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << parent->metaObject()->className() << " has no " << name;
    return child;
}

// Types into a field as a user would: the old text selected and replaced.
void Type(QWidget* dialog, const char* name, const QString& text)
{
    QLineEdit* edit = Child<QLineEdit>(dialog, name);
    if (!edit) return;
    edit->setFocus();
    edit->selectAll();
    // keyClicks sends one key event per character, so validators and edit signals take part as
    // they do at the keyboard; setText would bypass both the validator and textEdited.
    QTest::keyClicks(edit, text);
}

void Click(QWidget* dialog, const char* name)
{
    // click() does nothing on a disabled button, so such a button shows itself only in the checks
    // that follow.
    if (QPushButton* button = Child<QPushButton>(dialog, name)) button->click();
}

void Press(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    // The dialog must have the standard button asked for: button() returns null for one that its
    // box lacks.
    if (auto* box = Child<QDialogButtonBox>(dialog, "buttonBox")) box->button(which)->click();
}

void ChooseText(QWidget* dialog, const char* name, const QString& text)
{
    QComboBox* combo = Child<QComboBox>(dialog, name);
    if (!combo) return;
    // MatchFixedString compares the whole text but ignores case. findText gives -1 when no entry
    // fits; the assertion then leaves this function only, and the caller goes on.
    const int row = combo->findText(text, Qt::MatchFixedString);
    ASSERT_GE(row, 0) << name << " offers no " << text.toStdString();
    combo->setCurrentIndex(row);
}

QString ArtefactPath(const char* name)
{
    // An unset variable and an empty one are treated alike: both lead to the folder beside the
    // test program. mkpath also creates missing parents and succeeds when the folder is already
    // there.
    QString folder = qEnvironmentVariable("KORVO_ARTEFACTS");
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath() + "/artefacts";
    QDir().mkpath(folder);
    return folder + "/" + name;
}

void Keep(QWidget* widget, const char* name)
{
    // grab() renders the widget itself, so nothing that covers it on the screen gets into the
    // picture. The file format follows from the extension in the name.
    const QImage image = widget->grab().toImage();
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(ArtefactPath(name))) << name;
}

// The stored image of a record, to compare what was written with what is read.
template <class R>
std::string Image(const R& record)
{
    // The buffer has exactly kImageSize bytes, which is the most that ToImage may write. The
    // string carries its length, so zero bytes inside the image are compared too.
    std::string bytes(R::kImageSize, '\0');
    record.ToImage(reinterpret_cast<uint8_t*>(bytes.data()));
    return bytes;
}

// The order of the records is kept, so two lists with equal records in a different order do not
// compare equal.
template <class R>
std::vector<std::string> Images(const std::vector<R>& records)
{
    std::vector<std::string> images;
    for (const R& r : records) images.push_back(Image(r));
    return images;
}

// The values are text because they are typed into fields; MakeOrder converts them to numbers again
// to check what was stored.
struct PartLine {
    const char* number;
    const char* length;
    const char* width;
    const char* quantity;
};
// MakeOrder enters the first line through New Order and the other two through Edit Order. The
// position in the array is also the expected position in m_orderParts.
constexpr PartLine kLines[] = {{"1", "720", "560", "8"}, {"2", "400", "300", "12"}, {"3", "1200", "600", "4"}};

// Enters one part line into the open order editor and adds it.
// An empty number is typed; after a line the editor proposes the next one.
void AddPartLine(QWidget* editor, const PartLine& line)
{
    QLineEdit* number = Child<QLineEdit>(editor, "editNumber");
    if (number->text().isEmpty())
        Type(editor, "editNumber", line.number);
    else
        EXPECT_EQ(number->text(), line.number);
    Type(editor, "editLength", line.length);
    Type(editor, "editWidth", line.width);
    // Thickness and material are the same as those of the sheet entered in EnterSheets, so that
    // the parts have stock to be nested on.
    Type(editor, "editThick", "16");
    Type(editor, "editQuantity", line.quantity);
    ChooseText(editor, "comboFibre", "Any direction");
    ChooseText(editor, "comboMaterial", "Chipboard 16");
    Click(editor, "btnAdd");
}

}  // namespace

// Holds one running program at a time and the steps of the day. The steps build on each other:
// sheets and part lines choose the material by its name, and nesting takes the order and the
// stock. The database, the temporary folder and the scripted platform come from the base class.
class WorkshopDayTest : public StartUpTest {
protected:
    void TearDown() override
    {
        // Dialogs left open by a failed step are closed before the program ends. After EndProgram
        // m_korvo is null, so ExitInstance does not run a second time.
        CloseAllModals();
        if (m_korvo) m_korvo->ExitInstance();
        m_korvo.reset();
    }

    bool StartProgram()
    {
        // The old program goes before the database is replaced. The assignment to m_db constructs
        // the new database before it deletes an old one; EndProgram empties m_db, so the two never
        // overlap across the restart.
        m_korvo.reset();
        m_db = std::make_unique<CDataBase>();
        m_korvo = std::make_unique<CKorvoApp>(false);
        const bool started = m_korvo->InitInstance();
        // The frame is fetched even when InitInstance failed, and may then be null. The result is
        // returned only after the pending events have been handled, so that the caller finds the
        // window settled.
        m_frame = m_korvo->MainFrame();
        if (m_frame) m_frame->resize(1280, 960);
        QCoreApplication::processEvents();
        return started;
    }

    // Closes the main window as the user does (File, Exit) and ends the program.
    void EndProgram()
    {
        // If Exit is refused, only this function is left; m_korvo is still set and TearDown ends
        // the program.
        ASSERT_TRUE(m_frame->ExecuteCommand(C::AppExit));
        QCoreApplication::processEvents();
        // The frame is looked at while the program object still exists. After the reset below the
        // pointer would dangle, so it is cleared, and the database goes last.
        EXPECT_FALSE(m_frame->isVisible()) << "the main window did not close";
        m_korvo->ExitInstance();
        m_korvo.reset();
        m_frame = nullptr;
        m_db.reset();
    }

    // Runs a command whose dialog `step` answers; false when no dialog came.
    void RunWithDialog(int command, const char* dialogClass, const ModalDriver::Step& step)
    {
        // The driver is set up before the command, because a modal dialog keeps ExecuteCommand
        // from returning until it is answered. The class name is copied before the step runs, as
        // the step may close the dialog. Nothing is returned: a dialog that did not come is
        // reported by the checks at the end, with `shown` still empty.
        QString shown;
        ModalDriver driver([&](QWidget* modal) {
            shown = modal->metaObject()->className();
            step(modal);
        });
        EXPECT_TRUE(m_frame->ExecuteCommand(command)) << "command " << command << " did not run";
        EXPECT_TRUE(driver.Done());
        EXPECT_EQ(shown, dialogClass);
    }

    // Counts every subwindow in the MDI area, so the comparison with the number of plans holds
    // only while no other kind of window is open there.
    int PlanWindows() const { return static_cast<int>(m_frame->MdiArea()->subWindowList().size()); }

    void EnterMaterial();
    void EnterSheets();
    void MakeOrder();
    void NestAndView();

    std::unique_ptr<CKorvoApp> m_korvo;
    // Borrowed from m_korvo and usable only between StartProgram and EndProgram.
    CMainFrame* m_frame = nullptr;
};

void WorkshopDayTest::EnterMaterial()
{
    RunWithDialog(C::Catalogues, "CRefBookDlg", [](QWidget* catalogues) {
        // Every page has a name field and a list: work on the material page.
        QWidget* sheet = Child<QWidget>(catalogues, "CPage1RefBook");
        Type(sheet, "editName", "Chipboard 16");
        Click(sheet, "buttonAdd");
        auto* list = Child<CListCtrlSort>(sheet, "list");
        ASSERT_EQ(list->GetItemCount(), 1);
        EXPECT_EQ(list->GetItemText(0, 0), "Chipboard 16");
        // A dialog above a dialog: this second driver has to exist before Properties is clicked,
        // since the click returns only when the inner dialog is closed.
        ModalDriver props([](QWidget* dlg) {
            EXPECT_STREQ(dlg->metaObject()->className(), "CMaterialPropDlg");
            EXPECT_EQ(dlg->windowTitle(), "Properties of material 'Chipboard 16'");
            Type(dlg, "editWidCut", "4");
            QCheckBox* equal = Child<QCheckBox>(dlg, "checkEqual");
            // A click toggles the box, so it is clicked only when it is off. With it on, the one
            // value typed for the left border goes to the other three; the top field shows it at
            // once as 10.00.
            if (!equal->isChecked()) equal->click();
            Type(dlg, "editLeft", "10");
            EXPECT_EQ(Child<QLineEdit>(dlg, "editTop")->text(), "10.00");
            Press(dlg, QDialogButtonBox::Ok);
        });
        // No row is selected here: the button has to work on the material just added, which the
        // window title checked above confirms.
        Click(sheet, "buttonProperties");
        EXPECT_TRUE(props.Done());
        qobject_cast<CPropertySheetDlg*>(catalogues)->PressButton(IDOK);
    });
    // The fields are read from the database after both dialogs have been accepted. The size is
    // asserted first because the next line takes element 0.
    ASSERT_EQ(pDB->m_arMaterial.size(), 1u);
    const CMaterial& m = pDB->m_arMaterial[0];
    EXPECT_EQ(m.m_strName, "Chipboard 16");
    EXPECT_FLOAT_EQ(m.m_fWidCut, 4);
    EXPECT_FLOAT_EQ(m.m_fDistBorderLeft, 10);
    EXPECT_FLOAT_EQ(m.m_fDistBorderRight, 10);
    EXPECT_FLOAT_EQ(m.m_fDistBorderTop, 10);
    EXPECT_FLOAT_EQ(m.m_fDistBorderBottom, 10);
}

void WorkshopDayTest::EnterSheets()
{
    RunWithDialog(C::Sheets, "CSheetDlg", [](QWidget* dlg) {
        // The same nesting as for the material properties. The inner dialog gathers sheets in a
        // list of its own, and its OK passes them to the sheet list, where one row is expected
        // afterwards.
        ModalDriver add([](QWidget* addDlg) {
            EXPECT_STREQ(addDlg->metaObject()->className(), "CAddSheetDlg");
            ChooseText(addDlg, "comboMaterial", "Chipboard 16");
            Type(addDlg, "editLength", "2800");
            Type(addDlg, "editWidth", "2070");
            Type(addDlg, "editThick", "16");
            Type(addDlg, "editAmount", "5");
            Click(addDlg, "buttonAdd");
            EXPECT_EQ(Child<CListCtrlSort>(addDlg, "list")->GetItemCount(), 1);
            Press(addDlg, QDialogButtonBox::Ok);
        });
        Click(dlg, "buttonAdd");
        EXPECT_TRUE(add.Done());
        EXPECT_EQ(Child<CListCtrlSort>(dlg, "listSheet")->GetItemCount(), 1);
        Keep(dlg, "workshop-sheets.png");
        Press(dlg, QDialogButtonBox::Ok);
    });
    ASSERT_EQ(pDB->m_arSheet.size(), 1u);
    EXPECT_TRUE(pDB->m_arSheet[0] == CSheet(2800, 2070, 16, 0, 0, 5));
    // The amount is checked separately, so the test does not depend on whether the comparison of
    // two sheets includes it.
    EXPECT_EQ(pDB->m_arSheet[0].m_nAmount, 5);
}

void WorkshopDayTest::MakeOrder()
{
    // New Order with a new name goes on to the order editor: one line there.
    std::unique_ptr<ModalDriver> editor;
    RunWithDialog(C::NewOrder, "CNewOrderDlg", [&](QWidget* dlg) {
        // The driver is owned outside this step because the order editor may open only after the
        // step has returned; a local driver would be gone by then. It is made while New Order is
        // already showing and waits for the next dialog.
        editor = std::make_unique<ModalDriver>([](QWidget* edit) {
            EXPECT_STREQ(edit->metaObject()->className(), "COrderEditDlg");
            AddPartLine(edit, kLines[0]);
            EXPECT_EQ(Child<CListCtrlSort>(edit, "listParts")->GetItemCount(), 1);
            Press(edit, QDialogButtonBox::Ok);
        });
        Type(dlg, "editName", "Kitchen-01");
        Press(dlg, QDialogButtonBox::Ok);
    });
    // Without the New Order dialog the driver was never made, so the pointer is tested before it
    // is used.
    ASSERT_TRUE(editor && editor->Done());
    EXPECT_EQ(m_korvo->m_strOrderName, "Kitchen-01");
    EXPECT_EQ(m_frame->windowTitle(), "Korvo Q-Plan [Order - Kitchen-01]");

    // Edit Order: the other two lines.
    RunWithDialog(C::EditOrder, "COrderEditDlg", [](QWidget* edit) {
        // The line entered through New Order must be there again when the editor is opened anew.
        EXPECT_EQ(Child<CListCtrlSort>(edit, "listParts")->GetItemCount(), 1);
        AddPartLine(edit, kLines[1]);
        AddPartLine(edit, kLines[2]);
        auto* parts = Child<CListCtrlSort>(edit, "listParts");
        EXPECT_EQ(parts->GetItemCount(), 3);
        Keep(edit, "workshop-order.png");
        Press(edit, QDialogButtonBox::Ok);
    });
    // The count is asserted before the loop, which indexes m_orderParts up to 2.
    ASSERT_EQ(m_korvo->GetOrderPartCount(), 3);
    for (size_t i = 0; i < 3; ++i) {
        const COrder& line = m_korvo->m_orderParts[i];
        EXPECT_FLOAT_EQ(line.m_fLength, QString(kLines[i].length).toFloat()) << i;
        EXPECT_FLOAT_EQ(line.m_fWidth, QString(kLines[i].width).toFloat()) << i;
        EXPECT_FLOAT_EQ(line.m_fThick, 16) << i;
        EXPECT_EQ(line.m_nAmount, QString(kLines[i].quantity).toInt()) << i;
        EXPECT_EQ(line.m_nAmAll, line.m_nAmount) << i;
        // "Any direction" is stored as 2, and the first and only material as index 0.
        EXPECT_EQ(line.m_byFibre, 2) << i;
        EXPECT_EQ(line.m_nMaterial, 0) << i;
    }
    // The header counts pieces, not lines: 8 + 12 + 4 = 24.
    EXPECT_EQ(HeaderOf("Kitchen-01").m_nAmDtl, 24);
}

void WorkshopDayTest::NestAndView()
{
    ASSERT_TRUE(m_korvo->IsCommandEnabled(C::RunNesting));
    // The answer to the question and the driver for the chooser are both prepared before the run
    // starts, since both may be needed before control comes back here.
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDYES);  // view the plans?
    ModalDriver chooser(
        [](QWidget* modal) {
            EXPECT_STREQ(modal->metaObject()->className(), "COpenNestingPlansDlg");
            Keep(modal, "workshop-chooser.png");
            Click(modal, "buttonAll");
        },
        30000);
    ASSERT_TRUE(m_frame->ExecuteCommand(C::RunNesting));
    // The command returns while nesting may still be running. qWaitFor handles events meanwhile,
    // for up to 30 seconds, until the chooser has been answered and the run has ended as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser.Done() && !m_frame->IsRunInProgress(); }, 30000));
    EXPECT_TRUE(m_platform.AllExpectedShown());
    ASSERT_FALSE(m_korvo->m_plans.empty());
    // Nothing may remain to be placed: the stock of five sheets has to suffice for all pieces.
    for (const COrder& line : m_korvo->m_orderParts) EXPECT_EQ(line.m_nAmRemain, 0);
    int sheetsUsed = 0;
    // One plan can stand for several equal sheets, so its m_nAmount is added up rather than the
    // plans counted. Two plans with 1 piece each, for example, use 2 sheets and leave 5 - 2 = 3.
    for (const CCart& plan : m_korvo->m_plans) sheetsUsed += plan.m_nAmount;
    EXPECT_GE(sheetsUsed, 1);
    EXPECT_EQ(pDB->m_arSheet[0].m_nAmount, 5 - sheetsUsed) << "the stock gives the sheets the plans use";

    // The button pressed in the chooser has to open one window for each plan.
    ASSERT_EQ(PlanWindows(), static_cast<int>(m_korvo->m_plans.size()));
    const QList<CChildFrame*> frames = CChildFrame::PlanFrames(m_frame->MdiArea());
    for (CChildFrame* frame : frames) {
        // The plan number comes from the document, so the order of the frames does not matter. It
        // is an index from 0, while the title counts from 1: index 0 gives "Nesting plan 1".
        const int plan = frame->Document()->m_nPlan;
        EXPECT_EQ(frame->windowTitle(),
                  QString("Nesting plan %1 [%2 pcs.]").arg(plan + 1).arg(m_korvo->m_plans[plan].m_nAmount));
    }

    // Zoom the first plan: the command, then a click in its middle.
    CChildFrame* first = frames.front();
    // There is a first frame, because the plans are not empty and as many windows were found. It
    // is made active before the command is given to the main window.
    m_frame->MdiArea()->setActiveSubWindow(first);
    CVornakView* view = first->View();
    // repaint() draws immediately instead of queueing a paint event.
    view->repaint();
    Keep(view, "workshop-plan.png");
    ASSERT_TRUE(m_frame->ExecuteCommand(C::Zoom));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() / 2, view->height() / 2));
    // The command alone does not zoom; the click that follows it brings the view to level 1.
    EXPECT_EQ(view->Geometry().GetLevel(), 1);
    view->repaint();
    Keep(view, "workshop-plan-zoomed.png");
    Keep(m_frame, "workshop-plans.png");

    ASSERT_TRUE(m_frame->ExecuteCommand(C::SaveAllNestingPlans));
    // The frames collected earlier are still open, as saving does not close them; each document
    // must now report no changes.
    for (CChildFrame* frame : frames) EXPECT_FALSE(frame->Document()->HasChanges());
}

// Runs the day once, keeps what the program held in memory, ends it and compares after a second
// start in the same folder.
TEST_F(WorkshopDayTest, FromAnEmptyFolderToSavedPlansAndBackAfterARestart)
{
    // First start: no folder known, the user chooses the empty one.
    m_platform.AnswerFolder(m_dir.Folder());
    ASSERT_TRUE(StartProgram());
    ASSERT_NE(m_frame, nullptr);
    EXPECT_EQ(pDB->m_strPathDb, m_dir.Folder());

    EnterMaterial();
    EnterSheets();
    MakeOrder();
    NestAndView();
    // An assertion that fails in a step leaves only that step. This check stops the test before
    // the lines below use plans or stock that may not exist.
    if (HasFatalFailure()) return;

    // These are copies, taken now because EndProgram destroys both the program and the database.
    const std::vector<std::string> lines = Images(m_korvo->m_orderParts);
    const std::vector<std::string> plans = Images(m_korvo->m_plans);
    const int sheetsLeft = pDB->m_arSheet[0].m_nAmount;
    EndProgram();
    // Both marks are read while no program is running: a regular end leaves the order closed and
    // no longer opened.
    EXPECT_EQ(HeaderOf("Kitchen-01").m_wClosed, 1);
    EXPECT_EQ(HeaderOf("Kitchen-01").m_wOpened, 0);

    // Second start on the same folder: the same order, plans and stock.
    ASSERT_TRUE(StartProgram());
    // No folder answer was prepared for this start, so the program has to remember the folder
    // chosen at the first one.
    EXPECT_TRUE(m_platform.Shown().empty() || m_platform.AllExpectedShown());
    EXPECT_EQ(m_korvo->m_strOrderName, "Kitchen-01");
    EXPECT_EQ(m_frame->windowTitle(), "Korvo Q-Plan [Order - Kitchen-01]");
    // Comparing the stored images covers each field that goes into them, not just the few checked
    // one by one in MakeOrder.
    EXPECT_EQ(Images(m_korvo->m_orderParts), lines);
    EXPECT_EQ(Images(m_korvo->m_plans), plans);
    ASSERT_EQ(pDB->m_arSheet.size(), 1u);
    EXPECT_EQ(pDB->m_arSheet[0].m_nAmount, sheetsLeft);
    ASSERT_EQ(pDB->m_arMaterial.size(), 1u);
    EXPECT_EQ(pDB->m_arMaterial[0].m_strName, "Chipboard 16");
    EXPECT_FLOAT_EQ(pDB->m_arMaterial[0].m_fWidCut, 4);
    EXPECT_TRUE(m_korvo->IsCommandEnabled(C::OpenNestingPlan));
    // Ended here as a user would, which leaves nothing for TearDown to end.
    EndProgram();
}
