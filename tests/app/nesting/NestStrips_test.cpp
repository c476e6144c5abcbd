// Strip strategies: the cross-size window, the seed limits, the candidate
// rules, the fill target and the single-strip choice.
#include <gtest/gtest.h>

#include "CNestingEngine.h"
#include "NestFixtures.h"

namespace {
using Strategy = int (CNestingEngine::*)(int*);
// The name is more than a label for messages: some tests compare it to pick out the unlimited
// strategy or to skip the open-plan ones.
struct Named {
    const char* name;
    Strategy fn;
};
// The order matters: SheetBudgetAndPlanRules matches its six expected values to these entries by
// index, and the kept-strips test places the first entry that proposes.
const Named kAll[] = {{"FillTarget", &CNestingEngine::NestStripsFillTarget},
                      {"Ratio", &CNestingEngine::NestStripsRatio},
                      {"Unlimited", &CNestingEngine::NestStripsUnlimited},
                      {"OpenPlans", &CNestingEngine::NestStripsOpenPlans},
                      {"Full", &CNestingEngine::NestStripsFull},
                      {"FullOpenPlans", &CNestingEngine::NestStripsFullOpenPlans}};

int Call(CNestingEngine& e, Strategy fn, int* area)
{
    return (e.*fn)(area);
}
}  // namespace

TEST(NestStrips, CrossSizeWindowOfFourPercent)
{
    // Both parts are proposed in each case, so only the grouping differs. Against a cross size of
    // 500, 515 is 3 % more and joins, while 525 is 5 % more and gets a strip of its own. The 510 x
    // 300 part is 2 % off, but only when it may be turned.
    struct Case {
        float memberLength, memberWidth;
        bool rotate;
        int together;  // entries in the first strip
    } cases[] = {{700, 515, false, 2}, {700, 525, false, 1}, {510, 300, true, 2}, {510, 300, false, 1}};
    for (const Case& c : cases) {
        CNestingEngine e = MakeEngine(Kerf(4), {MakePart(600, 500, false), MakePart(c.memberLength, c.memberWidth, c.rotate)},
                                      {FreshArea(3000, 1200)});
        int area = -1;
        ASSERT_EQ(e.NestStripsUnlimited(&area), 2);
        EXPECT_EQ(e.m_layouts[0].m_nParts, c.together) << c.memberWidth << " " << c.rotate;
    }
    // The turnable member joins turned: running size 300, cross size 510.
    CNestingEngine e = MakeEngine(Kerf(4), {MakePart(600, 500, false), MakePart(510, 300, true)},
                                  {FreshArea(3000, 1200)});
    int area = -1;
    ASSERT_EQ(e.NestStripsUnlimited(&area), 2);
    EXPECT_EQ(e.m_parts[1].m_fLength, 300);
    EXPECT_EQ(e.m_parts[1].m_fWidth, 510);
    // Each entry takes one kerf of 4 along the row, and the strip is as wide as its widest entry
    // plus a kerf, 510 + 4.
    EXPECT_EQ(e.m_layouts[0].m_fLength, 604 + 304);
    EXPECT_EQ(e.m_layouts[0].m_fWidth, 514);
    // Entries of a row sort widest first.
    EXPECT_EQ(e.m_layouts[0].m_parts[0].m_nId, 1);
}

TEST(NestStrips, MinimumSizeDifferenceNarrowsTheWindow)
{
    // A width of 515 passes the plain 4 % window of the test above. With bDifMin on it must start
    // its own strip, while 500.5 still joins 500.
    CNestSettings s = Kerf(4);
    s.bDifMin = true;
    s.fDifMin = 20;
    for (auto [width, together] : {std::pair{500.5f, 2}, std::pair{515.0f, 1}}) {
        CNestingEngine e = MakeEngine(s, {MakePart(600, 500, false), MakePart(600, width, false)},
                                      {FreshArea(3000, 1200)});
        int area = -1;
        ASSERT_EQ(e.NestStripsUnlimited(&area), 2);
        EXPECT_EQ(e.m_layouts[0].m_nParts, together) << width;
    }
}

TEST(NestStrips, SeedLimitsOnSmallParts)
{
    // The parts are small against the 2800 x 2070 sheet, and only the unlimited strategy takes
    // them. The open-plan strategies would give 0 here for large parts too, since the area is
    // fresh; SheetBudgetAndPlanRules expects the same for 960 x 580.
    std::vector<CDtl> parts(20, MakePart(100, 80, false));
    for (const Named& n : kAll) {
        CNestingEngine e = MakeEngine(Kerf(4), parts, {FreshArea(2800, 2070)});
        int area = -1;
        const int got = Call(e, n.fn, &area);
        if (std::string(n.name) == "Unlimited")
            EXPECT_EQ(got, 20) << n.name;
        else
            EXPECT_EQ(got, 0) << n.name;
        if (got == 0) {
            EXPECT_TRUE(e.m_layouts.empty());
        }
    }
}

