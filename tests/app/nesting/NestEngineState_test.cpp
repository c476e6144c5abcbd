// Engine state: loading by fibre code, smallest sizes, the shared option tests.
#include <gtest/gtest.h>

#include "CDataBase.h"
#include "CNestingEngine.h"
#include "NestFixtures.h"

TEST(NestEngineState, LoadsPartsByFibreCode)
{
    struct Case {
        int fibre;
        float length, width;
        int rotate;
    } cases[] = {{0, 700, 300, 0}, {1, 300, 700, 0}, {2, 700, 300, 1}, {3, 700, 300, 1}};
    for (const Case& c : cases) {
        CNestingEngine e;
        e.AddOrderLine(7, MakeLine(700, 300, c.fibre, 2));
        ASSERT_EQ(e.GetPartCount(), 2) << c.fibre;
        for (const CDtl& p : e.m_parts) {
            EXPECT_EQ(p.m_nId, 7);
            EXPECT_EQ(p.m_fLength, c.length) << c.fibre;
            EXPECT_EQ(p.m_fWidth, c.width) << c.fibre;
            EXPECT_EQ(p.m_bRotate, c.rotate) << c.fibre;
            EXPECT_EQ(p.m_bFree, 1);
            EXPECT_EQ(p.m_nCart, 0);
            EXPECT_EQ(p.m_nStock, 0);
            EXPECT_EQ(p.m_bWaste, 0);
        }
    }
}

TEST(NestEngineState, LineWithNothingLeftAddsNoPart)
{
    CNestingEngine e;
    e.AddOrderLine(0, MakeLine(700, 300, 0, 3));
    e.AddOrderLine(1, MakeLine(700, 300, 0, 0));
    e.AddOrderLine(2, MakeLine(700, 300, 0, -2));
    EXPECT_EQ(e.GetPartCount(), 3);
    EXPECT_EQ(e.m_parts.size(), 3u);
}

TEST(NestEngineState, ResetKeepsBudgetAndSmallestSizes)
{
    CNestingEngine e;
    e.AddOrderLine(0, MakeLine(700, 300, 0, 3));
    e.CalcMinPartSize();
    e.m_nSheetBudget = 4;
    e.m_areas.push_back(FreshArea(100, 100));
    e.Reset();
    EXPECT_EQ(e.GetPartCount(), 0);
    EXPECT_TRUE(e.m_parts.empty());
    EXPECT_EQ(e.GetAreaCount(), 0);
    EXPECT_EQ(e.m_nSheetBudget, 4);
    EXPECT_EQ(e.m_fMinLength, 700);
}

TEST(NestEngineState, SmallestSizesWithoutFreeParts)
{
    CNestingEngine e;
    e.CalcMinPartSize();
    EXPECT_EQ(e.m_fMinLength, 12000.0f);
    EXPECT_EQ(e.m_fMinWidth, 12000.0f);
    // A first part of 12000 does not end the scan.
    e.AddOrderLine(0, MakeLine(12000, 12000, 0, 1));
    e.AddOrderLine(1, MakeLine(400, 300, 0, 1));
    e.CalcMinPartSize();
    EXPECT_EQ(e.m_fMinLength, 400);
    EXPECT_EQ(e.m_fMinWidth, 300);
}

TEST(NestEngineState, SmallestSizesCountTurnableSidesAndAnyPartFits)
{
    CNestingEngine e(Kerf(4));
    e.m_parts = {MakePart(400, 250, true), MakePart(300, 500, false)};
    e.CalcMinPartSize();
    EXPECT_EQ(e.m_fMinLength, 250);
    EXPECT_TRUE(e.m_bMinLengthRotated);
    EXPECT_EQ(e.m_fMinLengthWidth, 400);
    EXPECT_EQ(e.m_fMinWidth, 250);
    EXPECT_EQ(e.m_fMinWidthLength, 400);

    e.m_areas = {FreshArea(260, 420)};
    EXPECT_TRUE(e.AnyPartFits(0));  // the turnable part fits turned
    e.m_parts[0].m_bFree = 0;
    EXPECT_FALSE(e.AnyPartFits(0));  // 304 > 260
    EXPECT_FALSE(e.AnyPartFits(5));
}

