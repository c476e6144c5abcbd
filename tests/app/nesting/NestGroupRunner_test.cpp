// The group runner: offered stock, the sheet budget, booking between
// proposal and commit, fast-nesting advice and stop requests.
#include <gtest/gtest.h>

#include <climits>

#include "CNestGroupRunner.h"
#include "NestFixtures.h"
#include "NestScenario.h"

namespace {
// One piece, 16 thick like the lines from MakeLine; number comes back as m_nRest on the offered
// item.
CSheetWaste Rest(float length, float width, int number, int fibre = 0)
{
    CSheetWaste r;
    r.m_fLength = length;
    r.m_fWidth = width;
    r.m_fThick = 16;
    r.m_nFibre = fibre;
    r.m_nAmount = 1;
    r.m_nNumber = number;
    return r;
}

// Makes 2 * pieces + 2 parts, since the third line is fixed at two: 30 gives 62. The fibre codes
// 0, 1 and 2 all share the one sheet size.
NestScenario Furniture(int pieces)
{
    NestScenario s;
    s.settings = Kerf(4);
    s.settings.fDistBorderTop = s.settings.fDistBorderBottom = 10;
    s.settings.fDistBorderLeft = s.settings.fDistBorderRight = 10;
    s.sheets = {CSheet(2800, 2070, 16, 0, 0, 20)};
    s.lines = {MakeLine(720, 560, 0, pieces), MakeLine(564, 300, 1, pieces), MakeLine(1800, 400, 2, 2)};
    return s;
}
}  // namespace

// Only the first rest may reach the fibre group. The others drop out one by one: used by another
// order, belonging to the order being nested, numbered 0, or of the other fibre code.
TEST(NestGroupRunner, OffersRestsWithOrWithoutTrimmedEdges)
{
    CNestSettings s = Kerf(4);
    s.fDistBorderLeft = s.fDistBorderRight = s.fDistBorderTop = s.fDistBorderBottom = 10;
    std::vector<CSheetWaste> rests = {Rest(1000, 500, 5), Rest(800, 400, 6), Rest(800, 400, 7),
                                      Rest(800, 400, 0), Rest(700, 300, 9, 1)};
    rests[1].m_szOrderUse = "other";
    rests[2].m_szOrder = "mine";
    const CNestGroupKey key{16, 0, 0};
    auto off = CNestGroupRunner::OfferRests(rests, key, s, "mine");
    ASSERT_EQ(off.size(), 1u);
    // An untrimmed rest grows by half a kerf on each side, because every part is counted with a
    // full kerf: 1000 + 4 = 1004, starting at -2.
    EXPECT_EQ(off[0].m_fLength, 1004);
    EXPECT_EQ(off[0].m_fWidth, 504);
    EXPECT_EQ(off[0].m_fX, -2);
    EXPECT_EQ(off[0].m_fY, -2);
    EXPECT_EQ(off[0].m_nRest, 5);
    EXPECT_EQ(off[0].m_nPlan, -1);
    s.bCutEdgeWaste = true;
    auto on = CNestGroupRunner::OfferRests(rests, key, s, "mine");
    ASSERT_EQ(on.size(), 1u);
    // With trimmed edges the 10 mm borders come off first: 1000 - 20 + 4 = 984, starting at 10 - 2
    // = 8.
    EXPECT_EQ(on[0].m_fLength, 984);
    EXPECT_EQ(on[0].m_fX, 8);
    // The rest without fibre goes only to a group without fibre.
    auto without = CNestGroupRunner::OfferRests(rests, CNestGroupKey{16, 0, 3}, s, "mine");
    ASSERT_EQ(without.size(), 1u);
    EXPECT_EQ(without[0].m_nRest, 9);
}

// Thickness, fibre and amount each rule out one entry, which leaves 5 + 2 = 7 items.
TEST(NestGroupRunner, OffersOneItemPerSheet)
{
    CNestSettings s = Kerf(4);
    s.fDistBorderLeft = 10;
    s.fDistBorderRight = 20;
    s.fDistBorderTop = 5;
    s.fDistBorderBottom = 15;
    const std::vector<CSheet> sheets = {CSheet(2800, 2070, 16, 0, 0, 5), CSheet(2800, 2070, 18, 0, 0, 3),
                                        CSheet(2500, 1830, 16, 0, 0, 0), CSheet(2440, 1220, 16, 0, 0, 2),
                                        CSheet(2440, 1220, 16, 1, 0, 2)};
    float J = 0;
    auto items = CNestGroupRunner::OfferSheets(sheets, CNestGroupKey{16, 0, 2}, s, &J);
    ASSERT_EQ(items.size(), 7u);
    // Each border loses half a kerf: left 10 - 2 = 8 and right 20 - 2 = 18. The y origin comes
    // from the bottom border, 15 - 2 = 13, not from the top one.
    EXPECT_EQ(items[0].m_fLength, 2800 - 8 - 18);
    EXPECT_EQ(items[0].m_fWidth, 2070 - 3 - 13);
    EXPECT_EQ(items[0].m_fX, 8);
    EXPECT_EQ(items[0].m_fY, 13);
    // The index is the position in the full sheet list, skipped entries included, so a booking can
    // find its sheet again.
    EXPECT_EQ(items[6].m_nIndex, 3);
    // J is the whole area of the 2440 x 1220 sheet, before trimming.
    EXPECT_EQ(J, 2440.0f * 1220.0f);
    EXPECT_TRUE(CNestGroupRunner::OfferSheets(sheets, CNestGroupKey{20, 0, 0}, s, &J).empty());
    // J still held the earlier area, so this shows that it is cleared when nothing matches.
    EXPECT_EQ(J, 0);
}

