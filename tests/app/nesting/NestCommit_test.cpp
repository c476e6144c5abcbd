// Commits and merges of free areas.
#include <gtest/gtest.h>

#include "CNestingEngine.h"
#include "NestFixtures.h"

namespace {
struct Rect {
    float x, y, length, width;
};

void ExpectArea(const CStockItem& a, Rect r, const char* what)
{
    EXPECT_EQ(a.m_fX, r.x) << what;
    EXPECT_EQ(a.m_fY, r.y) << what;
    EXPECT_EQ(a.m_fLength, r.length) << what;
    EXPECT_EQ(a.m_fWidth, r.width) << what;
}

// Two parts 500 x 300 in one row, kerf 4, into a fresh 2800 x 2070 area at (10, 20).
CNestingEngine TwoPartRow(CNestSettings s = Kerf(4))
{
    CNestingEngine e = MakeEngine(s, {MakePart(500, 300, false), MakePart(500, 300, false)},
                                  {CStockItem(2800, 2070, 10, 20, 3, -1, 0)});
    e.m_fMinWidth = 100;
    e.m_layouts = {RowStrip({0, 1}, e, 4)};
    return e;
}
}  // namespace

TEST(NestCommit, PlanNumbersAndOpenedSheets)
{
    CNestingEngine e = MakeEngine(Kerf(0), std::vector<CDtl>(3, MakePart(100, 100, false)),
                                  {FreshArea(1000, 1000, 0, 0, 4), CStockItem(500, 500, 0, 0, 2, -1, 17)});
    e.m_layouts = {RowStrip({0}, e, 0)};
    e.PlaceStrips(0);
    EXPECT_EQ(e.m_nPlans, 1);
    EXPECT_EQ(e.m_nSheetsOpened, 1);
    EXPECT_EQ(e.m_parts[0].m_nCart, 1);
    EXPECT_EQ(e.m_parts[0].m_nStock, 4);
    EXPECT_EQ(e.m_parts[0].m_bWaste, 0);
    EXPECT_EQ(e.m_parts[0].m_bFree, 0);
    // The rest moved to index 0; it gets plan 2 but counts no sheet.
    e.m_layouts = {RowStrip({1}, e, 0)};
    e.PlaceStrips(0);
    EXPECT_EQ(e.m_nPlans, 2);
    EXPECT_EQ(e.m_nSheetsOpened, 1);
    EXPECT_EQ(e.m_parts[1].m_nCart, 2);
    EXPECT_EQ(e.m_parts[1].m_bWaste, 17);
    EXPECT_EQ(e.m_parts[1].m_nStock, 2);
    // A remainder keeps its plan number.
    int i = 0;
    while (e.m_areas[static_cast<size_t>(i)].m_nPlan != 1) ++i;
    e.m_layouts = {RowStrip({2}, e, 0)};
    e.PlaceStrips(i);
    EXPECT_EQ(e.m_nPlans, 2);
    EXPECT_EQ(e.m_parts[2].m_nCart, 1);
    EXPECT_EQ(e.m_nCommits, 3);
}

// Equal fresh sheets offered one per item: a commit into one of them leaves
// the list as if that very item had gone, the rest of the run unchanged in
// front of the later areas, and the engine goes on from there.
TEST(NestCommit, CommitIntoARunOfEqualSheetsKeepsTheListOrder)
{
    const CStockItem rest(500, 500, 0, 0, 2, -1, 17), sheet = FreshArea(1000, 1000, 0, 0, 4),
        other(600, 600, 0, 0, 5, -1, 18);
    CNestingEngine e = MakeEngine(Kerf(0), std::vector<CDtl>(4, MakePart(100, 100, false)),
                                  {rest, sheet, sheet, sheet, other});
    e.m_nSheetBudget = 3;
    auto same = [](const CStockItem& a, const CStockItem& b) {
        return a.m_fLength == b.m_fLength && a.m_fWidth == b.m_fWidth && a.m_fX == b.m_fX &&
               a.m_fY == b.m_fY && a.m_nIndex == b.m_nIndex && a.m_nPlan == b.m_nPlan &&
               a.m_nRest == b.m_nRest && a.m_nCommit == b.m_nCommit;
    };
    for (int commit = 1; commit <= 2; ++commit) {
        e.m_layouts = {RowStrip({commit - 1}, e, 0)};
        e.PlaceStrips(1);  // the first sheet of the run
        const size_t sheets = static_cast<size_t>(3 - commit);
        ASSERT_GT(e.m_areas.size(), sheets + 2);
        EXPECT_TRUE(same(e.m_areas[0], rest));
        for (size_t i = 1; i <= sheets; ++i) EXPECT_TRUE(same(e.m_areas[i], sheet)) << commit << " " << i;
        EXPECT_TRUE(same(e.m_areas[sheets + 1], other)) << commit;
        for (size_t i = sheets + 2; i < e.m_areas.size(); ++i) {
            EXPECT_GE(e.m_areas[i].m_nPlan, 1) << commit << " " << i;
            EXPECT_EQ(e.m_areas[i].m_nIndex, 4) << commit << " " << i;
        }
        EXPECT_EQ(e.m_parts[static_cast<size_t>(commit - 1)].m_nCart, commit);
        EXPECT_EQ(e.m_parts[static_cast<size_t>(commit - 1)].m_nStock, 4);
    }
    EXPECT_EQ(e.m_nSheetsOpened, 2);
    // The strategies and merges read the list as it now is.
    e.MergeFreeAreas();
    e.CalcMinPartSize();
    int area = -1;
    ASSERT_GT(e.NestFast(&area), 0);
    ASSERT_GE(area, 0);
    e.PlaceStrips(area);
    EXPECT_EQ(e.m_parts[2].m_bFree, 0);
}

