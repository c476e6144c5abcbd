// The records of the "Add Sheets" dialog: range checks, rows tied to their
// records, single and group changes, deleting rows.
#include <gtest/gtest.h>

#include "CAddSheetsModel.h"
#include "DbTestSupport.h"

namespace {

using Model = CAddSheetsModel;

// One row of the table: the four values for CheckData, then the field it has to name and the
// message id it has to store. A passing row expects kNone and 0.
struct CheckCase {
    float length, width, thick;
    int amount;
    Model::Field failed;
    int message;
};

TEST(AddSheetsTest, RangeChecks)
{
    // Rows sit close to the limits. Length 0.001 fails and 0.0011 passes, so that lower limit is
    // exclusive, while thickness 0.001 passes and 0.0009 fails. The upper limits, 12000 and 60,
    // are themselves allowed.
    const CheckCase cases[] = {
        {2000, 1000, 16, 1, Model::kNone, 0},
        {0.001f, 1000, 16, 1, Model::kLength, 187},
        {0.0011f, 1000, 16, 1, Model::kNone, 0},
        {12000, 1000, 16, 1, Model::kNone, 0},
        {12000.01f, 1000, 16, 1, Model::kLength, 187},
        {-5, 1000, 16, 1, Model::kLength, 187},
        {2000, 0.001f, 16, 1, Model::kWidth, 188},
        {2000, 12000.5f, 16, 1, Model::kWidth, 188},
        {2000, 12000, 16, 1, Model::kNone, 0},
        {2000, 1000, 0.001f, 1, Model::kNone, 0},
        {2000, 1000, 60, 1, Model::kNone, 0},
        {2000, 1000, 60.01f, 1, Model::kThick, 189},
        {2000, 1000, 0.0009f, 1, Model::kThick, 189},
        {2000, 1000, 16, 0, Model::kAmount, 190},
        {2000, 1000, 16, -3, Model::kAmount, 190},
        {2000, 1000, 16, 9999, Model::kNone, 0},
        {0, 0, 0, 0, Model::kLength, 187},  // the first failure only
    };
    for (const CheckCase& c : cases) {
        // Reset for every case, so an id left by the previous row cannot satisfy this one.
        int message = 0;
        EXPECT_EQ(Model::CheckData(c.length, c.width, c.thick, c.amount, &message), c.failed)
            << c.length << " x " << c.width << " x " << c.thick << " q " << c.amount;
        EXPECT_EQ(message, c.message);
    }
}

CSheet Sheet(float length, int amount = 1) { return CSheet(length, 1000, 16, 0, 0, amount); }

TEST(AddSheetsTest, DeletingTheMiddleRowKeepsTheOthersOnTheirRecords)
{
    Model m;
    // Row -1 appends a record; a row index changes the record that row stands for.
    m.AddOrChange(-1, Sheet(1000));
    m.AddOrChange(-1, Sheet(2000));
    m.AddOrChange(-1, Sheet(3000));
    // Delete takes row indexes. Row 1 holds 2000, so 1000 and 3000 stay and row 1 must now lead to
    // the 3000 record.
    m.Delete({1});
    ASSERT_EQ(m.RowCount(), 2);
    ASSERT_EQ(m.m_arRecord.size(), 2u);
    CSheet s;
    EXPECT_EQ(m.GetItem(1, &s), 1);
    EXPECT_EQ(s.m_fLength, 3000);
    // Changing the second row changes its own record.
    m.AddOrChange(1, Sheet(3500, 4));
    EXPECT_EQ(m.m_arRecord[0].m_fLength, 1000);
    EXPECT_EQ(m.m_arRecord[1].m_fLength, 3500);
    EXPECT_EQ(m.m_arRecord[1].m_nAmount, 4);
    EXPECT_EQ(m.GetItem(2, &s), -1) << "beyond the last row";
}

TEST(AddSheetsTest, DeletingRowsAfterASortRemovesTheirOwnRecords)
{
    Model m;
    for (float l : {3000.0f, 1000.0f, 2000.0f}) m.AddOrChange(-1, Sheet(l));
    m.Sort(0);  // ascending by length: 1000, 2000, 3000
    CSheet first;
    m.GetItem(0, &first);
    EXPECT_EQ(first.m_fLength, 1000);
    // The indexes count sorted rows, not the order of entry. Taken as positions in the entered
    // 3000, 1000, 2000 they would leave 1000, so the 2000 checked below shows that rows were
    // translated to records.
    m.Delete({0, 2});  // 1000 and 3000
    ASSERT_EQ(m.m_arRecord.size(), 1u);
    EXPECT_EQ(m.m_arRecord[0].m_fLength, 2000);
    CSheet s;
    m.GetItem(0, &s);
    EXPECT_EQ(s.m_fLength, 2000);
}

TEST(AddSheetsTest, GroupChangeCopiesOnlyTheTickedProperties)
{
    Model m;
    m.m_arRecord = {CSheet(1000, 500, 16, 0, 1, 2), CSheet(1200, 600, 18, 1, 2, 3), CSheet(1400, 700, 19, 0, 3, 4)};
    // The records were assigned straight to the array, so the rows have to be rebuilt before row
    // indexes can be used.
    m.ResetRows();
    CSheetChangeFlags onlyWidth;
    onlyWidth.length = onlyWidth.material = false;
    onlyWidth.width = true;
    // The source values 9, 99, 7 and 99 occur in none of the three records, so a property copied
    // without its flag would show up below.
    m.GroupChange({0, 2}, CSheet(9, 950, 99, 1, 7, 99), onlyWidth);
    EXPECT_EQ(m.m_arRecord[0].m_fWidth, 950);
    EXPECT_EQ(m.m_arRecord[2].m_fWidth, 950);
    EXPECT_EQ(m.m_arRecord[1].m_fWidth, 600) << "unselected row untouched";
    for (size_t i : {0u, 2u}) {
        EXPECT_NE(m.m_arRecord[i].m_fLength, 9);
        EXPECT_NE(m.m_arRecord[i].m_fThick, 99);
        EXPECT_NE(m.m_arRecord[i].m_nMaterial, 7);
        EXPECT_NE(m.m_arRecord[i].m_nAmount, 99);
    }
    CSheetChangeFlags all;
    all.amount = all.thick = all.fibre = true;
    m.GroupChange({1}, CSheet(9, 950, 99, 1, 7, 99), all);
    // The record holds amount 99 and the expected sheet 0, so the comparison can only succeed by
    // ignoring the amount; that is why it is checked on its own.
    EXPECT_TRUE(m.m_arRecord[1] == CSheet(9, 950, 99, 1, 7, 0));
    EXPECT_EQ(m.m_arRecord[1].m_nAmount, 99);
}

TEST(AddSheetsTest, ChangeModeHandsBackTheRecordsInOrder)
{
    Model m;
    m.m_nMode = 1;
    m.m_arRecord = {Sheet(1000), Sheet(2000)};
    m.ResetRows();
    // The records are read back by position, so the change must land in its own slot: 1100
    // replaces 1000 at index 0 and nothing is appended.
    m.AddOrChange(0, Sheet(1100));
    ASSERT_EQ(m.m_arRecord.size(), 2u);
    EXPECT_EQ(m.m_arRecord[0].m_fLength, 1100);
    EXPECT_EQ(m.m_arRecord[1].m_fLength, 2000);
}

using AddSheetsCellTest = DbTest;

TEST_F(AddSheetsCellTest, CellsUseTheDataFormat)
{
    // The digit counts decide the decimals: one for sizes gives 2000.0, two for thickness gives
    // 16.00.
    m_db.m_nDigitSize = 1;
    m_db.m_nDigitThick = 2;
    m_db.AddData(CMaterial("Oak", 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0), false);
    EXPECT_EQ(Model::CellText(CSheet(2000, 1000, 16, 1, 0, 5), 0), "2000.0");
    EXPECT_EQ(Model::CellText(CSheet(2000, 1000, 16, 1, 0, 5), 2), "  5");
    EXPECT_EQ(Model::CellText(CSheet(2000, 1000, 16, 1, 0, 5), 3), "16.00");
    EXPECT_EQ(Model::CellText(CSheet(2000, 1000, 16, 1, 0, 5), 4), "without fiber");
    EXPECT_EQ(Model::CellText(CSheet(2000, 1000, 16, -1, 0, 5), 4), "");
    EXPECT_EQ(Model::CellText(CSheet(2000, 1000, 16, 1, 0, 5), 5), "Oak");
}

}  // namespace
