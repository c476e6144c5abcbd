// The plan document's rests reach the database: saving a plan cut from
// several sheets replaces its stored rests, once per sheet, in the rest
// file; other orders' rests stay; reopening collapses the copies.
#include <gtest/gtest.h>

#include "RcrStringIds.h"
#include "CDataBase.h"
#include "CScriptedPlatform.h"
#include "CVornakDocData.h"
#include "CVornakDocDbStore.h"
#include "PlanDocFakes.h"
#include "TempDir.h"

namespace {

// The application object's part of the store, in memory.
class CTestDbStore : public CVornakDocDbStore {
public:
    using CVornakDocDbStore::CVornakDocDbStore;
    std::vector<CCart> plans;
    const CCart* GetPlan(int i) const override { return i < static_cast<int>(plans.size()) ? &plans[i] : nullptr; }
    std::vector<CCut> GetRoute(int) const override { return {}; }
    const COrder* GetOrderLine(int) const override { return nullptr; }
    bool WriteOrder() override { return true; }
    bool WritePlan(int i, const CCart& plan) override
    {
        plans[i] = plan;
        return WritePlanRecord(i, plan);
    }
    void StoreRoute(int, const std::vector<CCut>&) override {}
};

struct PlanDocDb : ::testing::Test {
    CScriptedPlatform platform;
    TempDir folder;
    CDataBase db;
    PlanDocDb()
    {
        db.m_strPathDb = folder.Folder();
        db.m_strOrderName = "Kitchen";
    }
};

} // namespace

TEST_F(PlanDocDb, SavedRestsReachTheRestFileOncePerSheet)
{
    db.m_arWaste.push_back(MakeRest(0, "Kitchen", 0, 0, 100, 100));  // the plan's old rest, number 1
    CSheetWaste other = MakeRest(0, "Hall", 0, 0, 300, 300);
    other.m_nNumber = 2;
    db.m_arWaste.push_back(other);
    ASSERT_EQ(db.WriteWaste(), 1);  // saving changes the rest file as it is
    CTestDbStore store(&db);
    store.plans = {MakePlan(2800, 2070, {MakePart(0, 0, 0, 600, 400)}, 3)};
    {
        CVornakDocData doc(store, 0);
        ASSERT_EQ(doc.m_rests.size(), 1u);
        doc.m_rests = {CCut(2070, 1500, 2000, 2800), CCut(1000, 400, 0, 300)};
        doc.m_bRestsChanged = 1;
        ASSERT_TRUE(doc.SavePlan());
    }
    CDataBase again;
    again.m_strPathDb = folder.Folder();
    again.m_strOrderName = "Kitchen";
    ASSERT_EQ(again.ReadWaste(), 1);
    ASSERT_EQ(again.m_arWaste.size(), 7u);
    std::set<int> numbers;
    for (const CSheetWaste& w : again.m_arWaste) numbers.insert(w.m_nNumber);
    EXPECT_EQ(numbers.size(), 7u);
    EXPECT_FALSE(numbers.count(0));
    EXPECT_EQ(again.m_arWaste[0].m_szOrder, "Hall");

    CVornakDocData reopened(store, 0);
    EXPECT_EQ(reopened.m_rests.size(), 2u);
}

TEST_F(PlanDocDb, AFailedRestWriteKeepsTheFlag)
{
    db.m_strPathDb = (folder.Path() / "missing").string() + "/";
    CTestDbStore store(&db);
    store.plans = {MakePlan(2800, 2070, {}, 1)};
    CVornakDocData doc(store, 0);
    doc.m_rests = {CCut(100, 0, 0, 100)};
    doc.m_bRestsChanged = 1;
    platform.AnswerAnyMessage(IDOK);
    EXPECT_FALSE(doc.SavePlan());
    EXPECT_TRUE(doc.m_bRestsChanged);
    const std::vector<int> ids = platform.ShownIds();
    EXPECT_EQ(ids.back(), StrId::MsgPlanNotSaved);
}
