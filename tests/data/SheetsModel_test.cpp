// The Sheets dialog without its window: listing through material and filter,
// add, change, delete, cut/copy/paste, sorting, the repair of a bad material
// index, and EditSheet's commit or roll-back.
#include "CEditDialogHooks.h"
#include "CSheetsModel.h"
#include "DbTestSupport.h"
#include "RcrStringIds.h"

namespace {

// Runs CSheetsModel on a small stock and checks both sides of it: the rows it shows and the
// records in m_db.m_arSheet. The fixture supplies two materials and three sheets, held in memory
// and in sheet.kvf. List rows and stock indices are separate numbers: they part once the list is
// filtered, sorted or given a row for a merged sheet. The tests therefore hand rows to the model
// and look for the outcome by stock index.
class SheetsModelTest : public DbTest {
protected:
    SheetsModelTest() : m_model(m_db)
    {
        // The fifth CSheet argument indexes this catalogue, so the order here fixes Oak as 0 and
        // Pine as 1.
        for (const char* name : {"Oak", "Pine"}) m_db.AddData(CMaterial(name), false);
        m_db.AddData(CSheet(2800, 2070, 16, 0, 0, 5), false);  // Oak
        m_db.AddData(CSheet(2500, 1830, 18, 1, 1, 2), false);  // Pine
        m_db.AddData(CSheet(1500, 1000, 16, 0, 0, 1), false);  // Oak
        m_db.WriteSheet();
    }
    // Takes a stock index, not a list row; at() throws on a bad index instead of reading past the
    // end.
    int Amount(int stockIndex) const { return m_db.m_arSheet.at(static_cast<size_t>(stockIndex)).m_nAmount; }