TEST(NestCommit, PlaceStripsStaircase)
{
    CNestingEngine e = TwoPartRow();
    e.PlaceStrips(0);
    EXPECT_EQ(e.m_parts[0].m_fX, 12);
    EXPECT_EQ(e.m_parts[0].m_fY, 22);
    EXPECT_EQ(e.m_parts[1].m_fX, 516);
    EXPECT_EQ(e.m_parts[1].m_fY, 22);
    ASSERT_EQ(e.m_areas.size(), 2u);
    ExpectArea(e.m_areas[0], {1018, 20, 1792, 2070}, "right");
    ExpectArea(e.m_areas[1], {10, 324, 1008, 1766}, "top");
    for (const CStockItem& a : e.m_areas) {
        EXPECT_EQ(a.m_nPlan, 1);
        EXPECT_EQ(a.m_nIndex, 3);
        EXPECT_EQ(a.m_nCommit, 1);
        EXPECT_EQ(a.m_fCutLength, 0);
    }
    EXPECT_EQ(e.m_nAreas, 2);
}

TEST(NestCommit, PlaceStripsExFullWidthTop)
{
    CNestingEngine e = TwoPartRow();
    e.PlaceStripsEx(0);
    EXPECT_EQ(e.m_parts[1].m_fX, 516);
    ASSERT_EQ(e.m_areas.size(), 2u);
    ExpectArea(e.m_areas[0], {1018, 20, 1792, 304}, "right");
    ExpectArea(e.m_areas[1], {10, 324, 2800, 1766}, "top");
    EXPECT_EQ(e.m_areas[0].m_nCommit, 0);
    EXPECT_EQ(e.m_areas[1].m_nCommit, 0);
}

TEST(NestCommit, PlaceStripsExPreCutsForMaximumCutLength)
{
    CNestSettings s = Kerf(4);
    s.bCutMax = true;
    s.fCutMax = 2000;
    CNestingEngine e = TwoPartRow(s);
    e.PlaceStripsEx(0);
    ASSERT_EQ(e.m_areas.size(), 2u);  // the strip's right remainder has length 0
    ExpectArea(e.m_areas[0], {1018, 20, 1792, 2070}, "pre-cut");
    EXPECT_EQ(e.m_areas[0].m_nCommit, 0);
    EXPECT_EQ(e.m_areas[0].m_fCutLength, 1792);
    ExpectArea(e.m_areas[1], {10, 324, 1008, 1766}, "top");
    EXPECT_EQ(e.m_areas[1].m_nCommit, 0);
    EXPECT_EQ(e.m_areas[1].m_fCutLength, 1008);
}

TEST(NestCommit, PlaceStripsCutLengthsOfRows)
{
    CNestSettings s = Kerf(0);
    s.bCutMax = true;
    s.fCutMax = 5000;
    CNestingEngine e = MakeEngine(s, {MakePart(600, 100, false), MakePart(400, 100, false)},
                                  {FreshArea(1000, 1000)});
    e.m_fMinWidth = 50;
    e.m_layouts = {RowStrip({0}, e, 0), RowStrip({1}, e, 0)};
    e.PlaceStrips(0);
    ASSERT_EQ(e.m_areas.size(), 3u);
    ExpectArea(e.m_areas[0], {600, 0, 400, 1000}, "first right");
    EXPECT_EQ(e.m_areas[0].m_nCommit, 0);
    EXPECT_EQ(e.m_areas[0].m_fCutLength, 400);
    ExpectArea(e.m_areas[1], {400, 100, 200, 900}, "second right");
    EXPECT_EQ(e.m_areas[1].m_nCommit, 1);
    EXPECT_EQ(e.m_areas[1].m_fCutLength, 400);  // max(400, 400)
    ExpectArea(e.m_areas[2], {0, 200, 400, 800}, "top");
    EXPECT_EQ(e.m_areas[2].m_nCommit, 1);
    EXPECT_EQ(e.m_areas[2].m_fCutLength, 400);
}

