// Rules of the material properties dialog: the eight range checks of OK,
// equal trims, cut direction, arrow positions and "Set as Default".
#include <gtest/gtest.h>

#include "RcrStringIds.h"
#include "CMaterialPropsModel.h"
#include "DbTestSupport.h"

namespace {

using Model = CMaterialPropsModel;

// Every field lies within its range and the four trims are equal, so a test that changes one field
// exercises that field's check alone.
CMaterial Valid()
{
    CMaterial m;
    m.m_strName = "Oak";
    m.m_fDistBorderTop = m.m_fDistBorderBottom = m.m_fDistBorderLeft = m.m_fDistBorderRight = 10;
    m.m_fWidCut = 4;
    m.m_fCutMax = 3000;
    m.m_fWidCutMin = 100;
    m.m_fDifMin = 2;
    return m;
}

void Set(CMaterial& m, Model::Field field, float v)
{
    switch (field) {
    case Model::kTop: m.m_fDistBorderTop = v; break;
    case Model::kBottom: m.m_fDistBorderBottom = v; break;
    case Model::kLeft: m.m_fDistBorderLeft = v; break;
    case Model::kRight: m.m_fDistBorderRight = v; break;
    case Model::kWidCut: m.m_fWidCut = v; break;
    case Model::kCutMax: m.m_fCutMax = v; break;
    case Model::kWidCutMin: m.m_fWidCutMin = v; break;
    case Model::kDifMin: m.m_fDifMin = v; break;
    default: break;
    }
}

// The message is compared only for rejected values; the 0 in accepted rows is a filler.
struct RangeCase {
    Model::Field field;
    float value;
    bool accepted;
    int message;
};

TEST(MaterialPropsTest, RangeChecks)
{
    const RangeCase cases[] = {
        {Model::kTop, 30, true, 0},          {Model::kTop, 30.01f, false, StrId::MsgBadEdgeDistance},   {Model::kTop, -0.01f, false, StrId::MsgBadEdgeDistance},
        {Model::kBottom, 0, true, 0},        {Model::kBottom, 31, false, StrId::MsgBadEdgeDistance},    {Model::kLeft, 30.01f, false, StrId::MsgBadEdgeDistance},
        {Model::kRight, 40, false, StrId::MsgBadEdgeDistance},   {Model::kRight, 30, true, 0},          {Model::kWidCut, 15, true, 0},
        {Model::kWidCut, 15.01f, false, StrId::MsgBadCutWidth}, {Model::kWidCut, -1, false, StrId::MsgBadCutWidth}, {Model::kCutMax, 12000, true, 0},
        {Model::kCutMax, 20000, false, StrId::MsgBadCutMax}, {Model::kCutMax, -10, false, StrId::MsgBadCutMax},     {Model::kWidCutMin, 12000, true, 0},
        {Model::kWidCutMin, 12001, false, StrId::MsgBadSawDistance}, {Model::kDifMin, 15, true, 0},      {Model::kDifMin, 15.5f, false, StrId::MsgBadSizeDifference},
        {Model::kDifMin, -0.5f, false, StrId::MsgBadSizeDifference},
    };
    for (const RangeCase& c : cases) {
        CMaterial m = Valid();
        Set(m, c.field, c.value);
        // Starts at 0, so a rejected case passes only if CheckRanges has filled in the message
        // itself.
        int message = 0;
        const Model::Field failed = Model::CheckRanges(m, &message);
        if (c.accepted) {
            EXPECT_EQ(failed, Model::kNone) << "field " << c.field << " value " << c.value;
        } else {
            EXPECT_EQ(failed, c.field) << "value " << c.value;
            EXPECT_EQ(message, c.message) << "field " << c.field;
        }
    }
}

TEST(MaterialPropsTest, ChecksRunInOrderWhateverTheBoxes)
{
    // Bad values pile up and none is put right, so each result shows which check comes first. With
    // 20000 and 99 set, kCutMax is returned before kDifMin; a right trim of 31 then takes
    // precedence, and a top trim of 31 comes before that. The message pointer may be left out.
    CMaterial m = Valid();
    m.m_bCutMax = 0;  // a clear box does not exempt its value
    m.m_fCutMax = 20000;
    m.m_fDifMin = 99;
    EXPECT_EQ(Model::CheckRanges(m), Model::kCutMax);
    m.m_fDistBorderRight = 31;
    EXPECT_EQ(Model::CheckRanges(m), Model::kRight);
    m.m_fDistBorderTop = 31;
    EXPECT_EQ(Model::CheckRanges(m), Model::kTop);
}

TEST(MaterialPropsTest, EqualTrimsAndDirection)
{
    CMaterial m = Valid();
    EXPECT_TRUE(Model::TrimsEqual(m));
    // One differing side, 5 against 10, is enough to make the trims unequal; CopyLeftToAll then
    // brings all four to the value passed in, 7.
    m.m_fDistBorderRight = 5;
    EXPECT_FALSE(Model::TrimsEqual(m));
    Model::CopyLeftToAll(m, 7);
    EXPECT_TRUE(Model::TrimsEqual(m));
    EXPECT_EQ(m.m_fDistBorderTop, 7);

    // The box is ticked first so that the clearing by direction 2 can be seen. Going back to
    // direction 0 does not restore the tick: the earlier state is not remembered.
    m.m_bWidCutMin = 1;
    Model::ApplyDirection(m, 2);
    EXPECT_EQ(m.m_bWidCutMin, 0) << "Combined clears the minimum distance";
    EXPECT_FALSE(Model::WidCutMinAvailable(2));
    Model::ApplyDirection(m, 0);
    EXPECT_EQ(m.m_bWidCutMin, 0) << "X-direction makes the box available but leaves it clear";
    EXPECT_TRUE(Model::WidCutMinAvailable(0));
}

using MaterialPropsDefaultTest = DbTest;

// The fixture's own working directory matters here, because SetDefault writes the parameter file
// there and would otherwise leave it in the directory the tests run from.
TEST_F(MaterialPropsDefaultTest, SetAsDefaultStoresWithoutCheckAndWritesTheFile)
{
    CMaterial m = Valid();
    m.m_fDistBorderTop = 40;  // out of range, stored all the same
    m.m_fWidCut = 3.5f;
    m.m_nNestDirect = 1;
    m.m_bCutMax = 1;
    m.m_fCutMax = 2500;
    m.m_fCost = 99;
    Model::SetDefault(m, m_db);
    EXPECT_EQ(m_db.m_fDistBorderTop, 40);
    EXPECT_EQ(m_db.m_fWidCut, 3.5f);
    EXPECT_EQ(m_db.m_nNestDirect, 1);
    EXPECT_EQ(m_db.m_fCutMax, 2500);
    // Wiping the value in memory means the 3.5 found after ReadParam can only have come from the
    // file. The top trim is not wiped, so its later check shows just that reading keeps 40.
    m_db.m_fWidCut = 0;
    m_db.ReadParam();
    EXPECT_EQ(m_db.m_fWidCut, 3.5f) << "the parameter file was written";
    EXPECT_EQ(m_db.m_fDistBorderTop, 40);
    // A new material takes the defaults.
    const CMaterial fresh("Ash");
    // The constructor is given only a name, so the cut width reaches it through shared state, and
    // the material has to be created after the defaults are set. The cost of 99 is not among the
    // defaults: a new material starts at 0.
    EXPECT_EQ(fresh.m_fWidCut, 3.5f);
    EXPECT_EQ(fresh.m_fCost, 0);
}

}  // namespace
