// The Rests dialog without its window: reserved rests hidden, producing
// orders shown, rest numbers drawn for Add and Paste, sorting, deleting by
// number, and EditWaste's commit or roll-back.
#include "CEditDialogHooks.h"
#include "CWasteModel.h"
#include "DbTestSupport.h"

namespace {

// Drives CWasteModel over three rests built by Rest, which differ in number, length, material and
// orders but share width, thickness and amount. A rest is identified by its number, which stays
// with it through sorting and changing and decides which record a row deletes. Rest 4 is reserved,
// so it takes up a number and a place in the stock but has no row in the list. Most checks
// therefore compare the listed rows with Numbers(), which reads the whole stock.
CSheetWaste Rest(int number, float length, int material, const char* order = "", const char* orderUse = "")
{
    CSheetWaste w;
    w.m_fLength = length;
    w.m_fWidth = 400;
    w.m_fThick = 16;
    w.m_nMaterial = material;
    w.m_nAmount = 1;
    w.m_nNumber = number;
    w.m_szOrder = order;
    w.m_szOrderUse = orderUse;
    return w;
}

class WasteModelTest : public DbTest {
protected:
    WasteModelTest() : m_model(m_db)
    {
        // Catalogue indices are Pine 0, Oak 1 and -Ash 2, but the model lists materials by text.
        // Rows and indices do not line up, which is why the tests use FindMaterialRow.
        for (const char* name : {"Pine", "Oak", "-Ash"}) m_db.AddData(CMaterial(name), false);
        // The numbers skip 3, so that drawing the smallest free one differs from taking the
        // highest plus one.
        for (CSheetWaste w : {Rest(1, 900, 0), Rest(2, 700, 1, "Kitchen"), Rest(4, 800, 0, "", "Hall")})
            m_db.AddData(w, false);
        m_db.WriteWaste();
    }
    // Numbers in stock order, reserved rests included; an added rest shows up at the end.
    std::vector<int> Numbers() const
    {
        std::vector<int> n;
        for (const CSheetWaste& w : m_db.m_arWaste) n.push_back(w.m_nNumber);
        return n;
    }
    CWasteModel m_model;
};

TEST_F(WasteModelTest, ReservedRestsAreNeverListedAndProducingOrdersAreShown)
{
    m_model.Init();
    EXPECT_EQ(m_model.Materials(), (std::vector<std::string>{"-all -", "-Ash", "Oak", "Pine"}))
        << "the material list keeps itself sorted by text";
    ASSERT_EQ(m_model.RowCount(), 2) << "rest 4 is reserved by Hall";
    EXPECT_EQ(m_model.CellText(0, 0), "1");
    EXPECT_EQ(m_model.CellText(1, 0), "2");
    EXPECT_EQ(m_model.CellText(1, 6), "Kitchen");
    EXPECT_EQ(m_model.CellText(0, 6), "");
    m_model.SelectMaterialRow(m_model.FindMaterialRow("Pine"));
    EXPECT_EQ(m_model.RowCount(), 1) << "not even under its own material";
    // The reserved rest is 16 thick as well, so the filter alone would let it through.
    m_model.m_filter.m_bByThick = 1;  // 16, as the reserved rest
    m_model.FillList();
    EXPECT_EQ(m_model.RowCount(), 1);
    EXPECT_EQ(m_model.ChangeMode({0}), 1);
    m_model.SelectMaterialRow(0);
    // Row 1 is rest 2, whose producing order Kitchen raises the result from 1 to 2.
    EXPECT_EQ(m_model.ChangeMode({0, 1}), 2) << "a rest produced by a plan";
}

TEST_F(WasteModelTest, AddAndPasteTakeTheSmallestFreeNumbers)
{
    m_model.Init();
    EXPECT_EQ(m_model.NextNumber(), 3);
    EXPECT_EQ(m_db.m_arWaste.size(), 3u) << "drawing a number adds nothing";
    m_model.Copy({1});  // rest 2, produced by Kitchen
    m_model.SelectMaterialRow(m_model.FindMaterialRow("-Ash"));
    m_model.Paste();
    m_model.Paste();
    // The reserved 4 counts as taken although it is not listed, so the two pastes draw 3 and then
    // 5.
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 4, 3, 5}));
    const CSheetWaste& pasted = m_db.m_arWaste[3];
    EXPECT_EQ(pasted.m_szOrder, "");
    EXPECT_EQ(pasted.m_szOrderUse, "");
    EXPECT_EQ(pasted.m_nMaterial, 2) << "the chosen material";
    EXPECT_EQ(m_db.m_arWaste[1].m_szOrder, "Kitchen") << "the copied rest stays as it was";
    EXPECT_EQ(m_db.m_arWaste[1].m_nMaterial, 1);
}