TEST(NestCommit, PlaceStripsColumnsWithWidenedGap)
{
    CNestingEngine e = MakeEngine(Kerf(0), {MakePart(100, 300, false), MakePart(100, 200, false)},
                                  {FreshArea(1000, 1000)});
    e.m_fMinWidth = 50;
    CNestLayout col = ColumnStrip({0, 1}, e, 0);
    col.m_fLength = 200;  // widened to the minimum saw distance
    e.m_layouts = {col};
    e.PlaceStrips(0);
    EXPECT_EQ(e.m_parts[1].m_fX, 0);
    EXPECT_EQ(e.m_parts[1].m_fY, 300);
    ASSERT_EQ(e.m_areas.size(), 3u);
    ExpectArea(e.m_areas[0], {0, 500, 200, 500}, "above");
    ExpectArea(e.m_areas[1], {100, 0, 100, 500}, "gap");
    ExpectArea(e.m_areas[2], {200, 0, 800, 1000}, "right");
}

// Mended: a column of several parts committed with the one-row split would
// run past its area; it is placed as a column.
TEST(NestCommit, PlaceStripsExKeepsLongColumnsInsideTheArea)
{
    CNestingEngine e = MakeEngine(Kerf(4), {MakePart(600, 300, false), MakePart(600, 300, false)},
                                  {FreshArea(1000, 1000)});
    e.m_layouts = {ColumnStrip({0, 1}, e, 4)};
    e.PlaceStripsEx(0);
    for (const CDtl& p : e.m_parts) {
        EXPECT_LE(p.m_fX + p.m_fLength + 2, 1000);
        EXPECT_LE(p.m_fY + p.m_fWidth + 2, 1000);
    }
    EXPECT_EQ(e.m_parts[1].m_fX, 2);
    EXPECT_EQ(e.m_parts[1].m_fY, 306);
    // One-part columns are still laid in one row.
    CNestingEngine one = MakeEngine(Kerf(4), {MakePart(400, 300, false), MakePart(400, 200, false)},
                                    {FreshArea(1000, 1000)});
    one.m_layouts = {ColumnStrip({0}, one, 4), ColumnStrip({1}, one, 4)};
    one.PlaceStripsEx(0);
    EXPECT_EQ(one.m_parts[1].m_fX, 406);
    EXPECT_EQ(one.m_parts[1].m_fY, 2);
    ExpectArea(one.m_areas[0], {808, 0, 192, 304}, "right");
    ExpectArea(one.m_areas[1], {0, 304, 1000, 696}, "top");
}

TEST(NestMerge, PassBJoinsAreasWithNearlyAlignedLowerEdges)
{
    CNestingEngine e = MakeEngine(Kerf(4), {}, {PlanArea(500, 200, 0, 100, 1), PlanArea(300, 190, 500, 110, 1)});
    e.m_fMinWidth = 100;
    EXPECT_EQ(e.MergeFreeAreas(), 1);
    ExpectArea(e.m_areas[0], {0, 110, 800, 190}, "merged");
}

TEST(NestMerge, PassAHandsAnUnusableNeighbourToTheLeftArea)
{
    // j (30 wide) holds no part; i takes over its upper 100, j keeps its lower 100.
    CNestingEngine e = MakeEngine(Kerf(2), {MakePart(50, 50, false)},
                                  {PlanArea(500, 100, 0, 100, 1), PlanArea(30, 200, 500, 0, 1)});
    EXPECT_EQ(e.MergeFreeAreas(), 2);
    ExpectArea(e.m_areas[0], {0, 100, 530, 100}, "i");
    ExpectArea(e.m_areas[1], {500, 0, 30, 100}, "j");
}

