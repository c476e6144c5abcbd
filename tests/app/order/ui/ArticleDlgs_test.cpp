// The article dialogs on the offscreen platform: a saved article is added to
// an order through the article list, the name dialog and both wizard steps,
// and the stored order file holds it; Cancel in the wizard leaves the order
// as it was; the add-part dialog keeps refusing until the number is free;
// both part editors select the field they refuse.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "CAddArticleProc.h"
#include "CAddArticleStep1Dlg.h"
#include "CAddArticleStep2Dlg.h"
#include <QListWidget>
#include "CAddPartDlg.h"
#include "CArticleEditDlg.h"
#include "CArticleListDlg.h"
#include "CEnterNameDlg.h"
#include "CCheckTreeCtrl.h"
#include "CDataBase.h"
#include "CEdgesOfPartsDlg.h"
#include <QComboBox>
#include "CListCtrlSort.h"
#include "COrderEditDlg.h"
#include "COrderEditStore.h"
#include "CScriptedPlatform.h"
#include "CVornakApp.h"
#include "ModalDriver.h"
#include "TempDir.h"
#include "RcrStringIds.h"

namespace {

// Runs the article dialogs as a user would and checks what reaches the models, the order's lines
// and the stored files. DoModal blocks, so each test first makes a ModalDriver whose callback
// finds the widgets by object name and presses the buttons; where one dialog leads to another, the
// callback prepares the next driver before its click. Messages are announced to the scripted
// platform before the click that brings them up. Materials and edging are compared by their index
// in the fixture's catalogue.
const std::string kLoose = "- not in article -";

// Uses EXPECT_NE because the ASSERT macros return without a value and so cannot stand in a
// function that returns a pointer. The object name in the message tells which widget was not
// found.
template <typename W>
W* Child(QWidget* dialog, const char* name)
{
    auto* w = dialog->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Clicks the real button, so the dialog's own checks run and may keep it open. Dialogs with their
// own buttons, such as btnNext in the wizard, are clicked by name instead.
void PressOk(QWidget* dialog)
{
    Child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// The lines differ only in article and number. The quantity 2 is the base of the required
// quantities checked later, and no side is edged until a test sets it.
COrder Part(const std::string& article, const std::string& number)
{
    COrder line;
    line.m_szManufactured = article;
    line.m_szNumber = number;
    line.m_fLength = 700;
    line.m_fWidth = 300;
    line.m_fThick = 18;
    line.m_nAmount = 2;
    return line;
}

class ArticleDlgTest : public ::testing::Test {
protected:
    // Uses EXPECT only, as the ASSERT macros cannot be used in a constructor. It leaves an article
    // "Desk" and an order "Shop" that already has an article of that name, so adding the one to
    // the other has to settle a name clash.
    ArticleDlgTest()
    {
        platform.SetSetting("Settings", "PathDataBase", dir.Folder());
        EXPECT_TRUE(db.IsAccess());
        // The tests compare indexes: Chipboard 0, MDF 1, PVC 0, ABS 1.
        db.m_arMaterial = {CMaterial("Chipboard"), CMaterial("MDF")};
        db.m_arEdge = {CEdge("PVC", 0, 0), CEdge("ABS", 0, 0)};
        db.m_nDigitSize = 1;
        db.m_nDigitThick = 1;
        // The saved article: one line edged with PVC on top.
        COrder top = Part("Desk", "1");
        // -1 stands for no material, which the wizard must then supply.
        top.m_nMaterial = -1;
        // The flag says that the side is edged; the index alone cannot, since 0 is PVC.
        top.m_abEdge[0] = 1;
        top.m_anEdge[0] = 0;
        CInfo header;
        EXPECT_EQ(db.WriteOrderData("Desk", "a desk", header, {}, {top, Part("Desk", "2")}, CDataBase::kModeArticle),
                  1);
        // The order already has an article "Desk".
        CManufactured desk;
        desk.m_szName = "Desk";
        // Three pieces, so that the required quantity of an old line (2 x 3 = 6) differs from that
        // of a line of the newly added article (2).
        desk.m_nAmount = 3;
        host.m_orderParts = {Part(kLoose, "1"), Part("Desk", "1")};
        orderArticles = {desk};
        CInfo order;
        order.m_nAmount = 1;
        EXPECT_EQ(db.WriteOrderData("Shop", "", order, orderArticles, host.m_orderParts, CDataBase::kModeOrder), 1);
        db.SetCurrentOrderStatus("Shop", "");
    }

    // Members are destroyed in reverse order, so the platform and the folder outlive the database
    // that works with them.
    CScriptedPlatform platform;
    TempDir dir;
    CDataBase db;
    CVornakApp app;
    COrderEditVectors host;
    std::vector<CManufactured> orderArticles;
};

// The path is order editor, article list, name dialog, step 1, step 2, then back to the editor.
// The outcome is checked in the file that is read back, not just in the model.
TEST_F(ArticleDlgTest, AddingASavedArticleThroughTheWizardReachesTheOrderFile)
{
    COrderEditDlg dialog(host);
    dialog.m_strOrderName = "Shop";
    dialog.Model().m_nOrderAmount = 1;
    dialog.Model().m_arArticles = orderArticles;
    dialog.m_addArticle = [&] { AddArticleToOrder(app, dialog.Model(), &dialog); };
    // Kept outside the callbacks: a driver made inside one must still exist if its dialog opens
    // after that callback has returned.
    std::unique_ptr<ModalDriver> nameDriver, step1Driver, step2Driver;
    ModalDriver editor([&](QWidget* modal) {
        ModalDriver list([&](QWidget* listDlg) {
            Child<QLineEdit>(listDlg, "editName")->setText("Desk");
            nameDriver = std::make_unique<ModalDriver>([&](QWidget* nameDlg) {
                // "Desk" is taken in the order.
                EXPECT_EQ(Child<QLineEdit>(nameDlg, "editName")->text(), "Desk_1");
                step1Driver = std::make_unique<ModalDriver>([&](QWidget* step1) {
                    // A material that is not in the catalogue keeps step 1 open.
                    Child<QLineEdit>(step1, "editMaterial")->setText("Oak");
                    // Announced before the click, because the message comes up while the click is
                    // being handled.
                    platform.ExpectMessage(StrId::MsgSelectMaterial);
                    Child<QPushButton>(step1, "btnNext")->click();
                    EXPECT_TRUE(step1->isVisible());
                    Child<QLineEdit>(step1, "editMaterial")->setText("MDF");
                    step2Driver = std::make_unique<ModalDriver>([&](QWidget* step2) {
                        auto* edges = Child<CListCtrlSort>(step2, "listEdges");
                        // Only the first line of the saved article is edged, so its two lines give
                        // a single row. A failed ASSERT leaves just this callback, not the test;
                        // the checks after DoModal still run.
                        ASSERT_EQ(edges->GetItemCount(), 1);
                        EXPECT_EQ(edges->GetItemText(0, 0), "PVC");
                        Child<QPushButton>(step2, "btnOk")->click();
                    });
                    Child<QPushButton>(step1, "btnNext")->click();
                });
                PressOk(nameDlg);
            });
            PressOk(listDlg);
        });
        // Returns only when the list and the wizard are finished, which is why a local driver is
        // enough for the list and Done can be checked at once.
        Child<QPushButton>(modal, "btnAddArticle")->click();
        EXPECT_TRUE(list.Done());
        PressOk(modal);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(editor.Done());
    ASSERT_TRUE(step2Driver && step2Driver->Done());

    // The header and the articles are handed over as copies, so the database's header and the
    // fixture's articles are not the objects passed.
    CInfo header = db.m_infoOrder;
    std::vector<CManufactured> articles = orderArticles;
    ASSERT_EQ(StoreOrderEdit(dialog.Model(), "Shop", "", header, articles), 1);
    // GetOrderData gives out what was read last, so the read must come first.
    ASSERT_TRUE(db.ReadOrderData("Shop", CDataBase::kModeOrder));
    std::vector<COrder> lines;
    std::vector<CManufactured> stored;
    db.GetOrderData(lines);
    db.GetOrderData(stored);
    // Two old lines and two from the article; the new ones come at the end, as 2 and 3.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].m_szManufactured, "Desk_1");
    EXPECT_EQ(lines[3].m_szManufactured, "Desk_1");
    // The material chosen in step 1 goes to both lines of the article.
    EXPECT_EQ(lines[2].m_nMaterial, 1);
    EXPECT_EQ(lines[3].m_nMaterial, 1);
    EXPECT_EQ(lines[2].m_anEdge[0], 0);
    // Required quantity: 2 x order 1 x article 1 (the new article, not "Desk").
    EXPECT_EQ(lines[2].m_nAmAll, 2);
    // The old "Desk" line: 2 x order 1 x article 3.
    EXPECT_EQ(lines[1].m_nAmAll, 6);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].m_szName, "Desk_1");
    EXPECT_EQ(stored[1].m_nAmount, 1);
}

TEST_F(ArticleDlgTest, CancelInTheWizardLeavesTheOrderUnchanged)
{
    COrderEditDlg dialog(host);
    dialog.m_strOrderName = "Shop";
    dialog.Model().m_nOrderAmount = 1;
    dialog.Model().m_arArticles = orderArticles;
    dialog.m_addArticle = [&] { AddArticleToOrder(app, dialog.Model(), &dialog); };
    std::unique_ptr<ModalDriver> nameDriver, step1Driver;
    ModalDriver editor([&](QWidget* modal) {
        ModalDriver list([&](QWidget* listDlg) {
            Child<QLineEdit>(listDlg, "editName")->setText("Desk");
            nameDriver = std::make_unique<ModalDriver>([&](QWidget* nameDlg) {
                // A free name replaces the proposed one, so the name dialog passes and the
                // cancelling happens in step 1.
                Child<QLineEdit>(nameDlg, "editName")->setText("Table");
                step1Driver = std::make_unique<ModalDriver>(
                    [&](QWidget* step1) { Child<QPushButton>(step1, "btnCancel")->click(); });
                PressOk(nameDlg);
            });
            PressOk(listDlg);
        });
        Child<QPushButton>(modal, "btnAddArticle")->click();
        // Checked while the editor is still open: the cancelled wizard must leave its working
        // model alone too, not just the lines the editor hands back on OK.
        EXPECT_EQ(dialog.Model().Lines().size(), 2u);
        EXPECT_EQ(dialog.Model().m_arArticles.size(), 1u);
        PressOk(modal);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(step1Driver && step1Driver->Done());
    EXPECT_EQ(host.m_orderParts.size(), 2u);
}

TEST_F(ArticleDlgTest, AddPartRefusesUntilTheNumberIsFreeInTheArticle)
{
    // The loose line with number 3 shows that numbers need to be unique only within one article.
    const std::vector<COrder> order = {Part("Desk", "1"), Part("Desk", "2"), Part(kLoose, "3")};
    std::optional<COrder> made;
    ModalDriver driver([&](QWidget* modal) {
        // The dialog starts with the size of the line it is given, with one decimal as
        // m_nDigitSize is 1.
        EXPECT_EQ(Child<QLineEdit>(modal, "editLength")->text(), "700.0");
        auto* number = Child<QLineEdit>(modal, "editNumber");
        const struct {
            const char* text;
            // The number is missing, already used by another Desk line, or nine characters long.
            int message;
        } refusals[] = {{"", StrId::MsgEmpty}, {"2", StrId::MsgTaken}, {"123456789", StrId::AddPartModelMsgTooLong}};
        for (const auto& r : refusals) {
            number->setText(r.text);
            platform.ExpectMessage(r.message);
            PressOk(modal);
            EXPECT_TRUE(modal->isVisible()) << r.text;
        }
        number->setText("3");  // used only by a loose line
        PressOk(modal);
    });
    // The first argument supplies the article and the starting values, the second the lines whose
    // numbers are taken. The result is empty unless a line was made.
    made = AskNewPartLine(order[0], order);
    ASSERT_TRUE(driver.Done());
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->m_szNumber, "3");
    EXPECT_EQ(made->m_szManufactured, "Desk");
    EXPECT_TRUE(platform.AllExpectedShown());
}

// With false as its second argument RunArticleList edits and stores an article; with true, as in
// the next test, it picks one for an order.
TEST_F(ArticleDlgTest, ArticlesCommandStoresANewArticleEditedInTheEditor)
{
    std::unique_ptr<ModalDriver> editorDriver;
    ModalDriver list([&](QWidget* listDlg) {
        // The surrounding spaces must go: the article is read back below as "Shelf".
        Child<QLineEdit>(listDlg, "editName")->setText(" Shelf ");
        Child<QLineEdit>(listDlg, "editInfo")->setText("wall shelf");
        editorDriver = std::make_unique<ModalDriver>([&](QWidget* editor) {
            auto* parts = Child<CListCtrlSort>(editor, "listParts");
            EXPECT_EQ(parts->GetItemCount(), 0);
            auto set = [&](const char* name, const char* text) { Child<QLineEdit>(editor, name)->setText(text); };
            set("editNumber", "1");
            set("editLength", "800");
            set("editWidth", "250");
            set("editThick", "16");
            set("editQuantity", "2");
            Child<QPushButton>(editor, "btnAdd")->click();
            ASSERT_EQ(parts->GetItemCount(), 1);
            // After adding a part the editor proposes the next number.
            EXPECT_EQ(Child<QLineEdit>(editor, "editNumber")->text(), "2");
            PressOk(editor);
        });
        PressOk(listDlg);
    });
    ASSERT_EQ(RunArticleList(app, false), IDOK);
    ASSERT_TRUE(editorDriver && editorDriver->Done());
    ASSERT_TRUE(db.ReadOrderData("Shelf", CDataBase::kModeArticle));
    // Without an argument GetOrderData returns the information text of what was read.
    EXPECT_EQ(db.GetOrderData(), "wall shelf");
    std::vector<COrder> lines;
    db.GetOrderData(lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].m_szManufactured, "Shelf");
    // No material was entered, which is stored as -1.
    EXPECT_EQ(lines[0].m_nMaterial, -1);
    EXPECT_FLOAT_EQ(lines[0].m_fLength, 800);
}

TEST_F(ArticleDlgTest, ArticleWithoutPartsOrUnreadableIsNotAdded)
{
    CInfo header;
    ASSERT_EQ(db.WriteOrderData("Empty", "", header, {}, {}, CDataBase::kModeArticle), 1);
    // Articles are .kvi files in the database folder, so this one is listed by its name although
    // its content cannot be read.
    WriteFileBytes(dir.Path() / "Broken.kvi", "damaged");
    const struct {
        const char* name;
        int message;
    } cases[] = {{"Empty", StrId::MsgArticleNoParts}, {"Broken", StrId::MsgNotRead}};
    platform.AnswerAnyMessage(IDOK);  // also the unreadable file while listing
    for (const auto& c : cases) {
        // Parts of an earlier choice must be gone after a refusal, or the caller could add them in
        // place of the chosen article.
        app.m_articleParts = {Part("Old", "1")};
        ModalDriver list([&](QWidget* listDlg) {
            Child<QLineEdit>(listDlg, "editName")->setText(c.name);
            // Filling the list has already reported the damaged file. Clearing here leaves only
            // the message that the OK brings.
            platform.ClearShown();
            PressOk(listDlg);
        });
        // OK was pressed, yet the caller gets IDCANCEL because there is nothing to add.
        EXPECT_EQ(RunArticleList(app, true), IDCANCEL) << c.name;
        EXPECT_TRUE(app.m_articleParts.empty()) << c.name;
        EXPECT_EQ(platform.ShownIds(), std::vector<int>{c.message}) << c.name;
    }
    // Nor is a damaged article replaced by an empty one in the editor.
    const std::string before = ReadFileBytes(dir.Path() / "Broken.kvi");
    ModalDriver list([&](QWidget* listDlg) {
        Child<QLineEdit>(listDlg, "editName")->setText("Broken");
        PressOk(listDlg);
    });
    EXPECT_EQ(RunArticleList(app, false), IDCANCEL);
    EXPECT_EQ(ReadFileBytes(dir.Path() / "Broken.kvi"), before);
}

TEST_F(ArticleDlgTest, NameDialogTakesAtMost32Characters)
{
    CEnterNameDlg dialog;
    dialog.m_strName = "Desk_1";
    ModalDriver driver([&](QWidget* modal) {
        auto* edit = Child<QLineEdit>(modal, "editName");
        EXPECT_EQ(edit->text(), "Desk_1");
        // One character over the limit is refused; exactly 32 pass.
        edit->setText(QString(33, 'a'));
        platform.ExpectMessage(StrId::MsgNameTooLong);
        PressOk(modal);
        EXPECT_TRUE(modal->isVisible());
        edit->setText(QString(32, 'a'));
        PressOk(modal);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strName, std::string(32, 'a'));
}

// The dialog changes the given vector in place. The parts it must change start out different, one
// with a bottom edge and one with none, and must end up the same.
TEST_F(ArticleDlgTest, EdgesOfPartsAppliesToEveryTickedPartOfAnArticle)
{
    std::vector<COrder> parts = {Part(kLoose, "1"), Part("Desk", "1"), Part("Desk", "2")};
    parts[1].m_abEdge[1] = 1;
    parts[1].m_anEdge[1] = 0;
    CManufactured desk;
    desk.m_szName = "Desk";
    CEdgesOfPartsDlg dialog(true, {desk}, parts);
    ModalDriver driver([&](QWidget* modal) {
        auto* tree = Child<CCheckTreeCtrl>(modal, "treeParts");
        // The loose lines are node 0 and the Desk is node 1.
        ASSERT_EQ(tree->topLevelItemCount(), 2);
        QTreeWidgetItem* article = tree->topLevelItem(1);
        ASSERT_EQ(article->childCount(), 2);
        // Selecting a part shows its edging.
        tree->setCurrentItem(article->child(0));
        auto* bottom = Child<QComboBox>(modal, "comboEdgeBottom");
        EXPECT_EQ(bottom->currentText(), "PVC");
        // Entry 0 means no edging, so the entries do not match the catalogue indexes; ABS is
        // therefore looked up by its text further down.
        EXPECT_EQ(Child<QComboBox>(modal, "comboEdgeTop")->currentIndex(), 0);

        // A part is selected but none is ticked: only ticks count for Apply.
        platform.ExpectMessage(StrId::MsgTickParts);
        Child<QPushButton>(modal, "btnApply")->click();
        // Ticking the article ticks its parts.
        article->setCheckState(0, Qt::Checked);
        EXPECT_EQ(article->child(1)->checkState(0), Qt::Checked);
        auto* top = Child<QComboBox>(modal, "comboEdgeTop");
        top->setCurrentIndex(top->findText("ABS"));
        bottom->setCurrentIndex(0);
        Child<QPushButton>(modal, "btnApply")->click();
        // Applying clears the ticks, so the next choice of edging needs parts ticked anew.
        EXPECT_EQ(article->checkState(0), Qt::Unchecked);
        Child<QPushButton>(modal, "btnClose")->click();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(driver.Done());
    EXPECT_TRUE(platform.AllExpectedShown());
    for (int i : {1, 2}) {
        // Top is now ABS, index 1, and the old bottom edge is gone because entry 0 was applied as
        // well.
        EXPECT_EQ(parts[static_cast<size_t>(i)].m_abEdge, (std::array<int32_t, 4>{1, 0, 0, 0})) << i;
        EXPECT_EQ(parts[static_cast<size_t>(i)].m_anEdge[0], 1) << i;
    }
    // The loose part was not ticked.
    EXPECT_EQ(parts[0].m_abEdge, (std::array<int32_t, 4>{0, 0, 0, 0}));
}

TEST_F(ArticleDlgTest, BackFromStep2KeepsTheMaterialAndTheChosenReplacement)
{
    CAddArticleModel model({[] {
        COrder line = Part("Desk", "1");
        line.m_abEdge[2] = 1;
        line.m_anEdge[2] = 0;
        return line;
    }()});
    // Both steps work on the same model, and that is what carries the choices from one to the
    // other. The dialog objects are shown twice, so each must load its fields from the model
    // again.
    CAddArticleStep1Dlg step1(model);
    CAddArticleStep2Dlg step2(model);
    // 0 types the material; 1 only checks that it is still there.
    int pass = 0;
    std::unique_ptr<ModalDriver> popup;
    auto runStep1 = [&] {
        ModalDriver d([&](QWidget* modal) {
            auto* edit = Child<QLineEdit>(modal, "editMaterial");
            if (pass == 0) edit->setText("Chipboard");
            EXPECT_EQ(edit->text(), "Chipboard");
            Child<QPushButton>(modal, "btnNext")->click();
        });
        EXPECT_EQ(step1.DoModal(), IDOK);
    };
    runStep1();
    ModalDriver first([&](QWidget* modal) {
        auto* list = Child<CListCtrlSort>(modal, "listEdges");
        // Column 1 holds the replacement, which starts as the edging itself.
        EXPECT_EQ(list->GetItemText(0, 1), "PVC");
        // Made before the Change click, as that click returns only after the chooser has closed.
        popup = std::make_unique<ModalDriver>([&](QWidget* chooser) {
            auto* entries = Child<QListWidget>(chooser, "listEdges");
            const QList<QListWidgetItem*> abs = entries->findItems("ABS", Qt::MatchExactly);
            ASSERT_EQ(abs.size(), 1);
            // One click picks the entry.
            QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualItemRect(abs[0]).center());
        });
        Child<QPushButton>(modal, "btnChange")->click();
        EXPECT_EQ(list->GetItemText(0, 1), "ABS");
        Child<QPushButton>(modal, "btnBack")->click();
    });
    // Back has its own result, so the caller can tell it from OK and from Cancel and show step 1
    // again.
    EXPECT_EQ(step2.DoModal(), CAddArticleStep2Dlg::kBack);
    ASSERT_TRUE(popup && popup->Done());
    pass = 1;
    runStep1();
    ModalDriver second([&](QWidget* modal) {
        EXPECT_EQ(Child<CListCtrlSort>(modal, "listEdges")->GetItemText(0, 1), "ABS");
        Child<QPushButton>(modal, "btnOk")->click();
    });
    EXPECT_EQ(step2.DoModal(), IDOK);
    const std::vector<COrder> lines = model.LinesForOrder();
    // Chipboard has index 0; the edging of side 2 went from PVC (0) to ABS (1).
    EXPECT_EQ(lines[0].m_nMaterial, 0);
    EXPECT_EQ(lines[0].m_anEdge[2], 1);
}

// Both part editors focus a field they refuse with its text selected, so the
// user types the value again at once.
TEST_F(ArticleDlgTest, BothEditorsSelectTheFieldTheyRefuse)
{
    const struct {
        const char* field;
        const char* text;
        int message;
    } refusals[] = {{"editNumber", "", StrId::MsgEnterNumber},
                    {"editLength", "0", StrId::MsgBadLength},
                    {"editThick", "61", StrId::MsgBadThickness},
                    {"editQuantity", "0", StrId::MsgBadQuantity}};
    auto refuseEach = [&](QWidget* modal) {
        // All fields are made valid again before each round. Otherwise the bad value of the round
        // before would still be there and could be the one reported.
        for (const auto& r : refusals) {
            const std::pair<const char*, const char*> valid[] = {{"editNumber", "5"},
                                                                 {"editLength", "700"},
                                                                 {"editWidth", "300"},
                                                                 {"editThick", "18"},
                                                                 {"editQuantity", "2"}};
            for (const auto& [name, text] : valid) Child<QLineEdit>(modal, name)->setText(text);
            auto* edit = Child<QLineEdit>(modal, r.field);
            edit->setText(r.text);
            // The focus is moved away first, so finding it in the field afterwards proves that the
            // refusal put it there.
            Child<QPushButton>(modal, "btnNameCatalogue")->setFocus();
            platform.ExpectMessage(r.message);
            Child<QPushButton>(modal, "btnAdd")->click();
            // Checked in each round, so a message that did not come is blamed on the right field.
            EXPECT_TRUE(platform.AllExpectedShown()) << r.field;
            EXPECT_EQ(QApplication::focusWidget(), edit) << r.field;
            EXPECT_EQ(edit->selectedText(), edit->text()) << r.field;
        }
        Child<QDialogButtonBox>(modal, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    };
    {
        // Each editor has its own block and is destroyed before the next one opens. The same
        // callback serves both because their fields have the same object names.
        CArticleEditDlg article("Desk", {Part("Desk", "1")});
        ModalDriver driver(refuseEach);
        EXPECT_EQ(article.DoModal(), IDCANCEL);
        EXPECT_TRUE(driver.Done());
        // Still the one line it began with: a refused part is not added.
        EXPECT_EQ(article.Model().m_lines.size(), 1u);
    }
    {
        COrderEditDlg order(host);
        order.Model().m_nOrderAmount = 1;
        ModalDriver driver(refuseEach);
        EXPECT_EQ(order.DoModal(), IDCANCEL);
        EXPECT_TRUE(driver.Done());
        EXPECT_EQ(host.m_orderParts.size(), 2u);
    }
}

}  // namespace