    CSheetsModel m_model;
};

TEST_F(SheetsModelTest, AllSheetsInStockOrderNumberedFromOne)
{
    m_model.Init();
    ASSERT_EQ(m_model.Materials(), (std::vector<std::string>{"-all -", "Oak", "Pine"}));
    ASSERT_EQ(m_model.RowCount(), 3);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(m_model.CellText(r, 0), std::to_string(r + 1));
    EXPECT_EQ(m_model.CellText(1, 6), "Pine");
    EXPECT_EQ(m_model.CellText(1, 5), "without fiber");
    // Row 0 is "-all -", so row 1 is Oak. Its sheets are stock records 0 and 2, which makes list
    // row 1 the one 1500 long.
    m_model.SelectMaterialRow(1);
    ASSERT_EQ(m_model.RowCount(), 2);
    CSheet s;
    m_model.GetSheet(1, &s);
    EXPECT_EQ(s.m_fLength, 1500);
}

TEST_F(SheetsModelTest, FilterDefaultsHideTheBoundaryAndListStaysInMaterial)
{
    m_model.Init();
    // Only the switch is set here; the bounds are those the filter already holds. A length equal
    // to its bound is not over it.
    m_model.m_filter.m_bByDimension = 1;  // over 1500 x 900
    m_model.FillList();
    EXPECT_EQ(m_model.RowCount(), 2) << "1500 x 1000 is hidden";
    m_model.m_filter.m_bByThick = 1;  // 16
    m_model.FillList();
    EXPECT_EQ(m_model.RowCount(), 1);
}

TEST_F(SheetsModelTest, DeletingTheRowOfAMergedAddRemovesOnlyItsSheets)
{
    m_model.Init();
    // Equal to record 0 but for the amount: the stock goes from 5 to 8, yet the list gains a
    // separate row 3 that stands for the added 3.
    const std::vector<int> added = m_model.AddRecords({CSheet(2800, 2070, 16, 0, 0, 3)});
    ASSERT_EQ(added, std::vector<int>{3});
    ASSERT_EQ(m_db.m_arSheet.size(), 3u) << "merged into the equal record";
    EXPECT_EQ(Amount(0), 8);
    m_model.Delete(added);
    ASSERT_EQ(m_db.m_arSheet.size(), 3u) << "the record itself stays";
    EXPECT_EQ(Amount(0), 5) << "only the three sheets of the row left the stock";
    // The original row still acts on its record: all of it goes.
    m_model.Delete({0});
    ASSERT_EQ(m_db.m_arSheet.size(), 2u);
    EXPECT_EQ(m_db.m_arSheet[0].m_fLength, 2500);
}

TEST_F(SheetsModelTest, CutOfAMergedRowMovesOnlyItsSheets)
{
    m_model.Init();
    m_model.Copy({2});  // 1500 x 1000 Oak, 1
    m_model.Paste();    // merged: 2
    ASSERT_EQ(Amount(2), 2);
    // Row 3 came from Paste and stands for one sheet, though record 2 behind it now holds two.
    m_model.Cut({3});
    ASSERT_EQ(m_model.m_arBuffer.size(), 1u);
    EXPECT_EQ(m_model.m_arBuffer[0].m_nAmount, 1);
    EXPECT_EQ(Amount(2), 1);
    m_model.SelectMaterialRow(m_model.FindMaterialRow("Pine"));
    m_model.Paste();
    // The lookup ignores the amount: 0 here finds the record that holds 1.
    EXPECT_EQ(m_db.GetDataIndex(CSheet(1500, 1000, 16, 0, 1, 0)), 3) << "moved to Pine";
    EXPECT_EQ(Amount(2), 1) << "the Oak record keeps its own sheet";
}

TEST_F(SheetsModelTest, PasteTwiceAddsTwiceAndTheNextFillingShowsTheSum)
{
    m_model.Init();
    m_model.Copy({0});
    EXPECT_EQ(m_model.Paste(), std::vector<int>{3});
    // Each paste adds 5 to record 0, so 5 + 5 + 5 = 15, and lists its own row until FillList
    // rebuilds the list from the three records.
    EXPECT_EQ(m_model.Paste(), std::vector<int>{4});
    EXPECT_EQ(Amount(0), 15);
    EXPECT_EQ(m_model.m_arBuffer.size(), 1u) << "Paste keeps the buffer";
    m_model.FillList();
    EXPECT_EQ(m_model.RowCount(), 3);
    EXPECT_EQ(m_model.CellText(0, 3), "   15");
}

TEST_F(SheetsModelTest, CutAndPasteUnderAnotherMaterialMovesTheRecord)
{
    m_model.Init();
    m_model.Cut({0, 2});
    EXPECT_EQ(m_db.m_arSheet.size(), 1u);
    m_model.SelectMaterialRow(m_model.FindMaterialRow("Pine"));
    m_model.Paste();
    ASSERT_EQ(m_db.m_arSheet.size(), 3u);
    // The cut moved Pine's record down to index 0; the pasted pair follows it, with the material
    // index changed from 0 to 1.
    EXPECT_EQ(m_db.m_arSheet[1].m_nMaterial, 1);
    EXPECT_EQ(m_db.m_arSheet[1].m_nAmount, 5);
    EXPECT_EQ(m_db.m_arSheet[2].m_nMaterial, 1);
}

TEST_F(SheetsModelTest, AfterANumericSortDeleteRemovesTheSheetShownInTheRow)
{
    m_model.Init();
    m_model.Sort(1);  // by length, ascending: 1500, 2500, 2800
    CSheet s;
    m_model.GetSheet(0, &s);
    ASSERT_EQ(s.m_fLength, 1500);
    // Row 0 now shows stock record 2. Using the row as a stock index would remove the 2800 sheet
    // instead.
    m_model.Delete({0});
    ASSERT_EQ(m_db.m_arSheet.size(), 2u);
    EXPECT_EQ(m_db.GetDataIndex(CSheet(1500, 1000, 16, 0, 0, 0)), -1);
    m_model.GetSheet(0, &s);
    EXPECT_EQ(s.m_fLength, 2500) << "the remaining rows keep their sheets";
    m_model.GetSheet(1, &s);
    EXPECT_EQ(s.m_fLength, 2800);
    m_model.Sort(1);  // descending now
    m_model.GetSheet(0, &s);
    EXPECT_EQ(s.m_fLength, 2800);
}

TEST_F(SheetsModelTest, SortByMaterialMovesSheetsAndKeepsTheNumbers)
{
    m_model.Init();
    m_model.Sort(6);  // ascending: Oak, Oak, Pine
    EXPECT_EQ(m_model.CellText(2, 6), "Pine");
    // The number column counts rows, so it reads 1 to 3 whatever the order of the sheets.
    for (int r = 0; r < 3; ++r) EXPECT_EQ(m_model.CellText(r, 0), std::to_string(r + 1));
    m_model.Sort(6);  // descending
    EXPECT_EQ(m_model.CellText(0, 6), "Pine");
    m_model.Delete({0});
    EXPECT_EQ(m_db.GetDataIndex(CSheet(2500, 1830, 18, 1, 1, 0)), -1) << "the row's own sheet went";
}

TEST_F(SheetsModelTest, ChangeReplacesTheSheetOfEachSelectedRow)
{
    m_model.Init();
    const std::vector<int> rows =
        m_model.Change({0, 2}, {CSheet(2800, 2070, 19, 0, 0, 4), CSheet(1600, 1000, 16, 0, 1, 1)});
    EXPECT_EQ(rows, (std::vector<int>{0, 2}));
    EXPECT_EQ(m_db.m_arSheet[0].m_fThick, 19);
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 4);
    EXPECT_EQ(m_db.m_arSheet[2].m_nMaterial, 1);
    EXPECT_EQ(m_db.m_arSheet.size(), 3u);
}