// A plan in which a merge found nothing is searched again when what the
// search depended on changes: a narrower least width, a part that fitted
// the neighbour leaving.
TEST(NestMerge, RepeatedMergesSearchAgainWhenTheirConditionsChange)
{
    CNestingEngine e = MakeEngine(Kerf(4), {}, {PlanArea(500, 200, 0, 100, 1), PlanArea(300, 190, 500, 110, 1)});
    e.m_fMinWidth = 300;  // both areas too narrow to take over a neighbour
    EXPECT_EQ(e.MergeFreeAreas(), 2);
    e.m_fMinWidth = 400;
    EXPECT_EQ(e.MergeFreeAreas(), 2);
    e.m_fMinWidth = 100;
    EXPECT_EQ(e.MergeFreeAreas(), 1);
    ExpectArea(e.m_areas[0], {0, 110, 800, 190}, "narrower");

    // j (30 long) first takes the 20 x 20 part; once that lies on another
    // sheet, only the 50 x 50 part is left and i takes over j's upper half.
    CNestingEngine f = MakeEngine(Kerf(2), {MakePart(20, 20, false), MakePart(50, 50, false)},
                                  {PlanArea(500, 100, 0, 100, 1), PlanArea(30, 200, 500, 0, 1), FreshArea(1000, 1000)});
    f.m_nPlans = 1;
    EXPECT_EQ(f.MergeFreeAreas(), 3);
    EXPECT_EQ(f.MergeUnusableAreas(), 3);
    f.m_layouts = {RowStrip({0}, f, 2)};
    f.PlaceStrips(2);
    ASSERT_EQ(f.m_parts[0].m_nCart, 2);
    f.MergeFreeAreas();
    ExpectArea(f.m_areas[0], {0, 100, 530, 100}, "i");
    ExpectArea(f.m_areas[1], {500, 0, 30, 100}, "j");
}

TEST(NestMerge, MaximumCutLengthKeepsAreasOfDifferentCutsApart)
{
    CNestSettings s = Kerf(4);
    s.bCutMax = true;
    s.fCutMax = 2000;
    for (auto [cut, merged] : {std::pair{1000.0f, 1}, std::pair{1100.0f, 2}}) {
        CStockItem i = PlanArea(500, 200, 0, 100, 1, 1);
        CStockItem j = PlanArea(300, 190, 500, 110, 1, 2);
        i.m_fCutLength = 996;
        j.m_fCutLength = cut;
        CNestingEngine e = MakeEngine(s, {}, {i, j});
        e.m_fMinWidth = 100;
        EXPECT_EQ(e.MergeFreeAreas(), merged) << cut;
    }
}

TEST(NestMerge, UnusableAreaGrowsItsRightNeighbour)
{
    CNestingEngine e = MakeEngine(Kerf(0), {MakePart(50, 50, false)},
                                  {PlanArea(30, 200, 0, 0, 1), PlanArea(500, 100, 30, 100, 1)});
    EXPECT_EQ(e.MergeUnusableAreas(), 2);
    ExpectArea(e.m_areas[0], {0, 0, 30, 100}, "j");
    ExpectArea(e.m_areas[1], {0, 100, 530, 100}, "i");
}

// Mended: areas of different stock items are never merged; two fresh items
// are two sheets even when they come from one catalogue entry.
TEST(NestMerge, UnusableAreasStayOnTheirOwnStockItem)
{
    const std::vector<CDtl> parts = {MakePart(50, 50, false)};
    {
        CNestingEngine e = MakeEngine(Kerf(0), parts, {FreshArea(30, 200, 0, 0), FreshArea(500, 100, 30, 100)});
        EXPECT_EQ(e.MergeUnusableAreas(), 2);
        ExpectArea(e.m_areas[1], {30, 100, 500, 100}, "untouched");
    }
    CNestingEngine e = MakeEngine(Kerf(0), parts, {PlanArea(30, 200, 0, 0, 1), PlanArea(500, 100, 30, 100, 2)});
    EXPECT_EQ(e.MergeUnusableAreas(), 2);
    ExpectArea(e.m_areas[1], {30, 100, 500, 100}, "other plan");
}

// Mended: with kerf 0 an area shrunk to zero width is dropped and cannot
// swallow the width of the area it would join next.
TEST(NestMerge, ZeroWidthAreasAreDroppedWithKerfZero)
{
    CNestingEngine e = MakeEngine(Kerf(0), {MakePart(50, 50, false)},
                                  {PlanArea(500, 50, 0, -50, 1), PlanArea(500, 100, 0, 0, 1),
                                   PlanArea(30, 100, 500, 0, 1)});
    e.MergeFreeAreas();
    for (const CStockItem& a : e.m_areas) EXPECT_GT(a.m_fWidth, 0);
    ASSERT_EQ(e.m_areas.size(), 2u);
    ExpectArea(e.m_areas[0], {0, -50, 500, 50}, "below");
    ExpectArea(e.m_areas[1], {0, 0, 530, 100}, "joined");
    // A commit that fills the full width leaves no zero-width remainder.
    CNestingEngine c = MakeEngine(Kerf(0), {MakePart(600, 150, false), MakePart(500, 150, false)},
                                  {FreshArea(1000, 300)});
    c.m_layouts = {RowStrip({0}, c, 0), RowStrip({1}, c, 0)};
    c.PlaceStrips(0);
    for (const CStockItem& a : c.m_areas) {
        EXPECT_GT(a.m_fWidth, 0);
        EXPECT_GT(a.m_fLength, 0);
    }
}
