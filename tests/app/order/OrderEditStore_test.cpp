// The Edit Order command's storing after OK and the New Order command's
// switch, on a database folder of their own.
#include <gtest/gtest.h>

#include "CNewOrderSwitch.h"
#include "COrderEditStore.h"
#include "CScriptedPlatform.h"
#include "OrderEditTestSupport.h"
#include "TempDir.h"
#include "RcrStringIds.h"

namespace {

// Runs order storing and order switching against a real database in a temporary folder. The
// constructor points the database path at that folder before opening it and fills the catalogue,
// and StoreOrder writes an order with its plans for a test to start from. One test deletes a line
// through the editor's model, stores the result and reads it back; the other takes the application
// through opening, deleting and starting orders.
class OrderStore : public ::testing::Test {
protected:
    OrderStore()
    {
        platform.SetSetting("Settings", "PathDataBase", dir.Folder());
        EXPECT_TRUE(db.IsAccess());
        SetUpOrderCatalogue();
    }

    // Stores an order with its plans and makes it current.
    void StoreOrder(const std::string& name, const std::vector<COrder>& lines, const std::vector<CCart>& plans)
    {
        CInfo header;
        header.m_nAmount = 1;
        header.m_nAmCart = static_cast<int32_t>(plans.size());
        ASSERT_EQ(db.WriteOrderData(name, "info", header, {}, lines, CDataBase::kModeOrder), 1);
        // WriteCart takes no order name, so the order has to be made current before its plans are
        // written.
        db.SetCurrentOrderStatus(name, "info");
        ASSERT_EQ(db.WriteCart(plans), 1);
    }

    CScriptedPlatform platform;
    TempDir dir;
    CDataBase db;
};

TEST_F(OrderStore, DeletedLinesAndRenumberedPlansAgreeAfterAReload)
{
    const std::string loose = "- not in article -";
    COrderEditVectors host;
    host.m_orderParts = {Line(loose, "1"), Line(loose, "2"), Line(loose, "3"), Line(loose, "4")};
    host.m_plans = {PlanOf({2, 3}), PlanOf({3})};
    StoreOrder("Shop", host.m_orderParts, host.m_plans);

    COrderEditModel model(host);
    model.m_nOrderAmount = 1;
    model.Begin();
    platform.ExpectMessage(StrId::MsgDeletePart, IDYES);
    ASSERT_TRUE(model.DeleteLines({0}).changed);
    CInfo header = db.m_infoOrder;
    std::vector<CManufactured> articles;
    ASSERT_EQ(StoreOrderEdit(model, "Shop", "info", header, articles), 1);

    ASSERT_TRUE(db.ReadOrderData("Shop", CDataBase::kModeOrder));
    std::vector<COrder> lines;
    db.GetOrderData(lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].m_szNumber, "2");
    std::vector<CCart> plans;
    db.ReadCart(plans);
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(PlanRefs(plans[0]), (std::vector<int>{1, 2}));
    EXPECT_EQ(PlanRefs(plans[1]), (std::vector<int>{2}));
    // The parts on the plans still come from lines "3" and "4".
    EXPECT_EQ(lines[static_cast<size_t>(plans[0].m_dtl[0].m_nId)].m_szNumber, "3");
    EXPECT_EQ(lines[static_cast<size_t>(plans[1].m_dtl[0].m_nId)].m_szNumber, "4");
}

TEST_F(OrderStore, NewOrderSwitchLoadsAListedOrderDeletesMarkedOnesAndStartsANewOne)
{
    StoreOrder("Old", {Line("- not in article -", "1")}, {});
    StoreOrder("Shop", {Line("- not in article -", "1"), Line("- not in article -", "2")}, {PlanOf({1})});
    db.SetCurrentOrderStatus("Old", "info");
    db.SetCurrentOrderStatus(0);
    CVornakApp app;
    app.m_strOrderName = "Old";
    ASSERT_TRUE(app.ReadCurrentOrder());

    CNewOrderModel choice;
    choice.m_strName = "Shop";
    choice.m_strInfo = "new text";
    CNewOrderSwitch change(app);
    // The name belongs to a stored order, so it is opened with its two lines and one plan, while
    // the text from the choice replaces the stored "info".
    EXPECT_EQ(change.Apply(choice), NewOrderResult::Opened);
    EXPECT_EQ(app.m_strOrderName, "Shop");
    EXPECT_EQ(app.m_strOrderInfo, "new text");
    EXPECT_EQ(app.m_orderParts.size(), 2u);
    EXPECT_EQ(app.m_plans.size(), 1u);
    EXPECT_TRUE(app.IsOrderMarkedOpened());
    EXPECT_EQ(db.m_strOrderName, "Shop");
    // The previous order was marked closed in its file.
    ASSERT_TRUE(db.ReadOrderData("Old", CDataBase::kModeOrder));
    EXPECT_EQ(db.m_infoRead.m_wClosed, 1);

    choice.m_strName = "Fresh";
    choice.m_strInfo = "";
    choice.m_arDelete = {"Old"};
    // No order is stored as "Fresh", so an empty one starts, and the lines and plan of "Shop" must
    // not carry over.
    EXPECT_EQ(change.Apply(choice), NewOrderResult::NewOrder);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Old.kvr"));
    EXPECT_EQ(app.m_strOrderName, "Fresh");
    EXPECT_TRUE(app.m_orderParts.empty());
    EXPECT_TRUE(app.m_plans.empty());

    // This name selects the state without an order, in the application and the database alike.
    choice.m_strName = "No order";
    choice.m_arDelete.clear();
    EXPECT_EQ(change.Apply(choice), NewOrderResult::NoOrder);
    EXPECT_EQ(app.m_strOrderName, "No order");
    EXPECT_EQ(db.m_strOrderName, "No order");
}

}  // namespace