// The budget is the quotient of the two areas plus one: 9000 / 1000 + 1 = 10. A zero divisor must
// give the same fixed negative value whatever the first area is.
TEST(NestGroupRunner, SheetBudget)
{
    EXPECT_EQ(CNestGroupRunner::SheetBudget(1000, 1000), 2);
    EXPECT_EQ(CNestGroupRunner::SheetBudget(9000, 1000), 10);
    EXPECT_EQ(CNestGroupRunner::SheetBudget(1000, 0), INT_MIN + 1);
    EXPECT_EQ(CNestGroupRunner::SheetBudget(0, 0), INT_MIN + 1);
}

// Advice depends on the part count and the current setting: 212 parts with fast nesting off bring
// advice 1, 152 with it on bring advice 0.
TEST(NestGroupRunner, FastNestingAdvice)
{
    for (auto [pieces, quick, advice] : {std::tuple{105, false, 1}, std::tuple{75, true, 0}}) {
        NestScenario s = Furniture(pieces);
        s.settings.bNestQuick = quick;
        NestOutcome out;
        out.booking.m_bAcceptFast = true;
        RunScenario(s, &out);
        ASSERT_EQ(out.booking.m_advice.size(), 1u) << pieces;
        EXPECT_EQ(out.booking.m_advice[0], advice);
    }
    // 102 parts with the setting left as Furniture builds it bring no advice at all.
    NestScenario s = Furniture(50);
    NestOutcome out;
    RunScenario(s, &out);
    EXPECT_TRUE(out.booking.m_advice.empty());
}

// Runs both strategies, with the advice refused so that it cannot switch the one under test.
TEST(NestGroupRunner, BooksEveryPieceAndEverySheetOnce)
{
    for (bool quick : {false, true}) {
        NestScenario s = Furniture(30);
        s.settings.bNestQuick = quick;
        NestOutcome out;
        out.booking.m_bAcceptFast = false;
        RunScenario(s, &out);
        ASSERT_TRUE(out.placed);
        EXPECT_EQ(out.booking.m_booked.size(), 62u);
        // No rests are offered here, so every plan must have taken exactly one sheet.
        EXPECT_EQ(static_cast<int>(out.booking.m_sheetsTaken.size()), out.engine.m_nPlans);
        EXPECT_EQ(out.engine.m_nSheetsOpened, out.engine.m_nPlans);
        // The last argument of ToLayout demands that all pieces are placed.
        const auto faults = nestcheck::Validate(ToLayout(s, out.engine, true));
        EXPECT_TRUE(faults.empty()) << JoinFaults(faults);
    }
}

TEST(NestGroupRunner, RestsFirstThenSheets)
{
    NestScenario s = Furniture(10);
    s.settings.bWasteNest = true;
    s.settings.bWasteNestPrior = true;
    s.rests = {Rest(1500, 1200, 41), Rest(800, 600, 42)};
    NestOutcome out;
    RunScenario(s, &out);
    ASSERT_FALSE(out.booking.m_restsReserved.empty());
    // Reservations record the position in the rest list, so 0 stands for rest 41.
    EXPECT_EQ(out.booking.m_restsReserved[0], 0);
    bool onRest = false;
    // Despite its name, m_bWaste holds the number of the rest a part lies on, and 0 for none.
    for (const CDtl& p : out.engine.m_parts) onRest = onRest || p.m_bWaste == 41;
    EXPECT_TRUE(onRest);
    const auto faults = nestcheck::Validate(ToLayout(s, out.engine, true));
    EXPECT_TRUE(faults.empty()) << JoinFaults(faults);
}

TEST(NestGroupRunner, StopEndsTheGroupAsFarAsItGot)
{
    NestScenario s = Furniture(30);
    NestOutcome out;
    // Few enough checks to stop the run after some commits but before all 62 pieces are booked.
    out.booking.m_nStopAfterChecks = 12;
    RunScenario(s, &out);
    EXPECT_TRUE(out.placed);
    EXPECT_LT(out.booking.m_booked.size(), 62u);
    // Pieces left over are expected after a stop, so completeness is not demanded; what was placed
    // must still be a valid layout.
    const auto faults = nestcheck::Validate(ToLayout(s, out.engine, false));
    EXPECT_TRUE(faults.empty()) << JoinFaults(faults);
}
