// Add, change, get, find and delete of catalogue and stock entries.
#include "DbTestSupport.h"

namespace {

using CatalogueAccessTest = DbTest;

// Exercises the catalogue and stock arrays of m_db through AddData, ChangeData, GetData,
// GetDataIndex and DeleteData, and checks the files for the calls that write. Entries are found by
// their own key: a name for materials, edgings and parts, a number for rests. DeleteData either
// blanks a slot, so later indexes stay valid and the slot can be filled again, or removes it and
// moves later entries down. Rest builds a stock rest that differs only in number, order and plan,
// the values the rest tests depend on.
CSheetWaste Rest(int number, const std::string& order = "", int plan = -1)
{
    CSheetWaste w;
    w.m_fLength = 500;
    w.m_fWidth = 300;
    w.m_fThick = 16;
    w.m_nAmount = 1;
    w.m_nNumber = number;
    w.m_szOrder = order;
    w.m_nCart = plan;
    return w;
}

TEST_F(CatalogueAccessTest, MaterialOfAKnownNameIsReplacedInPlace)
{
    m_db.AddData(CMaterial("Oak", 1, 0, 0, 0, 0, 4, 0, 0, 2, 1, 0, 0), false);
    m_db.AddData(CMaterial("Pine", 2, 0, 0, 0, 0, 4, 0, 0, 2, 1, 0, 0), false);
    // The name is the key: this Oak has another cost and kerf, yet it overwrites slot 0 and that
    // index is returned.
    EXPECT_EQ(m_db.AddData(CMaterial("Oak", 9, 0, 0, 0, 0, 3, 0, 0, 2, 1, 0, 0), false), 0);
    ASSERT_EQ(m_db.m_arMaterial.size(), 2u);
    EXPECT_EQ(m_db.m_arMaterial[0].m_fCost, 9);
    EXPECT_EQ(m_db.GetDataIndex(CMaterial("oak")), -1) << "names compare with letter case";
}

TEST_F(CatalogueAccessTest, BlankedMaterialIsWrittenAsZerosAndKeepsItsIndex)
{
    m_db.AddData(CMaterial("Oak", 1, 0, 0, 0, 0, 4, 0, 0, 2, 1, 0, 0), false);
    m_db.AddData(CMaterial("Pine", 2, 5, 5, 5, 5, 4, 0, 0, 2, 1, 0, 0), false);
    m_db.AddData(CMaterial("Birch", 3, 0, 0, 0, 0, 4, 0, 0, 2, 1, 0, 0), false);
    // The first flag chooses blanking over removal, the second writes the file at once. The return
    // value is the index that was hit.
    EXPECT_EQ(m_db.DeleteData(CMaterial("Pine"), false, true), 1);
    const std::string file = Read("material.kvf");
    // An 8-byte header is followed by 601 bytes per record, so three records show that the blanked
    // one still takes its place and Birch stays at index 2.
    ASSERT_EQ(file.size(), 8u + 3 * 601);
    EXPECT_EQ(file.substr(8 + 601, 33), std::string(33, '\0')) << "blank name";
    EXPECT_EQ(F32At(file, 8 + 601 + 33), 2.0f) << "a blank material keeps its other values";
    EXPECT_EQ(file.substr(8 + 2 * 601, 5), "Birch");

    m_db.ReadMaterial();
    ASSERT_EQ(m_db.m_arMaterial.size(), 3u);
    // The blank entry survives the reread and is found by its empty name, still at index 1.
    EXPECT_EQ(m_db.GetDataIndex(CMaterial("")), 1);
    EXPECT_EQ(m_db.AddData(CMaterial("Ash", 4, 0, 0, 0, 0, 4, 0, 0, 2, 1, 0, 0), false), 1)
        << "a new material takes the blank index";
    // With the first flag set the entry is taken out: Oak leaves index 0 and Ash moves from 1 to
    // 0. Indexes held elsewhere would shift in the same way.
    EXPECT_EQ(m_db.DeleteData(CMaterial("Oak"), true, false), 0);
    EXPECT_EQ(m_db.m_arMaterial[0].m_strName, "Ash") << "removal moves later entries down";
    EXPECT_EQ(m_db.DeleteData(CMaterial("Teak"), true, false), -1);
}

TEST_F(CatalogueAccessTest, BlankedEdgingGetsTheDefaultAllowance)
{
    m_db.m_fEdgeAllowance = 2.5f;
    CEdge e("PVC", 3, 7);
    // Its own allowance differs from the default of 2.5, so the check below can tell a reset value
    // from a kept one.
    e.m_fAllowance = 1;
    m_db.AddData(e, false);
    EXPECT_EQ(m_db.DeleteData(CEdge("PVC", 0, 0), false, false), 0);
    ASSERT_EQ(m_db.m_arEdge.size(), 1u);
    EXPECT_EQ(m_db.m_arEdge[0].m_strName, "");
    EXPECT_EQ(m_db.m_arEdge[0].m_fCost, 0);
    EXPECT_EQ(m_db.m_arEdge[0].m_fReserved, 0);
    EXPECT_EQ(m_db.m_arEdge[0].m_fAllowance, 2.5f);
}

TEST_F(CatalogueAccessTest, NamesFillBlankSlotsAndAreNotDoubled)
{
    EXPECT_EQ(m_db.AddData(std::string("Side"), false), 0);
    EXPECT_EQ(m_db.AddData(std::string("Door"), false), 1);
    EXPECT_EQ(m_db.AddData(std::string("Side"), true), 0);
    // Two names of 33 bytes each make 66; this file has no header.
    EXPECT_EQ(Read("namedtl.kvf").size(), 66u) << "written also when nothing changed";
    EXPECT_EQ(m_db.DeleteData(std::string("Side"), false, false), 0);
    // Side was blanked at index 0, so Shelf goes there instead of being appended at 2.
    EXPECT_EQ(m_db.AddData(std::string("Shelf"), false), 0);
    EXPECT_EQ(m_db.m_arNameDtl, (std::vector<std::string>{"Shelf", "Door"}));
}

TEST_F(CatalogueAccessTest, SheetQuantitiesAddUpAndABlankSheetFillsAgain)
{
    CSheet s(2800, 2070, 16, 0, 1, 3);
    EXPECT_EQ(m_db.AddData(s, false), 0);
    // Same sheet apart from the quantity: 3 + 2 = 5 in slot 0, with no second entry.
    EXPECT_EQ(m_db.AddData(CSheet(2800, 2070, 16, 0, 1, 2), false), 0);
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 5);
    // A thickness of 18 instead of 16 makes it a different sheet, so it gets index 1.
    EXPECT_EQ(m_db.AddData(CSheet(2800, 2070, 18, 0, 1, 1), false), 1);
    EXPECT_EQ(m_db.DeleteData(s, false, false), 0);
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 0);
    // Blanking left a quantity of 0, so the 5 added here gives 5 and not 5 on top of the old
    // stock.
    EXPECT_EQ(m_db.AddData(CSheet(2800, 2070, 16, 0, 1, 5), false), 0);
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 5);
}

