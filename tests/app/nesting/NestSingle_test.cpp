// Single-part strategies and the fast strategy.
#include <gtest/gtest.h>

#include "CNestingEngine.h"
#include "NestFixtures.h"

namespace {
// A 2800 x 2070 sheet with trims 10 offered as the run offers it.
CNestingEngine LongPartEngine(std::vector<CDtl> parts, const std::vector<CSheet>* sheets,
                              CNestSettings s = Kerf(4))
{
    s.fDistBorderLeft = s.fDistBorderRight = s.fDistBorderTop = s.fDistBorderBottom = 10;
    CNestingEngine e = MakeEngine(s, std::move(parts), {FreshArea(2784, 2054, 8, 8, 0)});
    e.SetSheetCatalogue(sheets);
    return e;
}
}  // namespace

TEST(NestSingle, LongPartAgainstUsableSheetLength)
{
    const std::vector<CSheet> sheets = {CSheet(2800, 2070, 16, 0, 0, 5)};
    struct Case {
        float length, width;
        bool rotate;
        int expect;
    } cases[] = {{1500, 600, false, 1}, {1200, 600, false, 0}, {1200, 600, true, 0},
                 // a turnable part whose longer side is short of the area's shorter side
                 {1500, 600, true, 0}};
    for (const Case& c : cases) {
        CNestingEngine e = LongPartEngine({MakePart(c.length, c.width, c.rotate)}, &sheets);
        int area = -1;
        ASSERT_EQ(e.NestLongPart(&area), c.expect) << c.length << " " << c.rotate;
        if (!c.expect) continue;
        const CNestLayout& l = e.m_layouts[0];
        EXPECT_EQ(l.m_nOrientation, 2);
        EXPECT_EQ(l.m_fLength, 1504);
        EXPECT_EQ(l.m_fThickness, 1504);
        EXPECT_EQ(l.m_fWidth, 604);
    }
}

TEST(NestSingle, LongPartPrefersTheGreaterSpan)
{
    const std::vector<CSheet> sheets = {CSheet(2800, 2070, 16, 0, 0, 5)};
    CNestingEngine e = LongPartEngine({MakePart(1500, 600, false), MakePart(2000, 300, false)}, &sheets);
    int area = -1;
    ASSERT_EQ(e.NestLongPart(&area), 1);
    EXPECT_EQ(e.m_layouts[0].m_parts[0].m_nId, 1);  // 2004 / 2784 beats 1504 / 2784
}

TEST(NestSingle, LongPartWithRestsAfterSheetsLooksAtNothing)
{
    const std::vector<CSheet> sheets = {CSheet(2800, 2070, 16, 0, 0, 5)};
    CNestSettings s = Kerf(4);
    s.bWasteNest = true;
    s.bWasteNestPrior = false;
    CNestingEngine e = LongPartEngine({MakePart(1500, 600, false)}, &sheets, s);
    int area = -1;
    EXPECT_EQ(e.NestLongPart(&area), 0);
    s.bWasteNestPrior = true;
    CNestingEngine first = LongPartEngine({MakePart(1500, 600, false)}, &sheets, s);
    EXPECT_EQ(first.NestLongPart(&area), 1);
    // An area whose sheet is not in the catalogue is passed over.
    CNestingEngine none = LongPartEngine({MakePart(1500, 600, false)}, nullptr);
    EXPECT_EQ(none.NestLongPart(&area), 0);
}

// The long-part search keeps its takes between calls: a new kerf changes
// which parts are long, and a placed part is no longer offered.
TEST(NestSingle, LongPartTakesFollowTheKerfAndThePlacedParts)
{
    const std::vector<CSheet> sheets = {CSheet(2800, 2070, 16, 0, 0, 5)};
    auto settings = [](float k) {
        CNestSettings s = Kerf(k);
        s.fDistBorderLeft = s.fDistBorderRight = s.fDistBorderTop = s.fDistBorderBottom = 10;
        return s;
    };
    // Usable length 2780: part 0 is long only with the kerf (2 x 1389 + 4),
    // and spans more of the area than part 1.
    CNestingEngine e = MakeEngine(settings(4), {MakePart(1389, 1300, false), MakePart(1400, 300, false)},
                                  {FreshArea(2784, 2054, 8, 8, 0), FreshArea(2784, 2054, 8, 8, 0)});
    e.SetSheetCatalogue(&sheets);
    e.m_nSheetBudget = 2;
    int area = -1;
    ASSERT_EQ(e.NestLongPart(&area), 1);
    EXPECT_EQ(e.m_layouts[0].m_parts[0].m_nId, 0);
    e.SetSettings(settings(0));
    ASSERT_EQ(e.NestLongPart(&area), 1);
    EXPECT_EQ(e.m_layouts[0].m_parts[0].m_nId, 1);
    e.SetSettings(settings(4));
    ASSERT_EQ(e.NestLongPart(&area), 1);
    ASSERT_EQ(e.m_layouts[0].m_parts[0].m_nId, 0);
    e.PlaceStrips(area);
    ASSERT_EQ(e.NestLongPart(&area), 1);
    EXPECT_EQ(e.m_layouts[0].m_parts[0].m_nId, 1);
    e.PlaceStrips(area);
    EXPECT_EQ(e.NestLongPart(&area), 0);
}

