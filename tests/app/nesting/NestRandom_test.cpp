// Generated groups under every combination of options: the independent
// validator finds no fault in any result.
#include <gtest/gtest.h>

#include <random>

#include "NestFixtures.h"
#include "NestScenario.h"

namespace {
class Gen {
public:
    explicit Gen(unsigned seed) : m_rng(seed) {}
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool Coin(int percent = 50) { return Int(1, 100) <= percent; }

private:
    std::mt19937 m_rng;
};

std::string Describe(const NestScenario& s, const CNestingEngine& e)
{
    const CNestSettings& st = s.settings;
    std::string d = "kerf " + std::to_string(st.fWidCut) + " direction " + std::to_string(st.nNestDirect) +
                    " trim " + std::to_string(st.fDistBorderLeft) + " cut max " + std::to_string(st.bCutMax) +
                    " saw distance " + std::to_string(st.bWidCutMin) + " fast " + std::to_string(st.bNestQuick) +
                    " rests " + std::to_string(st.bWasteNest) + std::to_string(st.bWasteNestPrior) + "\n";
    for (const CSheet& sh : s.sheets)
        d += "sheet " + std::to_string(sh.m_fLength) + " x " + std::to_string(sh.m_fWidth) + "\n";
    for (const COrder& o : s.lines)
        d += "line " + std::to_string(o.m_fLength) + " x " + std::to_string(o.m_fWidth) + " fibre " +
             std::to_string(o.m_byFibre) + " * " + std::to_string(o.m_nAmRemain) + "\n";
    for (const CDtl& p : e.m_parts)
        d += "plan " + std::to_string(p.m_nCart) + " at " + std::to_string(p.m_fX) + ", " + std::to_string(p.m_fY) +
             " " + std::to_string(p.m_fLength) + " x " + std::to_string(p.m_fWidth) + "\n";
    return d;
}

NestScenario Generate(Gen& g)
{
    NestScenario s;
    CNestSettings& st = s.settings;
    st.fWidCut = static_cast<float>(std::array<int, 4>{0, 3, 4, 5}[g.Int(0, 3)]);
    st.nNestDirect = g.Int(0, 2);
    const float trim = g.Coin() ? 10.0f : 0.0f;
    st.fDistBorderTop = st.fDistBorderBottom = st.fDistBorderLeft = st.fDistBorderRight = trim;
    if (g.Coin(20)) {
        st.fDistBorderTop = 5;
        st.fDistBorderRight = 15;
    }
    st.bWidCutMin = g.Coin(30);
    st.fWidCutMin = static_cast<float>(g.Int(50, 200));
    st.bDifMin = g.Coin(30);
    st.fDifMin = static_cast<float>(g.Int(5, 30));
    st.bCutMax = g.Coin(30);
    st.fCutMax = static_cast<float>(g.Int(2200, 3500));
    st.bThroughCut = g.Coin(30);
    st.bNestQuick = g.Coin(30);
    st.bWasteNest = g.Coin(30);
    st.bWasteNestPrior = g.Coin();
    st.bCutEdgeWaste = g.Coin();

    const bool withoutFibre = g.Coin(25);
    const float sl = static_cast<float>(g.Int(1200, 2800)), sw = static_cast<float>(g.Int(800, 2070));
    const int lines = g.Int(1, 6);
    int pieces = 0;
    for (int i = 0; i < lines; ++i) {
        const int fibre = withoutFibre ? 3 : g.Int(0, 2);
        // Parts that fit the sheet (and a cut-length limit) whatever way they must lie.
        const float limit = std::min(sw, st.fCutMax) - 2 * trim - 20;
        float a = static_cast<float>(g.Int(40, static_cast<int>(std::min(sl, st.fCutMax) * 0.8f)));
        float b = static_cast<float>(g.Int(40, static_cast<int>(limit)));
        if (g.Coin(30)) a = std::min(b + static_cast<float>(g.Int(-20, 20)), sl * 0.8f);  // near-squares
        if (fibre == 1) std::swap(a, b);
        COrder o = MakeLine(std::max(a, 30.0f), std::max(b, 30.0f), fibre, g.Int(1, 4));
        pieces += o.m_nAmRemain;
        s.lines.push_back(o);
    }
    const int fibreCode = withoutFibre ? 1 : 0;
    s.sheets = {CSheet(sl, sw, 16, fibreCode, 0, pieces)};
    if (g.Coin(30)) s.sheets.push_back(CSheet(sl - 200, sw, 16, fibreCode, 0, 2));
    for (int i = 0; i < g.Int(0, 3); ++i) {
        CSheetWaste r;
        r.m_fLength = static_cast<float>(g.Int(300, 1500));
        r.m_fWidth = static_cast<float>(g.Int(200, 900));
        r.m_fThick = 16;
        r.m_nFibre = fibreCode;
        r.m_nAmount = 1;
        r.m_nNumber = 100 + i;
        s.rests.push_back(r);
    }
    return s;
}
}  // namespace