TEST_F(CatalogueAccessTest, RestNumbersFillTheFirstGap)
{
    for (int n : {1, 2, 4}) {
        CSheetWaste w = Rest(n);
        m_db.AddData(w, false);
    }
    // Number 0 asks for a free one. With 1, 2 and 4 taken the first gap is 3, and it is written
    // back into the argument.
    CSheetWaste probe = Rest(0);
    EXPECT_EQ(m_db.AddData(probe, false), 3);
    EXPECT_EQ(probe.m_nNumber, 3);
    EXPECT_EQ(m_db.m_arWaste.size(), 3u) << "without the flag only a number is drawn";

    // The probe was not stored, so 3 is still free and is drawn a second time.
    CSheetWaste added = Rest(0);
    EXPECT_EQ(m_db.AddData(added, true), 3);
    EXPECT_EQ(added.m_nNumber, 3);
    ASSERT_EQ(m_db.m_arWaste.size(), 4u);
    EXPECT_FALSE(std::filesystem::exists(File("waste.kvf"))) << "the caller writes the file";

    // Here the return value is the index, not the number: rest 2 sits at index 1.
    EXPECT_EQ(m_db.DeleteData(Rest(2), true, false), 1);
    EXPECT_EQ(m_db.DeleteData(Rest(1), false, false), 0) << "blanked: number 0";
    // A negative number asks for a free one just as 0 does.
    CSheetWaste next = Rest(-5);
    m_db.AddData(next, true);
    EXPECT_EQ(next.m_nNumber, 1) << "numbers 1 and 2 are free again";
    CSheetWaste after = Rest(0);
    m_db.AddData(after, true);
    EXPECT_EQ(after.m_nNumber, 2);
}

