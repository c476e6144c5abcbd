// The new order dialog on the offscreen platform over a database folder with
// a free order, an order opened on another workstation and an unreadable one.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "CDataBase.h"
#include "CListCtrlSort.h"
#include "CNewOrderDlg.h"
#include "CScriptedPlatform.h"
#include "ModalDriver.h"
#include "TempDir.h"
#include "RcrStringIds.h"

namespace {

// Shows the new order dialog over three order files and checks the list, the selection, deleting
// and the name rules. Fill does the caller's part and loads the order list and the current order
// into the model; the dialog then changes only that model, and the tests read the chosen name, the
// information and the orders marked for deletion from it after DoModal. A ModalDriver made before
// DoModal works the widgets while the dialog is open. Questions are announced to the platform
// together with the answer it is to give.
template <typename W>
W* Child(QWidget* dialog, const char* name)
{
    auto* w = dialog->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Column 1 holds the order name. Rows are looked up by it because their position depends on the
// sorting; -1 means the order is not listed.
int RowOf(CListCtrlSort* list, const QString& name)
{
    for (int row = 0; row < list->GetItemCount(); ++row)
        if (list->GetItemText(row, 1) == name) return row;
    return -1;
}

// The platform and the folder are declared before the database, so they are destroyed after it.
class NewOrderDlgTest : public ::testing::Test {
protected:
    NewOrderDlgTest()
    {
        platform.SetSetting("Settings", "PathDataBase", dir.Folder());
        EXPECT_TRUE(db.IsAccess());
        COrder line;
        line.m_szManufactured = "- not in article -";
        line.m_szNumber = "1";
        line.m_nAmount = 1;
        // The only part is still to be nested, which gives the free order its waiting image.
        line.m_nAmRemain = 1;
        CInfo header;
        header.m_nAmount = 1;
        header.m_tCreate = 1700000000;
        EXPECT_EQ(db.WriteOrderData("Elsewhere", "theirs", header, {}, {line}, CDataBase::kModeOrder), 1);
        // Opened by this workstation, then left without closing: to the list
        // it is an order opened elsewhere.
        db.SetCurrentOrderStatus("Elsewhere", "theirs");
        db.SetCurrentOrderStatus(0);
        // Written and made current last, so "Free" is this workstation's order when the dialog
        // opens.
        EXPECT_EQ(db.WriteOrderData("Free", "mine", header, {}, {line}, CDataBase::kModeOrder), 1);
        db.SetCurrentOrderStatus("Free", "mine");
        // Orders are .kvr files; this one is listed by its file name although it cannot be read.
        WriteFileBytes(dir.Path() / "Broken.kvr", "short");
    }

    void Fill(CNewOrderDlg& dialog)
    {
        CNewOrderModel& m = dialog.m_model;
        // The five vectors are parallel: one index is one order in all of them.
        db.GetOrderList(m.m_arName, m.m_arInfo, m.m_arState, m.m_arRemain, m.m_arDate);
        m.m_strName = "Free";
        m.m_strInfo = "mine";
    }

    CScriptedPlatform platform;
    TempDir dir;
    CDataBase db;
};

TEST_F(NewOrderDlgTest, ListsFreeOpenedElsewhereAndUnreadableOrders)
{
    CNewOrderDlg dialog;
    Fill(dialog);
    ModalDriver driver([this](QWidget* modal) {
        auto* list = Child<CListCtrlSort>(modal, "listOrders");
        ASSERT_EQ(list->GetItemCount(), 3);
        const int free = RowOf(list, "Free");
        const int elsewhere = RowOf(list, "Elsewhere");
        const int broken = RowOf(list, "Broken");
        ASSERT_GE(free, 0);
        ASSERT_GE(elsewhere, 0);
        ASSERT_GE(broken, 0);
        EXPECT_EQ(list->GetItemImage(free, 0), CNewOrderModel::kImageWaiting);
        EXPECT_EQ(list->GetItemText(free, 2), "mine");
        EXPECT_EQ(list->GetItemImage(elsewhere, 0), CNewOrderModel::kImageUnavailable);
        EXPECT_EQ(list->GetItemText(elsewhere, 2), "-- Opened by another user --");
        EXPECT_EQ(list->GetItemImage(broken, 0), CNewOrderModel::kImageUnavailable);
        EXPECT_EQ(list->GetItemText(broken, 2), "-- Access is denied --");
        // The current order's row is selected at start.
        EXPECT_EQ(list->GetCurSel(), free);

        // The unreadable order cannot be chosen from the list.
        list->SetCurSel(-1, false);
        list->SetCurSel(broken, true);
        EXPECT_EQ(Child<QLineEdit>(modal, "editName")->text(), "");
        EXPECT_FALSE(Child<QPushButton>(modal, "btnDelete")->isEnabled());
        // The order opened elsewhere only after the question.
        list->SetCurSel(-1, false);
        // The answer must be prepared before the row is selected, because the question comes up
        // during that call.
        platform.ExpectMessage(StrId::MsgOpenedElsewhere, IDYES);
        list->SetCurSel(elsewhere, true);
        EXPECT_EQ(Child<QLineEdit>(modal, "editName")->text(), "Elsewhere");
        // After Yes the row shows the order's real information in place of the notice.
        EXPECT_EQ(list->GetItemText(elsewhere, 2), "theirs");
        Child<QDialogButtonBox>(modal, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(dialog.m_model.m_strName, "Elsewhere");
    EXPECT_EQ(dialog.m_model.m_strInfo, "theirs");
}

TEST_F(NewOrderDlgTest, DeleteMarksTheSelectedOrdersAndTheLastLeavesNoOrder)
{
    CNewOrderDlg dialog;
    Fill(dialog);
    ModalDriver driver([this](QWidget* modal) {
        auto* list = Child<CListCtrlSort>(modal, "listOrders");
        // By name: Broken, Elsewhere, Free; the last selected row (Free) is
        // the one the fields show, so Delete is enabled.
        emit list->ColumnClicked(1);
        ASSERT_EQ(list->GetItemText(2, 1), "Free");
        list->SetCurSel(-1, true);  // all three rows
        ASSERT_TRUE(Child<QPushButton>(modal, "btnDelete")->isEnabled());
        // First the question about deleting as such, then one more for the order opened elsewhere;
        // the unreadable order brings none of its own.
        platform.ExpectMessage(StrId::MsgDeleteOrders, IDOK);
        platform.ExpectMessage(StrId::MsgOpenedElsewhere, IDYES);  // the order opened elsewhere
        Child<QPushButton>(modal, "btnDelete")->click();
        EXPECT_EQ(list->GetItemCount(), 0);
        // With no row left the name field falls back to this text, and there is nothing to delete.
        EXPECT_EQ(Child<QLineEdit>(modal, "editName")->text(), "No order");
        EXPECT_FALSE(Child<QPushButton>(modal, "btnDelete")->isEnabled());
        Child<QDialogButtonBox>(modal, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_model.m_strName, "No order");
    // The orders are only marked here; removing the files is left to the caller.
    EXPECT_EQ(dialog.m_model.m_arDelete.size(), 3u);
    // The dialog itself deletes nothing.
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Free.kvr"));
}

TEST_F(NewOrderDlgTest, ForbiddenNameKeepsTheDialogOpen)
{
    CNewOrderDlg dialog;
    Fill(dialog);
    ModalDriver driver([this](QWidget* modal) {
        // A refused name keeps the dialog open, so the same OK button can be pressed again. The
        // second name is accepted without its surrounding spaces.
        Child<QLineEdit>(modal, "editName")->setText("a|b");
        platform.ExpectMessage(StrId::MsgForbiddenChars);
        auto* ok = Child<QDialogButtonBox>(modal, "buttonBox")->button(QDialogButtonBox::Ok);
        ok->click();
        EXPECT_TRUE(modal->isVisible());
        Child<QLineEdit>(modal, "editName")->setText("  Hall ");
        ok->click();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_model.m_strName, "Hall");
}

TEST_F(NewOrderDlgTest, OrdersListedByNameAndANewNameStartsWithEmptyInformation)
{
    CNewOrderDlg dialog;
    Fill(dialog);
    // Whatever order the folder lists them in (here by name, descending).
    dialog.m_model.SortOrders(1);
    dialog.m_model.SortOrders(1);
    ASSERT_EQ(dialog.m_model.m_arName.front(), "Free");
    ModalDriver driver([](QWidget* modal) {
        auto* list = Child<CListCtrlSort>(modal, "listOrders");
        ASSERT_EQ(list->GetItemCount(), 3);
        EXPECT_EQ(list->GetItemText(0, 1), "Broken") << "the orders are listed by name";
        EXPECT_EQ(list->GetItemText(1, 1), "Elsewhere");
        EXPECT_EQ(list->GetItemText(2, 1), "Free");
        auto* info = Child<QLineEdit>(modal, "editInfo");
        EXPECT_EQ(info->text(), "mine") << "the chosen order shows its own information";
        auto* name = Child<QLineEdit>(modal, "editName");
        // With the old name selected, the first key replaces it.
        name->selectAll();
        // Typed key by key, because setText does not emit textEdited, the signal Qt keeps for
        // changes made by the user.
        QTest::keyClicks(name, "Hall");
        EXPECT_EQ(info->text(), "") << "a new order does not take the current order's text";
        Child<QDialogButtonBox>(modal, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_model.m_strName, "Hall");
    EXPECT_EQ(dialog.m_model.m_strInfo, "");
}

}  // namespace