TEST_F(SheetsModelTest, ASheetOutsideTheCatalogueIsRepairedWithOneMessagePerFilling)
{
    // With two materials the valid indices are 0 and 1, so 7 and -1 miss on either side. Both are
    // set to 0.
    m_db.AddData(CSheet(1000, 900, 16, 0, 7, 1), false);
    m_db.AddData(CSheet(1100, 900, 16, 0, -1, 1), false);
    m_platform.ExpectMessage(StrId::MsgInvalidSheetsFile);
    m_model.Init();
    EXPECT_EQ(m_db.m_arSheet[3].m_nMaterial, 0);
    EXPECT_EQ(m_db.m_arSheet[4].m_nMaterial, 0);
    EXPECT_EQ(m_platform.Shown().size(), 1u);
    EXPECT_EQ(m_platform.Shown()[0].caption, "Sheets");
    m_model.FillList();
    EXPECT_EQ(m_platform.Shown().size(), 1u) << "repaired: nothing to report";
}

TEST_F(SheetsModelTest, EditSheetKeepsOrDropsTheChanges)
{
    const std::string before = Read("sheet.kvf");
    // The hooks outlive this test while the lambdas below capture its fixture, so the old hooks
    // are put back at the end.
    CEditDialogHooks saved = EditDialogHooks();
    EditDialogHooks().sheets = [this] {
        CSheetsModel model(m_db);
        model.Init();
        model.AddRecords({CSheet(3000, 1500, 22, 0, 1, 7)});
        model.Delete({0});
        return IDCANCEL;
    };
    m_db.EditSheet();
    EXPECT_EQ(Read("sheet.kvf"), before);
    ASSERT_EQ(m_db.m_arSheet.size(), 3u) << "the stock in memory is what the file holds";
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 5);

    EditDialogHooks().sheets = [this] {
        CSheetsModel model(m_db);
        model.Init();
        model.AddRecords({CSheet(3000, 1500, 22, 0, 1, 7)});
        return IDOK;
    };
    m_db.EditSheet();
    // Reading the file again shows that OK stored the fourth record on disk, not just in memory.
    m_db.ReadSheet();
    ASSERT_EQ(m_db.m_arSheet.size(), 4u);
    EXPECT_EQ(m_db.m_arSheet[3].m_nAmount, 7);
    EditDialogHooks() = saved;
}

}  // namespace
