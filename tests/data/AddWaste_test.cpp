// The records of the "Add Rests" dialog: ranges, rest numbers against the
// stock and the list, the question before changing selected rows, single
// and group changes, deleting rows found by number.
#include "CAddWasteModel.h"
#include "DbTestSupport.h"
#include "RcrStringIds.h"

namespace {

using Model = CAddWasteModel;

struct RangeCase {
    int number;
    float length, width, thick;
    Model::Field failed;
    int message;
};

TEST(AddWasteTest, RangeChecks)
{
    // Numbers 1 and 9999 pass while 0 and 10000 fail, so both ends of the range are allowed. The
    // number is checked before the sizes, which is why the row of zeros names kNumber.
    const RangeCase cases[] = {
        {1, 1000, 500, 16, Model::kNone, 0},    {9999, 12000, 12000, 60, Model::kNone, 0},
        {0, 1000, 500, 16, Model::kNumber, 194}, {10000, 1000, 500, 16, Model::kNumber, 194},
        {-3, 1000, 500, 16, Model::kNumber, 194}, {5, 0.001f, 500, 16, Model::kLength, 187},
        {5, 1000, 12000.5f, 16, Model::kWidth, 188}, {5, 1000, 500, 0, Model::kThick, 189},
        {0, 0, 0, 0, Model::kNumber, 194},  // the first failure only
    };
    for (const RangeCase& c : cases) {
        int message = 0;
        EXPECT_EQ(Model::CheckRanges(c.number, c.length, c.width, c.thick, &message), c.failed) << c.number;
        EXPECT_EQ(message, c.message);
    }
}

class AddWasteModelTest : public DbTest {
protected:
    // The model is tied to m_db before the body below fills the stock, so the number checks rely
    // on it reading the stock when asked and not keeping a copy from construction.
    AddWasteModelTest() : m_model(m_db)
    {
        m_db.AddData(CMaterial("Oak"), false);
        CSheetWaste free = Model::NewRest(1, 900, 400, 16, 0, 0);
        CSheetWaste reserved = Model::NewRest(2, 800, 400, 16, 0, 0);
        // An order name here makes the rest a reserved one. Its number 2 counts as taken just like
        // number 1 of the free rest.
        reserved.m_szOrderUse = "Hall";
        m_db.AddData(free, false);
        m_db.AddData(reserved, false);
    }
    static CSheetWaste Rest(int number, float length = 1000) { return Model::NewRest(number, length, 500, 16, 0, 0); }
    Model m_model;
};

TEST_F(AddWasteModelTest, AHandEnteredRestHasNoOrderAndNoPlan)
{
    const CSheetWaste w = Rest(7);
    EXPECT_EQ(w.m_szOrder, "");
    EXPECT_EQ(w.m_szOrderUse, "");
    EXPECT_EQ(w.m_nCart, -1);
    EXPECT_EQ(w.m_fX, -1);
    EXPECT_EQ(w.m_fY, -1);
    EXPECT_EQ(w.m_nAmount, 1);
}

TEST_F(AddWasteModelTest, NumbersOfTheStockAndOfTheListAreRefused)
{
    m_model.AddOrChange(-1, Rest(3));
    m_model.AddOrChange(-1, Rest(4));
    for (int taken : {1, 2, 3}) {  // a free rest, a reserved rest, a row
        // The expected message is queued before the call that shows it. Where the box asks a
        // question, a second argument supplies the answer.
        m_platform.ExpectMessage(StrId::MsgRestNumberTaken);
        EXPECT_EQ(m_model.CheckData(Rest(taken), {}), Model::kNumber) << taken;
    }
    m_platform.ExpectMessage(StrId::MsgNumberRange);
    EXPECT_EQ(m_model.CheckData(Rest(0), {}), Model::kNumber);
    // An empty selection stands for a new rest, so there is no question to answer and no row whose
    // number could be exempt.
    EXPECT_EQ(m_model.CheckData(Rest(5), {}), Model::kNone);
    // The search starts at 1 and passes over 1 and 2 from the stock and 3 and 4 from the list.
    EXPECT_EQ(m_model.NextFreeNumber(1), 5) << "neither the stock nor the list has 5";
    EXPECT_EQ(m_platform.Shown().back().caption, "Rests");
}

TEST_F(AddWasteModelTest, ASelectedRowMayKeepItsOwnNumberButNotTakeAnother)
{
    m_model.AddOrChange(-1, Rest(3));
    m_model.AddOrChange(-1, Rest(4));
    m_platform.ExpectMessage(StrId::MsgChangeSelected, IDOK);
    // Row 0 already has number 3, and a selected row is left out when the list is searched for
    // that number.
    EXPECT_EQ(m_model.CheckData(Rest(3, 1500), {0}), Model::kNone);
    m_platform.ExpectMessage(StrId::MsgRestNumberTaken);
    // Number 4 belongs to row 1, which is not selected. No question is queued, because a taken
    // number is refused before the user is asked.
    EXPECT_EQ(m_model.CheckData(Rest(4, 1500), {0}), Model::kNumber);
    m_platform.ExpectMessage(StrId::MsgChangeSelected, IDCANCEL);
    EXPECT_EQ(m_model.CheckData(Rest(3, 1500), {0}), Model::kCancelled);
    // The row keeps its number whatever the field says.
    EXPECT_EQ(m_model.AddOrChange(0, Rest(9, 1500)), 0);
    CSheetWaste w;
    m_model.GetItem(0, &w);
    EXPECT_EQ(w.m_nNumber, 3);
    EXPECT_EQ(w.m_fLength, 1500);
}

TEST_F(AddWasteModelTest, AChangeOfSelectedRowsStillRefusesImpossibleSizes)
{
    m_model.AddOrChange(-1, Rest(3));
    m_model.AddOrChange(-1, Rest(4));
    // The order matters: the question comes first, and the size check runs only once it is
    // answered with OK.
    m_platform.ExpectMessage(StrId::MsgChangeSelected, IDOK);
    m_platform.ExpectMessage(StrId::MsgBadLength);
    EXPECT_EQ(m_model.CheckData(Rest(3, 0), {0, 1}), Model::kLength);
}

TEST_F(AddWasteModelTest, AMaterialNameNotInTheCatalogueIsRefusedWhereItIsTyped)
{
    // The typed name "Walnut" has no catalogue index.
    const CSheetWaste typed = Model::NewRest(3, 1000, 500, 16, 0, -1);
    // Number and sizes are valid here, so the index -1 is the one thing CheckData can object to.
    m_platform.ExpectMessage(StrId::MsgNoSuchMaterial);
    EXPECT_EQ(m_model.CheckData(typed, {}), Model::kMaterial);
    EXPECT_TRUE(m_platform.AllExpectedShown());
    EXPECT_EQ(m_platform.Shown().back().caption, "Rests");
    EXPECT_EQ(m_model.RowCount(), 0);

    // Changing a selected row to it is refused too, after the question.
    m_model.AddOrChange(-1, Rest(3));
    m_platform.ExpectMessage(StrId::MsgChangeSelected, IDOK);
    m_platform.ExpectMessage(StrId::MsgNoSuchMaterial);
    EXPECT_EQ(m_model.CheckData(typed, {0}), Model::kMaterial);
    EXPECT_TRUE(m_platform.AllExpectedShown());

    // Rests of a plan keep their material, whatever the box shows.
    m_model.m_nMode = 2;
    m_platform.ExpectMessage(StrId::MsgChangeSelected, IDOK);
    EXPECT_EQ(m_model.CheckData(typed, {0}), Model::kNone);
}

TEST_F(AddWasteModelTest, GroupChangeOfRestsOfAPlanTouchesLengthAndWidthOnly)
{
    CSheetWaste a = Rest(1, 900), b = Rest(6, 700);
    a.m_szOrder = "Kitchen";
    a.m_nCart = 2;
    m_model.m_nMode = 2;
    m_model.m_arRecord = {a, b};
    m_model.ResetRows();
    // These values differ from those of both rests and the flags below are turned on, so it is
    // mode 2 alone that holds back thickness, fibre and material.
    CSheetWaste fields = Model::NewRest(0, 1111, 555, 19, 1, -1);
    CSheetChangeFlags all;
    all.thick = all.fibre = all.material = all.amount = true;
    fields.m_nAmount = 8;
    m_model.GroupChange({0, 1}, fields, all);
    for (const CSheetWaste& w : m_model.m_arRecord) {
        EXPECT_EQ(w.m_fLength, 1111);
        EXPECT_EQ(w.m_fWidth, 555);
        EXPECT_EQ(w.m_fThick, 16);
        EXPECT_EQ(w.m_nFibre, 0);
        EXPECT_EQ(w.m_nMaterial, 0);
        EXPECT_EQ(w.m_nAmount, 1);
    }
    EXPECT_EQ(m_model.m_arRecord[0].m_szOrder, "Kitchen");
    EXPECT_EQ(m_model.m_arRecord[0].m_nCart, 2);
    EXPECT_EQ(m_model.m_arRecord[1].m_nNumber, 6);

    m_model.m_nMode = 1;
    // Mode 1 follows the flags, so thickness 19 and even material -1 are copied, while the amount
    // 8 is not despite its flag.
    m_model.GroupChange({1}, fields, all);
    EXPECT_EQ(m_model.m_arRecord[1].m_fThick, 19);
    EXPECT_EQ(m_model.m_arRecord[1].m_nMaterial, -1);
    EXPECT_EQ(m_model.m_arRecord[1].m_nAmount, 1) << "the quantity is never applied";
}

TEST_F(AddWasteModelTest, InAChangeModeAnyNumberPassesAndTheStockIsNotAsked)
{
    m_model.m_nMode = 1;
    m_model.m_arRecord = {Rest(1)};
    m_model.ResetRows();
    EXPECT_TRUE(m_model.IsNumberFree(1, {0}, true));
    // Number 2 is in the stock from the fixture, yet it passes in this mode even with no row
    // selected.
    EXPECT_TRUE(m_model.IsNumberFree(2, {}, false));
}

TEST_F(AddWasteModelTest, DeletingAMiddleRowLeavesTheOthersOnTheirRecords)
{
    for (int n : {3, 4, 5}) m_model.AddOrChange(-1, Rest(n, 100.0f * n));
    m_model.Sort(1);  // by length, ascending
    m_model.Sort(1);  // descending: 5, 4, 3
    // Row 1 is number 4 in the sorted list. Numbers 5 and 3 must stay with their lengths 500 and
    // 300 and keep the descending order.
    m_model.Delete({1});
    ASSERT_EQ(m_model.RowCount(), 2);
    EXPECT_EQ(m_model.m_arRecord.size(), 2u);
    CSheetWaste w;
    m_model.GetItem(0, &w);
    EXPECT_EQ(w.m_nNumber, 5);
    EXPECT_EQ(w.m_fLength, 500);
    m_model.GetItem(1, &w);
    EXPECT_EQ(w.m_nNumber, 3);
    EXPECT_EQ(m_model.CellText(1, 0), "  3");
}

}  // namespace