// A proposal that turns a part leaves the engine's kept lists as they are:
// every strategy then proposes what an engine with fresh views proposes.
TEST(NestSingle, TurnedPartKeepsEveryStrategyAsFresh)
{
    const std::vector<CSheet> sheets = {CSheet(2800, 2070, 16, 0, 0, 5)};
    CNestingEngine e = LongPartEngine({MakePart(600, 2100, true), MakePart(500, 600, false),
                                       MakePart(500, 600, false), MakePart(610, 400, true),
                                       MakePart(590, 1000, true)},
                                      &sheets);
    e.m_nSheetBudget = 1;
    int area = -1;
    ASSERT_GT(e.NestStripsUnlimited(&area), 0);  // makes the lists of the windows near 600
    ASSERT_EQ(e.NestLongPart(&area), 1);
    ASSERT_EQ(e.m_layouts[0].m_parts[0].m_nId, 0);
    ASSERT_EQ(e.m_parts[0].m_fLength, 2100);  // turned: it lies across the sheet now
    auto layouts = [](const CNestingEngine& x) {
        std::vector<std::vector<float>> out;
        for (const CNestLayout& l : x.m_layouts) {
            std::vector<float> v = {l.m_fLength, l.m_fWidth, l.m_fThickness,
                                    static_cast<float>(l.m_nOrientation)};
            for (int i = 0; i < l.m_nParts; ++i) {
                const CDtl& d = l.m_parts[static_cast<size_t>(i)];
                v.insert(v.end(), {static_cast<float>(d.m_nId), d.m_fLength, d.m_fWidth});
            }
            out.push_back(v);
        }
        return out;
    };
    using Strategy = int (CNestingEngine::*)(int*);
    for (Strategy s : {&CNestingEngine::NestStripsFillTarget, &CNestingEngine::NestStripsUnlimited,
                       &CNestingEngine::NestStripsFull, &CNestingEngine::NestStripsRatio,
                       &CNestingEngine::NestSpanningPart, &CNestingEngine::NestFast}) {
        CNestingEngine fresh = e;  // a copy makes its views anew
        int a = -1, b = -1;
        const int n = (e.*s)(&a);
        EXPECT_EQ(n, (fresh.*s)(&b));
        EXPECT_EQ(a, b);
        EXPECT_EQ(layouts(e), layouts(fresh));
    }
}

// An area found to take a part is asked again once the kerf changes.
// Both searches keep what they found for an area size between calls. In a
// square area a turnable part ties with itself turned and the way it lies
// wins; once a proposal for another area has turned it, the square area must
// take it the new way it lies, as an engine with fresh views does.
TEST(NestSingle, SingleSearchesTakeATurnedPartAsFresh)
{
    const std::vector<CSheet> sheets = {CSheet(2800, 2070, 16, 0, 0, 5)};
    using Strategy = int (CNestingEngine::*)(int*);
    for (Strategy search : {&CNestingEngine::NestLongPart, &CNestingEngine::NestSpanningPart}) {
        CNestingEngine e = LongPartEngine({MakePart(2050, 600, true)}, &sheets);
        const CStockItem square = FreshArea(2054, 2054, 8, 8, 0), narrow = FreshArea(700, 2054, 8, 8, 0);
        int area = -1;
        e.SetAreas({square});
        ASSERT_EQ((e.*search)(&area), 1);
        ASSERT_EQ(e.m_parts[0].m_fLength, 2050);  // as it lies
        e.SetAreas({narrow});
        ASSERT_EQ((e.*search)(&area), 1);
        ASSERT_EQ(e.m_parts[0].m_fLength, 600);  // turned to fit across
        e.SetAreas({square});
        CNestingEngine fresh = e;  // a copy makes its views anew
        int b = -1;
        ASSERT_EQ((e.*search)(&area), 1);
        ASSERT_EQ((fresh.*search)(&b), 1);
        EXPECT_EQ(e.m_parts[0].m_fLength, 600);  // taken the way it lies now
        EXPECT_EQ(e.m_parts[0].m_fLength, fresh.m_parts[0].m_fLength);
        EXPECT_EQ(e.m_layouts[0].m_fLength, fresh.m_layouts[0].m_fLength);
        EXPECT_EQ(e.m_layouts[0].m_fWidth, fresh.m_layouts[0].m_fWidth);
    }
}

TEST(NestSingle, AreaFitFollowsTheKerf)
{
    CNestingEngine e = MakeEngine(Kerf(4), {MakePart(990, 100, false)}, {FreshArea(1000, 600)});
    int area = -1;
    for (float k : {4.0f, 20.0f, 4.0f, 10.0f, 12.0f}) {
        e.SetSettings(Kerf(k));
        EXPECT_EQ(e.NestSpanningPart(&area), 990 + k <= 1000 ? 1 : 0) << k;
        EXPECT_EQ(e.NestLongPart(&area), 0) << k;  // no catalogue: nothing is long
    }
}