TEST(NestEngineState, SizeDifferenceOption)
{
    CNestSettings s;
    s.bDifMin = true;
    s.fDifMin = 20;
    CNestingEngine on(s);
    EXPECT_FALSE(on.CheckSizeDifference(500, 515));
    EXPECT_TRUE(on.CheckSizeDifference(500, 500.5f));
    EXPECT_TRUE(on.CheckSizeDifference(500, 530));
    EXPECT_TRUE(on.CheckSizeDifference(500, 520));  // 20 is not below the limit
    s.bDifMin = false;
    CNestingEngine off(s);
    EXPECT_TRUE(off.CheckSizeDifference(500, 515));
}

TEST(NestEngineState, CutLengthTest)
{
    CNestSettings s = Kerf(4);
    s.bCutMax = true;
    s.fCutMax = 2000;
    CNestingEngine e(s);
    EXPECT_TRUE(e.CheckCutLength(1000, 996));
    EXPECT_FALSE(e.CheckCutLength(1000, 997));
}

TEST(NestEngineState, AreaPlanOfFreshStock)
{
    CNestingEngine e;
    e.m_areas = {CStockItem(100, 100, 0, 0, 7, -1, 0), CStockItem(100, 100, 0, 0, 3, 2, 0)};
    int i = 0;
    EXPECT_EQ(e.GetAreaPlan(&i), -1);
    EXPECT_EQ(i, 7);
    i = 1;
    EXPECT_EQ(e.GetAreaPlan(&i), 2);
    EXPECT_EQ(i, 3);
}

TEST(NestEngineState, ToleranceByUnit)
{
    struct Case {
        int units, unit;
        float tol;
    } cases[] = {{0, 0, 1.0f}, {0, 1, 0.1f}, {1, 0, 0.039f}, {1, 1, 0.0033f}};
    for (const Case& c : cases) {
        CNestSettings s;
        s.nUnits = c.units;
        s.nUnitSize = c.unit;
        EXPECT_EQ(CNestingEngine(s).m_fTolerance, c.tol);
    }
}

TEST(NestEngineState, SettingsSnapshotFromParameterBlock)
{
    CDataBase& db = *pDB;
    const CNestSettings saved = CNestSettings::FromBlock(CNestBlock::FromDataBase(db));
    db.m_fWidCut = 4.5f;
    db.m_nNestDirect = 2;
    db.m_bCutMax = 1;
    db.m_fCutMax = 1800;
    db.m_fDistBorderLeft = 12;
    db.m_bWasteNestPrior = 1;
    db.m_bNestQuick = 0;
    CNestSettings s = CNestSettings::FromBlock(CNestBlock::FromDataBase(db));
    EXPECT_EQ(s.fWidCut, 4.5f);
    EXPECT_EQ(s.nNestDirect, 2);
    EXPECT_TRUE(s.bCutMax);
    EXPECT_EQ(s.fCutMax, 1800);
    EXPECT_EQ(s.fDistBorderLeft, 12);
    EXPECT_TRUE(s.bWasteNestPrior);
    s.bNestQuick = true;
    s.StoreFastNesting(&db);
    EXPECT_EQ(db.m_bNestQuick, 1);
    // Put the block back as it was.
    db.m_fWidCut = saved.fWidCut;
    db.m_nNestDirect = saved.nNestDirect;
    db.m_bCutMax = saved.bCutMax;
    db.m_fCutMax = saved.fCutMax;
    db.m_fDistBorderLeft = saved.fDistBorderLeft;
    db.m_bWasteNestPrior = saved.bWasteNestPrior;
    saved.StoreFastNesting(&db);
}

// Mended: every member starts defined, so a commit straight after
// construction reads a smallest width of 0 rather than garbage.
TEST(NestEngineState, ConstructorInitialisesEverything)
{
    CNestingEngine e(Kerf(4));
    EXPECT_EQ(e.m_nParts, 0);
    EXPECT_EQ(e.m_nAreas, 0);
    EXPECT_EQ(e.m_nPlans, 0);
    EXPECT_EQ(e.m_nSheetBudget, 0);
    EXPECT_EQ(e.m_nSheetsOpened, 0);
    EXPECT_EQ(e.m_nCommits, 0);
    EXPECT_EQ(e.m_fMinLength, 0);
    EXPECT_EQ(e.m_fMinLengthWidth, 0);
    EXPECT_EQ(e.m_fMinWidth, 0);
    EXPECT_EQ(e.m_fMinWidthLength, 0);
    EXPECT_FALSE(e.m_bMinLengthRotated);

    e.m_parts = {MakePart(500, 300, false)};
    e.m_areas = {FreshArea(1000, 1000)};
    e.m_layouts = {RowStrip({0}, e, 4)};
    e.PlaceStrips(0);
    ASSERT_EQ(e.m_areas.size(), 2u);  // right remainder and top remainder (696 > 0 + 4)
    EXPECT_EQ(e.m_areas[1].m_fWidth, 696);
}