// 2000 instances in four batches, so that the test runner can spread them.
constexpr int kInstances = 500;

class NestRandomBatch : public ::testing::TestWithParam<unsigned> {};

TEST_P(NestRandomBatch, ValidatorFindsNoFaultInGeneratedGroups)
{
    Gen g(20240611u + GetParam());
    int placedAll = 0;
    for (int n = 0; n < kInstances; ++n) {
        const NestScenario s = Generate(g);
        NestOutcome out;
        out.booking.m_bAcceptFast = g.Coin();
        RunScenario(s, &out);
        // Every line fits a sheet and there is a sheet per piece: all are placed.
        const auto faults = nestcheck::Validate(ToLayout(s, out.engine, true));
        if (!faults.empty()) {
            ADD_FAILURE() << "instance " << n << "\n" << Describe(s, out.engine) << JoinFaults(faults);
            return;
        }
        ++placedAll;
    }
    EXPECT_EQ(placedAll, kInstances);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NestRandomBatch, ::testing::Values(0u, 1u, 2u, 3u));

TEST(NestRandom, ValidatorCatchesBrokenLayouts)
{
    nestcheck::Layout l;
    l.kerf = 4;
    l.lines = {{500, 300, 0, 2}};
    l.plans[1] = {1100, 1000, 10, 10, 10, 10};
    l.parts = {{0, 1, 10, 10, 500, 300}, {0, 1, 514, 10, 500, 300}};
    EXPECT_TRUE(nestcheck::Validate(l).empty());
    auto broken = l;
    broken.parts[1].x = 513;  // 1 mm short of a kerf
    EXPECT_NE(JoinFaults(nestcheck::Validate(broken)).find("closer than a kerf"), std::string::npos);
    broken = l;
    broken.parts[1] = {0, 1, 514, 10, 300, 500};  // turned against the fibre
    EXPECT_FALSE(nestcheck::Validate(broken).empty());
    broken = l;
    broken.parts[1].x = 600;  // past the right trim (1100 - 10)
    EXPECT_FALSE(nestcheck::Validate(broken).empty());
    broken = l;
    broken.parts.pop_back();
    EXPECT_FALSE(nestcheck::Validate(broken).empty());
    // A pinwheel of four parts around a hole cannot be cut by guillotine cuts.
    nestcheck::Layout pin;
    pin.lines = {{200, 100, 2, 4}, {100, 100, 2, 1}};
    pin.plans[1] = {300, 300, 0, 0, 0, 0};
    pin.parts = {{0, 1, 0, 0, 200, 100}, {0, 1, 200, 0, 100, 200},
                 {0, 1, 100, 200, 200, 100}, {0, 1, 0, 100, 100, 200}, {1, 1, 100, 100, 100, 100}};
    const auto faults = nestcheck::Validate(pin);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("guillotine"), std::string::npos);
}

// Mended: handing an unusable area to its right neighbour can join areas that
// lie on both sides of a cut already made (here x = 1699, beside a column of
// one part 754 x 718); a part placed across it would leave the plan without a
// guillotine cut. Such a merge is not made.
TEST(NestRandom, MergesKeepEveryPlanCuttable)
{
    for (bool difMin : {false, true}) {
        NestScenario s;
        s.settings = Kerf(0, 2);
        s.settings.fDistBorderTop = s.settings.fDistBorderBottom = 10;
        s.settings.fDistBorderLeft = s.settings.fDistBorderRight = 10;
        s.settings.bDifMin = difMin;
        s.settings.fDifMin = 20;
        s.sheets = {CSheet(2476, 927, 16, 1, 0, 22)};
        s.lines = {MakeLine(718, 754, 3, 2), MakeLine(1382, 827, 3, 2), MakeLine(645, 414, 3, 4),
                   MakeLine(1689, 79, 3, 4), MakeLine(727, 548, 3, 5), MakeLine(870, 503, 3, 4),
                   MakeLine(667, 101, 3, 1)};
        NestOutcome out;
        RunScenario(s, &out);
        const auto faults = nestcheck::Validate(ToLayout(s, out.engine, true));
        EXPECT_TRUE(faults.empty()) << Describe(s, out.engine) << JoinFaults(faults);
    }
}