TEST(NestStrips, InitialCutDirectionOnUncutAreas)
{
    // All three parts fit either way: with the kerf they take 3 x 104 = 312 of the 320 and 904 of
    // the 1000. The orientation therefore depends on the direction setting and, for direction 1,
    // on m_nCommit still being 0.
    std::vector<CDtl> parts(3, MakePart(900, 100, false));
    struct Case {
        int direct, commit, orientation;
    } cases[] = {{1, 0, 2}, {0, 0, 1}, {1, 1, 1}, {2, 0, 1}};
    for (const Case& c : cases) {
        CStockItem a = FreshArea(1000, 320);
        a.m_nCommit = c.commit;
        CNestingEngine e = MakeEngine(Kerf(4, c.direct), parts, {a});
        int area = -1;
        ASSERT_EQ(e.NestStripsUnlimited(&area), 3) << c.direct << c.commit;
        EXPECT_EQ(e.m_layouts[0].m_nOrientation, c.orientation) << c.direct << c.commit;
    }
}

TEST(NestStrips, SheetBudgetAndPlanRules)
{
    // The part covers 0.928 of the area even without its kerf, which is above the 0.92 target, and
    // spans more than 0.95 of the length. A 0 in the table therefore comes from the budget or plan
    // rules and not from a poor fit.
    const std::vector<CDtl> parts = {MakePart(960, 580, false)};
    struct Case {
        CStockItem area;
        int budget, opened;
        int expect[6];  // FillTarget, Ratio, Unlimited, OpenPlans, Full, FullOpenPlans
    } cases[] = {
        {PlanArea(1000, 600, 0, 0, 2), 1, 1, {0, 0, 1, 0, 0, 0}},
        {PlanArea(1000, 600, 0, 0, 2), 2, 1, {1, 1, 1, 1, 1, 1}},
        {FreshArea(1000, 600), 1, 0, {1, 1, 1, 0, 1, 0}},
        {FreshArea(1000, 600), 1, 1, {0, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) {
            CNestingEngine e = MakeEngine(Kerf(4), parts, {c.area});
            e.m_nSheetBudget = c.budget;
            e.m_nSheetsOpened = c.opened;
            int area = -1;
            EXPECT_EQ(Call(e, kAll[i].fn, &area), c.expect[i])
                << kAll[i].name << " plan " << c.area.m_nPlan << " budget " << c.budget;
        }
    }
}

TEST(NestStrips, CopiesOfOneSheetExaminedOnce)
{
    // The first area is too small for the 960 x 580 part. The ten that follow share one size and
    // stock number, and the answer must be the first of them, index 1.
    std::vector<CStockItem> areas = {FreshArea(500, 400)};
    for (int i = 0; i < 10; ++i) areas.push_back(FreshArea(1000, 600, 0, 0, 3));
    for (const Named& n : kAll) {
        // The open-plan strategies propose nothing on fresh areas, so they have no result to check
        // here.
        if (std::string(n.name).find("Open") != std::string::npos) continue;
        CNestingEngine e = MakeEngine(Kerf(4), {MakePart(960, 580, false)}, areas);
        int area = -1;
        ASSERT_EQ(Call(e, n.fn, &area), 1) << n.name;
        EXPECT_EQ(area, 1) << n.name;
    }
}

TEST(NestStrips, MissedFillTargetLeavesPartsTurned)
{
    CNestingEngine e = MakeEngine(Kerf(0), {MakePart(500, 1000, true)}, {FreshArea(1000, 1000)});
    int area = -1;
    EXPECT_EQ(e.NestStripsFillTarget(&area), 0);  // fills 0.5
    EXPECT_TRUE(e.m_layouts.empty());
    // The turn made while trying the combination stays after the miss: 500 x 1000 now lies as 1000
    // x 500. Code that reads part sizes after a result of 0 has to expect this.
    EXPECT_EQ(e.m_parts[0].m_fLength, 1000);
    EXPECT_EQ(e.m_parts[0].m_fWidth, 500);
    // Without a target the same combination is proposed.
    EXPECT_EQ(e.NestStripsRatio(&area), 1);
}

TEST(NestStrips, FillTargetMetExactly)
{
    // 0.92 is reached in single precision: 920 x 1000 of 1000 x 1000.
    CNestingEngine e = MakeEngine(Kerf(0), {MakePart(920, 1000, false)}, {FreshArea(1000, 1000)});
    // Precision decides this case: 0.92 as a float rounds up to about 0.92000002, so a fill worked
    // out in double would fall just short of a float target.
    int area = -1;
    EXPECT_EQ(e.NestStripsFillTarget(&area), 1);
}

TEST(NestStrips, SingleStripNeedsAClearImprovement)
{
    // The spans are 0.96, 0.9605 and 0.975 of the length 1000. The widths 100, 200 and 300 tie the
    // parts to the areas: 150 takes only the first part, 250 also the second, 350 all three.
    const std::vector<CDtl> parts = {MakePart(960, 100, false), MakePart(960.5f, 200, false),
                                     MakePart(975, 300, false)};
    {
        CNestingEngine e = MakeEngine(Kerf(0), parts, {FreshArea(1000, 150), FreshArea(1000, 250)});
        int area = -1;
        ASSERT_EQ(e.NestStripsFull(&area), 1);
        EXPECT_EQ(area, 0);  // 0.9605 is less than 0.001 better than 0.96
        EXPECT_EQ(e.m_layouts[0].m_parts[0].m_nId, 0);
    }
    CNestingEngine e = MakeEngine(Kerf(0), parts,
                                  {FreshArea(1000, 150), FreshArea(1000, 250), FreshArea(1000, 350)});
    int area = -1;
    ASSERT_EQ(e.NestStripsFull(&area), 1);
    // 0.975 beats 0.96 by 0.015, well over the 0.001 needed, so the later area now wins.
    EXPECT_EQ(area, 2);
    EXPECT_EQ(e.m_layouts[0].m_parts[0].m_nId, 2);
    // Below 0.95 nothing is taken.
    CNestingEngine low = MakeEngine(Kerf(0), {MakePart(940, 100, false)}, {FreshArea(1000, 150)});
    EXPECT_EQ(low.NestStripsFull(&area), 0);
}

TEST(NestStrips, StripHoldsAtMostThreeHundredParts)
{
    // 500 parts of length 10 would fit along 5000, so it is the cap of 300 and not the area that
    // ends the first strip at 3000. The other 100 go into a second strip.
    std::vector<CDtl> parts(400, MakePart(10, 10, false));
    CNestingEngine e = MakeEngine(Kerf(0), parts, {FreshArea(5000, 100)});
    int area = -1;
    ASSERT_EQ(e.NestStripsUnlimited(&area), 400);
    ASSERT_EQ(e.m_layouts.size(), 2u);
    EXPECT_EQ(e.m_layouts[0].m_nParts, 300);
    EXPECT_EQ(e.m_layouts[1].m_nParts, 100);
    EXPECT_EQ(e.m_layouts[0].m_fLength, 3000);
}

TEST(NestStrips, CombinationStacksStripsUpToTheWidth)
{
    // Rows of 2 x 480 across 1000: four rows of 200 fit in 999, the fifth not.
    std::vector<CDtl> parts(10, MakePart(480, 196, false));
    CNestingEngine e = MakeEngine(Kerf(4), parts, {FreshArea(1000, 999)});
    int area = -1;
    ASSERT_EQ(e.NestStripsFillTarget(&area), 0);  // 0.768 misses the target
    ASSERT_EQ(e.NestStripsRatio(&area), 8);
    EXPECT_EQ(e.m_layouts.size(), 4u);
    // The strips placed are those of the last proposing call, so area must come from that same
    // call.
    e.PlaceStrips(area);
    for (const CDtl& p : e.m_parts) {
        // Two of the ten parts stay free and have no position to check.
        if (p.m_bFree) continue;
        EXPECT_LE(p.m_fX + p.m_fLength, 1000);
        EXPECT_LE(p.m_fY + p.m_fWidth, 999);
    }
}

TEST(NestStrips, WideningToMinimumSawDistanceAtTheSheetEdge)
{
    CNestSettings s = Kerf(4);
    s.bWidCutMin = true;
    s.fWidCutMin = 150;
    s.fDistBorderLeft = 10;
    // At the edge: x = 10 - 2.
    for (auto [x, width] : {std::pair{8.0f, 150.0f}, std::pair{100.0f, 104.0f}}) {
        // Only x differs between the two cases. At x = 8, the border of 10 less half the kerf, the
        // strip of 104 is widened to 150; at x = 100 it stays 104.
        CNestingEngine e = MakeEngine(s, {MakePart(960, 100, false)}, {FreshArea(1000, 600, x, 8)});
        int area = -1;
        ASSERT_EQ(e.NestStripsFull(&area), 1);
        EXPECT_EQ(e.m_layouts[0].m_fWidth, width) << x;
        // The thickness keeps the cut size 100 + 4 even when the width has been raised to 150.
        EXPECT_EQ(e.m_layouts[0].m_fThickness, 104);
    }
}

// What the strips strategies keep between calls (the strips of every area
// size, under either tie rule, and the window lists across turns) never
// changes a proposal: on an engine that has run every strategy, placed
// proposals and turned parts for missed fill targets, each strategy
// proposes what a copy made just before the call, which keeps nothing,
// proposes.
TEST(NestStrips, KeptStripsProposeWhatAFreshCopyProposes)
{
    // Counts commits so that the final check fails if the strategies propose next to nothing and
    // the comparisons pass idly.
    int placements = 0;
    for (unsigned group = 1; group <= 24; ++group) {
        unsigned seed = group;
        // Gives a whole number from 0 to n - 1, taken from the upper bits because the low bits of
        // such a generator repeat quickly. The unsigned product may wrap.
        auto next = [&seed](unsigned n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<float>((seed >> 16) % n);
        };
        // A few near sizes, so that windows hold several parts and strips
        // tie; some groups with equal parts only a few millimetres apart.
        std::vector<CDtl> parts;
        // Lengths run from 150 to 500 in odd groups and from 150 to 171 in even ones.
        const float step = group % 2 ? 50.0f : 3.0f;
        for (int i = 0; i < 40; ++i)
            parts.push_back(MakePart(150 + step * next(8), 60 + 20 * next(6), next(4) != 0));
        std::vector<CStockItem> sheets;
        // Lengths 1200, 1100 and 1000 each occur twice under different stock numbers, so strips
        // kept for one area size can be used again for another sheet.
        for (int i = 0; i < 6; ++i) sheets.push_back(FreshArea(1200 - 100 * (i % 3), 700, 0, 0, i));
        CNestSettings settings = Kerf(4, static_cast<int>(group % 3));
        CNestingEngine e = MakeEngine(settings, parts, sheets);
        e.m_nSheetBudget = 6;
        for (bool placed = true; placed;) {
            // Every strategy in turn, then the first that proposed is placed.
            const Named* chosen = nullptr;
            for (const Named& n : kAll) {
                // Copied anew for each strategy, because the one before may have turned parts even
                // without proposing.
                CNestingEngine fresh = e;
                int area = -1, freshArea = -1;
                const int got = Call(e, n.fn, &area);
                ASSERT_EQ(got, Call(fresh, n.fn, &freshArea)) << n.name << " group " << group;
                ASSERT_EQ(area, freshArea) << n.name << " group " << group;
                ASSERT_EQ(e.m_layouts.size(), fresh.m_layouts.size()) << n.name << " group " << group;
                for (size_t l = 0; l < e.m_layouts.size(); ++l) {
                    const CNestLayout& a = e.m_layouts[l];
                    const CNestLayout& b = fresh.m_layouts[l];
                    EXPECT_EQ(a.m_fLength, b.m_fLength) << n.name << " group " << group;
                    EXPECT_EQ(a.m_fWidth, b.m_fWidth) << n.name << " group " << group;
                    // This stops the test on a mismatch, since the loop below indexes both layouts
                    // by one count.
                    ASSERT_EQ(a.m_nParts, b.m_nParts) << n.name << " group " << group;
                    for (int t = 0; t < a.m_nParts; ++t)
                        EXPECT_EQ(a.m_parts[static_cast<size_t>(t)].m_nId,
                                  b.m_parts[static_cast<size_t>(t)].m_nId)
                            << n.name << " group " << group;
                }
                // Part lengths are compared even when nothing was proposed, because a turn left by
                // a missed target affects the next strategy.
                for (size_t p = 0; p < e.m_parts.size(); ++p)
                    ASSERT_EQ(e.m_parts[p].m_fLength, fresh.m_parts[p].m_fLength)
                        << n.name << " group " << group;
                if (got > 0 && !chosen) chosen = &n;
            }
            placed = chosen != nullptr;
            if (!placed) break;
            int area = -1;
            // The strategies called after the chosen one have replaced m_layouts, so it must
            // propose again before its strips can be placed.
            ASSERT_GT(Call(e, chosen->fn, &area), 0);
            e.PlaceStrips(area);
            ++placements;
        }
    }
    EXPECT_GE(placements, 48);  // every group is placed in a few commits
}