TEST_F(CatalogueAccessTest, RestOfAKnownNumberIsReplaced)
{
    CSheetWaste a = Rest(5);
    m_db.AddData(a, false);
    CSheetWaste b = Rest(5, "Kitchen");
    // For a number already in stock the flag does write the file, unlike the drawn numbers above,
    // where the caller has to.
    EXPECT_EQ(m_db.AddData(b, true), 0);
    ASSERT_EQ(m_db.m_arWaste.size(), 1u);
    EXPECT_EQ(m_db.m_arWaste[0].m_szOrder, "Kitchen");
    EXPECT_EQ(Read("waste.kvf").size(), 8u + 112);
}

TEST_F(CatalogueAccessTest, IndexOutOfRangeChangesNothing)
{
    m_db.AddData(CMaterial("Oak", 1, 0, 0, 0, 0, 4, 0, 0, 2, 1, 0, 0), false);
    CSheetWaste w = Rest(1);
    m_db.AddData(w, false);
    // One entry is stored, so -1 and 1 are the nearest indexes outside the range on either side.
    for (int i : {-1, 1}) {
        EXPECT_EQ(m_db.ChangeData(CMaterial("X"), i, true), -1);
        EXPECT_EQ(m_db.ChangeData(Rest(9), i, true), -1);
        CMaterial m;
        EXPECT_FALSE(m_db.GetData(i, &m));
        std::string name = "kept";
        EXPECT_FALSE(m_db.GetData(i, name));
        EXPECT_EQ(name, "kept");
        // The cast picks the sheet overload; a bare nullptr would fit several pointer types.
        EXPECT_FALSE(m_db.GetData(i, static_cast<CSheet*>(nullptr)));
    }
    // The refused changes above asked for a write, and still no file appeared.
    EXPECT_FALSE(std::filesystem::exists(File("material.kvf")));
    // Success is reported as 1, not as the index, which is 0 here.
    EXPECT_EQ(m_db.ChangeData(CMaterial("X"), 0, false), 1);
    CMaterial got;
    EXPECT_TRUE(m_db.GetData(0, &got));
    EXPECT_EQ(got.m_strName, "X");
}

TEST_F(CatalogueAccessTest, RestsOfTheCurrentOrderByPlan)
{
    m_db.m_strOrderName = "Kitchen";
    int n = 1;
    for (auto [order, plan] : std::vector<std::pair<std::string, int>>{
             {"Kitchen", 1}, {"Kitchen", 3}, {"Other", 3}, {"Kitchen", 4}, {"Kitchen", 3}}) {
        CSheetWaste w = Rest(n++, order, plan);
        m_db.AddData(w, false);
    }
    std::vector<CSheetWaste> list;
    // Order and plan must both match: numbers 2 and 5 qualify, while number 3 has plan 3 but
    // belongs to another order.
    EXPECT_TRUE(m_db.GetWasteList(3, list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].m_nNumber, 2);
    EXPECT_EQ(list[1].m_nNumber, 5);
    // A search without a hit also empties the list, so results of the call before do not linger.
    EXPECT_FALSE(m_db.GetWasteList(2, list));
    EXPECT_TRUE(list.empty());
    // Without a plan number the whole current order is listed, four of the five rests.
    EXPECT_TRUE(m_db.GetWasteList(list));
    EXPECT_EQ(list.size(), 4u);

    // Plans above the deleted one move down by one within the current order: 3 becomes 2 and 4
    // becomes 3, while plan 1 stays.
    m_db.MoveIndexCartInWaste(2);  // plan 2 was deleted
    std::vector<int> plans;
    for (const CSheetWaste& w : m_db.m_arWaste) plans.push_back(w.m_nCart);
    EXPECT_EQ(plans, (std::vector<int>{1, 2, 3, 3, 2})) << "other orders keep their plan numbers";
}

}  // namespace