TEST(NestSingle, SpanningPartCoversNinetyFivePercent)
{
    struct Case {
        float length, width;
        int expect;
    } cases[] = {{950, 100, 1}, {940, 100, 0}, {100, 560, 0}, {100, 567, 1}};
    for (const Case& c : cases) {
        CNestingEngine e = MakeEngine(Kerf(4), {MakePart(c.length, c.width, false)}, {FreshArea(1000, 600)});
        int area = -1;
        EXPECT_EQ(e.NestSpanningPart(&area), c.expect) << c.length << " x " << c.width;
        if (c.expect) {
            EXPECT_EQ(e.m_layouts[0].m_nOrientation, 1);
            EXPECT_EQ(e.m_layouts[0].m_fLength, c.length + 4);
        }
    }
    // Fresh stock beyond the budget is not examined.
    CNestingEngine e = MakeEngine(Kerf(4), {MakePart(950, 100, false)}, {FreshArea(1000, 600)});
    e.m_nSheetsOpened = 1;
    int area = -1;
    EXPECT_EQ(e.NestSpanningPart(&area), 0);
}

TEST(NestSingle, SpanningPartWidensWithoutTheEdgeTest)
{
    CNestSettings s = Kerf(4);
    s.bWidCutMin = true;
    s.fWidCutMin = 150;
    CNestingEngine e = MakeEngine(s, {MakePart(950, 100, false)}, {FreshArea(1000, 600, 300, 300)});
    int area = -1;
    ASSERT_EQ(e.NestSpanningPart(&area), 1);
    EXPECT_EQ(e.m_layouts[0].m_fWidth, 150);
    EXPECT_EQ(e.m_layouts[0].m_fThickness, 104);
}

TEST(NestSingle, FastSeedBySpanIsStrictlyAboveEightyFivePercent)
{
    struct Case {
        float length;
        int seed;  // the part the proposal starts from
    } cases[] = {{860, 0}, {850, 1}};
    for (const Case& c : cases) {
        CNestingEngine e = MakeEngine(Kerf(0), {MakePart(c.length, 100, false), MakePart(300, 500, false)},
                                      {FreshArea(1000, 600)});
        int area = -1;
        ASSERT_GE(e.NestFast(&area), 1);
        EXPECT_EQ(e.m_layouts[0].m_parts[0].m_nId, c.seed) << c.length;
    }
}

TEST(NestSingle, FastSeedByFillWhenNothingFitsStrictly)
{
    CNestingEngine e = MakeEngine(Kerf(0), {MakePart(1000, 100, false)}, {FreshArea(1000, 600)});
    int area = -1;
    ASSERT_EQ(e.NestFast(&area), 1);
    EXPECT_EQ(e.m_layouts[0].m_fLength, 1000);

    // The greatest fill that fits as it lies or turned: the turnable part, turned.
    CNestingEngine t = MakeEngine(Kerf(0), {MakePart(700, 400, false), MakePart(500, 900, true)},
                                  {FreshArea(1000, 600)});
    ASSERT_GE(t.NestFast(&area), 1);
    EXPECT_EQ(t.m_layouts[0].m_parts[0].m_nId, 1);
    EXPECT_EQ(t.m_parts[1].m_fLength, 900);
    EXPECT_EQ(t.m_parts[1].m_fWidth, 500);
}

TEST(NestSingle, FastKeepsTheRowOnEqualFill)
{
    for (auto [direct, orientation] : {std::pair{2, 1}, std::pair{1, 2}, std::pair{0, 1}}) {
        CNestingEngine e = MakeEngine(Kerf(0, direct), {MakePart(500, 500, false)}, {FreshArea(1000, 600)});
        int area = -1;
        ASSERT_EQ(e.NestFast(&area), 1);
        EXPECT_EQ(e.m_layouts[0].m_nOrientation, orientation) << direct;
    }
}

TEST(NestSingle, FastBuildsTheBestStripOfSimilarParts)
{
    // Seed 900 x 300 (greatest fill); members within 4 % of 300 join along x.
    CNestingEngine e = MakeEngine(Kerf(0), {MakePart(300, 290, false), MakePart(900, 300, false),
                                            MakePart(100, 305, false), MakePart(200, 100, false)},
                                  {FreshArea(1300, 600)});
    int area = -1;
    ASSERT_EQ(e.NestFast(&area), 3);
    const CNestLayout& l = e.m_layouts[0];
    EXPECT_EQ(l.m_nOrientation, 1);
    EXPECT_EQ(l.m_fLength, 1300);
    EXPECT_EQ(l.m_fWidth, 305);
    // Widest first.
    EXPECT_EQ(l.m_parts[0].m_nId, 2);
    EXPECT_EQ(l.m_parts[1].m_nId, 1);
    EXPECT_EQ(l.m_parts[2].m_nId, 0);
}