// Mended: the area count follows the list even when the caller fills it
// directly, and every strategy sees every area.
TEST(NestEngineState, AreaCountFollowsTheList)
{
    CNestingEngine e(Kerf(0));
    e.m_parts = {MakePart(500, 300, false)};
    e.m_nSheetBudget = 5;
    e.m_areas.push_back(FreshArea(100, 100));
    e.m_areas.push_back(FreshArea(1000, 1000, 0, 0, 1));
    EXPECT_EQ(e.GetAreaCount(), 2);
    int area = -1;
    EXPECT_EQ(e.NestStripsUnlimited(&area), 1);
    EXPECT_EQ(area, 1);
    EXPECT_EQ(e.m_nAreas, 2);
    e.PlaceStrips(area);
    EXPECT_EQ(e.m_nAreas, static_cast<int>(e.m_areas.size()));
    EXPECT_EQ(e.GetAreaCount(), e.m_nAreas);
}

// The engine keeps its views of the parts between calls; they must follow
// placements, a reload of the group and a copy of the engine.
TEST(NestEngineState, KeptPartViewsFollowPlacementsReloadsAndCopies)
{
    CNestingEngine e(Kerf(0));
    for (int line = 0; line < 3; ++line) e.AddOrderLine(line, MakeLine(400, 300, 0, 1));
    e.SetAreas({FreshArea(1000, 1000), FreshArea(1000, 1000)});
    e.m_nSheetBudget = 2;
    e.CalcMinPartSize();
    int area = -1;
    ASSERT_EQ(e.NestStripsUnlimited(&area), 3);

    // A copy commits on its own; the original still sees every part free.
    CNestingEngine copy = e;
    copy.PlaceStrips(area);
    EXPECT_EQ(copy.PartsOfPlan(1), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(copy.NestStripsUnlimited(&area), 0);
    EXPECT_TRUE(e.PartsOfPlan(1).empty());
    EXPECT_EQ(e.NestStripsUnlimited(&area), 3);

    // A new group of the same size reuses the storage: its parts are free again.
    e.PlaceStrips(area);
    e.Reset();
    for (int line = 0; line < 3; ++line) e.AddOrderLine(line, MakeLine(400, 300, 0, 1));
    e.SetAreas({FreshArea(1000, 1000)});
    e.CalcMinPartSize();
    EXPECT_EQ(e.m_fMinLength, 400);
    EXPECT_EQ(e.NestStripsUnlimited(&area), 3);
}

// Parts placed out of index order come back by plan in index order, as the
// plans list them.
TEST(NestEngineState, PartsOfPlanInIndexOrder)
{
    CNestingEngine e = MakeEngine(Kerf(0), std::vector<CDtl>(4, MakePart(100, 100, false)),
                                  {FreshArea(1000, 1000), FreshArea(1000, 1000)});
    e.m_nSheetBudget = 2;
    EXPECT_TRUE(e.PartsOfPlan(1).empty());  // the lists are kept from here on
    e.m_layouts = {RowStrip({3, 1}, e, 0)};
    e.PlaceStrips(0);
    e.m_layouts = {RowStrip({2}, e, 0)};
    e.PlaceStrips(0);  // the second sheet, now first in the list: plan 2
    e.m_layouts = {RowStrip({0}, e, 0)};
    int i = 0;
    while (e.m_areas[static_cast<size_t>(i)].m_nPlan != 1) ++i;
    e.PlaceStrips(i);
    EXPECT_EQ(e.PartsOfPlan(1), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(e.PartsOfPlan(2), (std::vector<int>{2}));
    EXPECT_TRUE(e.PartsOfPlan(3).empty());
    EXPECT_TRUE(e.PartsOfPlan(-1).empty());
}