TEST_F(WasteModelTest, CutThenPasteFreesTheNumbersFirst)
{
    m_model.Init();
    m_model.Cut({0, 1});
    EXPECT_EQ(Numbers(), std::vector<int>{4});
    EXPECT_EQ(m_model.RowCount(), 0);
    m_model.Paste();
    // With 1 and 2 gone from the stock they are the smallest free numbers again, and the buffer's
    // order gives 1 to the rest 900 long.
    EXPECT_EQ(Numbers(), (std::vector<int>{4, 1, 2}));
    EXPECT_EQ(m_db.m_arWaste[1].m_fLength, 900);
}

TEST_F(WasteModelTest, SortingByMaterialKeepsEachNumberWithItsRest)
{
    m_model.Init();
    m_model.Sort(5);  // ascending: Oak (rest 2), Pine (rest 1)
    EXPECT_EQ(m_model.CellText(0, 5), "Oak");
    EXPECT_EQ(m_model.CellText(0, 0), "2");
    EXPECT_EQ(m_model.CellText(1, 0), "1");
    // Row 0 shows rest 2, which is stock record 1; deleting by row position would take rest 1.
    m_model.Delete({0});
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 4})) << "the rest of the row went, found by its number";
    m_model.Sort(0);
    EXPECT_EQ(m_model.CellText(0, 0), "1");
}

TEST_F(WasteModelTest, ChangeReplacesByNumberWithAllFields)
{
    m_model.Init();
    // Starting from a full copy carries the number and the producing order into the replacement.
    CSheetWaste changed = m_model.Shown(1);
    changed.m_fLength = 650;
    const std::vector<int> rows = m_model.Change({1}, {changed});
    EXPECT_EQ(rows, std::vector<int>{1});
    ASSERT_EQ(m_db.m_arWaste.size(), 3u);
    EXPECT_EQ(m_db.m_arWaste[1].m_fLength, 650);
    EXPECT_EQ(m_db.m_arWaste[1].m_szOrder, "Kitchen");
    // The new rest is row 2 but stock index 3, because the hidden rest 4 lies before it in the
    // stock.
    EXPECT_EQ(m_model.AddRecords({Rest(3, 500, 0)}), std::vector<int>{2});
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(WasteModelTest, EditWasteCancelLeavesTheFileAndTheStockAsTheyWere)
{
    const std::string before = Read("waste.kvf");
    CEditDialogHooks saved = EditDialogHooks();
    EditDialogHooks().rests = [this] {
        CWasteModel model(m_db);
        model.Init();
        model.Delete({0});
        // Deleting row 0 freed number 1, so this rest takes it; the cancel has to undo both steps.
        model.AddRecords({Rest(model.NextNumber(), 1200, 1)});
        return IDCANCEL;
    };
    m_db.EditWaste();
    EXPECT_EQ(Read("waste.kvf"), before);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 4}));

    EditDialogHooks().rests = [this] {
        CWasteModel model(m_db);
        model.Init();
        model.AddRecords({Rest(model.NextNumber(), 1200, 1)});
        return IDOK;
    };
    m_db.EditWaste();
    // Read from the file again, so the numbers below are what OK stored.
    m_db.ReadWaste();
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(m_db.m_arWaste[2].m_szOrderUse, "Hall") << "the reserved rest kept its reservation";
    EditDialogHooks().rests = nullptr;
    m_db.EditWaste();
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 4, 3})) << "no dialog counts as Cancel";
    EditDialogHooks() = saved;
}

}  // namespace
