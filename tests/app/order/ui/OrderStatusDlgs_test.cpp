// The status of order, materials available and analysis dialogs on the
// offscreen platform: each opens from its function, shows its model and
// closes.
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "CAnalysisDlg.h"
#include "CListCtrlSort.h"
#include "CMaterialsAvailableDlg.h"
#include "CStatusOrderDlg.h"
#include "CVornakApp.h"
#include "ModalDriver.h"
#include "../OrderStatusTestSupport.h"
#include "RcrStringIds.h"

namespace {

// Opens the status, materials and analysis dialogs through ShowOrderStatus, ShowMaterialsAvailable
// and ShowAnalysis and checks what their controls show. The order lives in app and the stock in
// base.db, so a test fills these two before it calls the function. The function blocks until the
// dialog closes; meanwhile the ModalDriver lambda made beforehand reads the controls, clicks and
// ends the dialog. Expected messages are queued in base.platform ahead of the action that shows
// them.
template <typename W>
W* Child(QWidget* dialog, const char* name)
{
    auto* w = dialog->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Ends the modal loop, which lets the Show function under test return. The print-all test does
// without it, since its button closes the dialog.
void Close(QWidget* modal) { Child<QDialogButtonBox>(modal, "buttonBox")->button(QDialogButtonBox::Close)->click(); }

// The total m_nAmAll equals the quantity because order and article are both made once here. The
// nested number follows as quantity minus remain: 2 and 0 is a fully nested line, 1 and 1 one with
// nothing nested.
COrder Line(const std::string& article, const std::string& number, int quantity, int remain)
{
    COrder line;
    line.m_szManufactured = article;
    line.m_szNumber = number;
    line.m_szName = "Side";
    line.m_fLength = 600;
    line.m_fWidth = 300;
    line.m_fThick = 16;
    line.m_nAmount = static_cast<int16_t>(quantity);
    line.m_nAmAll = quantity;
    line.m_nAmRemain = remain;
    return line;
}

class OrderStatusDlgs : public ::testing::Test {
protected:
    void SetUp() override
    {
        base.db.m_arMaterial = {CMaterial("Chipboard"), CMaterial("MDF")};
        // One line fully nested and outside any article, one in "Table" not nested at all, so a
        // filter on nested parts keeps exactly one of them.
        app.m_orderParts = {Line("- not in article -", "1", 2, 0), Line("Table", "1", 1, 1)};
        app.m_articles.resize(1);
        app.m_articles[0].m_szName = "Table";
        app.m_articles[0].m_nAmount = 1;
        app.m_orderInfo.m_nAmount = 1;
    }

    // Declared before app, so the database exists before the application object is built and
    // outlives it.
    OrderStatusDatabase base;
    CVornakApp app;
};

TEST_F(OrderStatusDlgs, StatusShowsTheTreeFiltersItAndOpensTheAdvancedView)
{
    CCart plan;
    plan.m_nAmount = 2;
    plan.m_fLength = 2800;
    plan.m_fWidth = 2070;
    plan.m_fThick = 16;
    app.m_plans = {plan};
    // Routes run parallel to the plans; the one plan gets an empty route, which makes the cut
    // length zero further down.
    app.m_routes.assign(1, {});
    bool advanced = false;
    ModalDriver driver([&](QWidget* modal) {
        auto* tree = Child<QTreeWidget>(modal, "tree");
        ASSERT_EQ(tree->topLevelItemCount(), 2);
        EXPECT_EQ(tree->topLevelItem(1)->text(0), "Table");
        ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
        // Copies are counted, not lines: 2 loose parts and 1 of the table.
        EXPECT_EQ(Child<QLineEdit>(modal, "editPartCount")->text(), "3");
        // Here the plans themselves are counted, so the quantity 2 of the single plan does not
        // show.
        EXPECT_EQ(Child<QLineEdit>(modal, "editPlanCount")->text(), "1");
        EXPECT_EQ(Child<QLabel>(modal, "labelThick")->text(), "Thickness, mm");
        // A part node shows its line; an article node leaves the fields.
        tree->setCurrentItem(tree->topLevelItem(1)->child(0));
        EXPECT_EQ(Child<QLineEdit>(modal, "editNotNested")->text(), "1");
        EXPECT_EQ(Child<QLineEdit>(modal, "editThick")->text(), "16.0");
        tree->setCurrentItem(tree->topLevelItem(0));
        // The loose line has 0 left to nest, so a 1 proves that the fields still hold the table's
        // part.
        EXPECT_EQ(Child<QLineEdit>(modal, "editNotNested")->text(), "1");
        // Expanded nodes stay so through a filter change.
        tree->topLevelItem(1)->setExpanded(true);
        Child<QComboBox>(modal, "comboShow")->setCurrentIndex(CStatusOrderModel::kShowNested);
        // Article nodes stay in the tree even when the filter leaves them without parts, as
        // "Table" is now.
        ASSERT_EQ(tree->topLevelItemCount(), 2);
        EXPECT_EQ(tree->topLevelItem(0)->childCount(), 1);
        EXPECT_EQ(tree->topLevelItem(1)->childCount(), 0);
        EXPECT_TRUE(tree->topLevelItem(1)->isExpanded());
        // The fields have moved on to the loose line, the one part left in the tree; the table's
        // part had quantity 1.
        EXPECT_EQ(Child<QLineEdit>(modal, "editQuantity")->text(), "2");

        // A second driver for the dialog within the dialog. It must exist before the click on
        // Advanced, which does not return until the inner dialog is closed.
        ModalDriver adv([&](QWidget* inner) {
            auto* sheets = Child<CListCtrlSort>(inner, "listSheets");
            ASSERT_EQ(sheets->GetItemCount(), 1);
            EXPECT_EQ(sheets->GetItemText(0, 0), " 2800 x  2070 x 16.0 mm, Chipboard");
            // The quantity of the plan, that is, two sheets of this size.
            EXPECT_EQ(sheets->GetItemText(0, 1), "2");
            EXPECT_EQ(Child<CListCtrlSort>(inner, "listEdging")->GetItemCount(), 0);
            EXPECT_EQ(Child<QLineEdit>(inner, "editCutLength")->text(), "      0.00");
            EXPECT_EQ(Child<QLabel>(inner, "labelCutUnit")->text(), "m");
            // Set after the last inner check: a failed ASSERT leaves only the lambda it stands in,
            // and the flag would then stay false.
            advanced = true;
            Close(inner);
        });
        Child<QPushButton>(modal, "btnAdvanced")->click();
        EXPECT_TRUE(adv.Done());
        Close(modal);
    });
    ShowOrderStatus(app);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(advanced);
}

TEST_F(OrderStatusDlgs, MaterialsAvailableListsStockAndSwitchesMaterial)
{
    // The last two arguments are the material index and the amount: two sheets of "MDF". The rests
    // below belong to "Chipboard", so each material has one kind of stock.
    base.db.m_arSheet = {CSheet(2800, 2070, 16, 0, 1, 2)};
    base.db.m_arWaste = {OrderStatusDatabase::Rest(3, 1000, 500, 0), OrderStatusDatabase::Rest(4, 900, 500, 0)};
    // A marker value; it must survive, since closing the dialog chooses nothing and leaves the
    // caller's vector alone.
    std::vector<int> chosen = {99};
    ModalDriver driver([&](QWidget* modal) {
        auto* materials = Child<QListWidget>(modal, "listMaterial");
        ASSERT_EQ(materials->count(), 2);
        EXPECT_EQ(materials->item(0)->text(), "Chipboard");
        auto* list = Child<CListCtrlSort>(modal, "list");
        ASSERT_EQ(list->GetItemCount(), 2);
        EXPECT_EQ(list->GetItemText(0, 0), "Rest    3");
        EXPECT_EQ(Child<QLineEdit>(modal, "editRestCount")->text(), "2");
        // 1000 x 500 and 900 x 500 mm give 0.50 + 0.45 sq.m.
        EXPECT_EQ(Child<QLineEdit>(modal, "editRestArea")->text(), "0.95");
        // Changing the row refills the same list and the totals, so the rests must disappear from
        // both.
        materials->setCurrentRow(1);
        ASSERT_EQ(list->GetItemCount(), 1);
        EXPECT_EQ(list->GetItemText(0, 0), "Sheet");
        EXPECT_EQ(list->GetItemText(0, 2), "2");
        EXPECT_EQ(Child<QLineEdit>(modal, "editSheetCount")->text(), "2");
        EXPECT_EQ(Child<QLineEdit>(modal, "editRestCount")->text(), "0");
        Close(modal);
    });
    EXPECT_FALSE(ShowMaterialsAvailable(app, nullptr, &chosen));
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(chosen, std::vector<int>{99});  // closed: nothing chosen
    EXPECT_TRUE(base.platform.Shown().empty());
}

TEST_F(OrderStatusDlgs, MaterialsAvailablePrintAllLeavesTheMaterialsForTheReport)
{
    base.db.m_arSheet = {CSheet(2800, 2070, 16, 0, 1, 2)};
    base.db.m_arWaste = {OrderStatusDatabase::Rest(3, 1000, 500, 0)};
    ModalDriver driver([&](QWidget* modal) {
        auto* all = Child<QPushButton>(modal, "btnPrintAll");
        ASSERT_TRUE(all->isEnabled());
        // The click both chooses and closes; the function then returns true and the caller prints.
        all->click();
    });
    std::vector<int> chosen;
    EXPECT_TRUE(ShowMaterialsAvailable(app, nullptr, &chosen));
    EXPECT_TRUE(driver.Done());
    // One material with a rest and one with a sheet: both have stock, so both are handed over.
    EXPECT_EQ(chosen.size(), 2u);
}

TEST_F(OrderStatusDlgs, MaterialsAvailableWithoutStockSaysSoAndOffersNoPrinting)
{
    // The only rest is reserved for an order, so it does not count as available and the dialog
    // finds nothing to list.
    base.db.m_arWaste = {OrderStatusDatabase::Rest(3, 1000, 500, 0, "Reserved")};
    base.platform.ExpectMessage(CMaterialsAvailableModel::kMsgNoData);
    ModalDriver driver([&](QWidget* modal) {
        // Lets pending events run first, so that a message the dialog puts off until it is open
        // has been shown before the check.
        QCoreApplication::processEvents();
        EXPECT_TRUE(base.platform.AllExpectedShown());
        EXPECT_FALSE(Child<QPushButton>(modal, "btnPrint")->isEnabled());
        EXPECT_FALSE(Child<QPushButton>(modal, "btnPrintAll")->isEnabled());
        EXPECT_EQ(Child<QListWidget>(modal, "listMaterial")->count(), 0);
        Close(modal);
    });
    ShowMaterialsAvailable(app);
    EXPECT_TRUE(driver.Done());
    ASSERT_EQ(base.platform.Shown().size(), 1u);
    EXPECT_EQ(base.platform.Shown()[0].caption, "Material");
}

TEST_F(OrderStatusDlgs, AnalysisAddsASizeAndRecommends)
{
    base.db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 1), CSheet(2800, 2070, 18, 0, 1, 1)};
    ModalDriver driver([&](QWidget* modal) {
        auto* sizes = Child<QListWidget>(modal, "listSizes");
        // Two stock sheets but one entry: they differ in thickness and material only, and the list
        // goes by length and width.
        ASSERT_EQ(sizes->count(), 1);
        EXPECT_EQ(Child<QLabel>(modal, "labelLength")->text(), "Length, mm");
        // A negative size is refused with the range message.
        Child<QLineEdit>(modal, "editLength")->setText("-1000");
        Child<QLineEdit>(modal, "editWidth")->setText("500");
        base.platform.ExpectMessage(StrId::MsgBadLength);
        Child<QPushButton>(modal, "btnAdd")->click();
        EXPECT_TRUE(base.platform.AllExpectedShown());
        EXPECT_EQ(sizes->count(), 1);
        // Only the length is corrected; the refused attempt left the width 500 in its field.
        Child<QLineEdit>(modal, "editLength")->setText("1000");
        Child<QPushButton>(modal, "btnAdd")->click();
        ASSERT_EQ(sizes->count(), 2);
        EXPECT_EQ(sizes->item(1)->text(), "    1000 x   500 mm");
        // The accepted value is written back to the field in the padded format of the list.
        EXPECT_EQ(Child<QLineEdit>(modal, "editLength")->text(), " 1000");
        // Nothing ticked.
        base.platform.ExpectMessage(CAnalysisModel::kMsgNoneTicked);
        // Adding a size does not tick it, so with two entries in the list there is still nothing
        // to calculate.
        Child<QPushButton>(modal, "btnCalculate")->click();
        EXPECT_TRUE(base.platform.AllExpectedShown());
        // Parts: 2 x 600 x 300 + 600 x 300 = 0.54 sq.m on 0.5 sq.m sheets:
        // two sheets cover 0.92 / 0.54, so three are bought.
        sizes->item(1)->setCheckState(Qt::Checked);
        Child<QPushButton>(modal, "btnCalculate")->click();
        // The calculation takes the whole order, including the two parts already nested; the one
        // remaining part alone would need just 0.18 sq.m. The unticked 2800 x 2070 size stays out
        // of the result.
        EXPECT_EQ(Child<QPlainTextEdit>(modal, "editResult")->toPlainText(),
                  "For the current set of parts it is recommended to purchase sheets: 3 Dimensions: 1000 x   500 mm");
        Close(modal);
    });
    ShowAnalysis(app);
    EXPECT_TRUE(driver.Done());
}

}  // namespace
