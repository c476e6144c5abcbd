// Pins the engine's results: fixed groups under many option combinations are
// nested and every placement is folded into one digest. Work on the engine's
// speed must leave each digest as it is; a changed digest means a changed
// layout somewhere, which the validator alone would not notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "NestFixtures.h"
#include "NestScenario.h"

namespace {
// A generator of our own (not the library's distributions, whose output may
// differ between library versions).
class Lcg {
public:
    explicit Lcg(uint64_t seed) : m_state(seed) {}
    int Int(int lo, int hi)
    {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
        return lo + static_cast<int>((m_state >> 33) % span);
    }
    bool Coin(int percent = 50) { return Int(1, 100) <= percent; }

private:
    uint64_t m_state;
};

void Mix(uint64_t* h, const void* data, size_t n)
{
    const unsigned char* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) *h = (*h ^ b[i]) * 1099511628211ull;
}

uint64_t Digest(const CNestingEngine& e, uint64_t h)
{
    for (const CDtl& p : e.m_parts) {
        const float f[] = {p.m_fX, p.m_fY, p.m_fLength, p.m_fWidth};
        const int n[] = {p.m_nCart, p.m_nStock, p.m_bWaste};
        Mix(&h, f, sizeof f);
        Mix(&h, n, sizeof n);
    }
    const int plans = e.m_nPlans;
    Mix(&h, &plans, sizeof plans);
    return h;
}

void RandomSettings(Lcg& g, CNestSettings* st)
{
    st->fWidCut = static_cast<float>(std::array<int, 4>{0, 3, 4, 5}[static_cast<size_t>(g.Int(0, 3))]);
    st->nNestDirect = g.Int(0, 2);
    const float trim = g.Coin() ? 10.0f : 0.0f;
    st->fDistBorderTop = st->fDistBorderBottom = st->fDistBorderLeft = st->fDistBorderRight = trim;
    st->bWidCutMin = g.Coin(30);
    st->fWidCutMin = static_cast<float>(g.Int(50, 200));
    st->bDifMin = g.Coin(30);
    st->fDifMin = static_cast<float>(g.Int(5, 30));
    st->bCutMax = g.Coin(30);
    st->fCutMax = static_cast<float>(g.Int(2200, 3500));
    st->bThroughCut = g.Coin(30);
    st->bNestQuick = g.Coin(30);
    st->bWasteNest = g.Coin(30);
    st->bWasteNestPrior = g.Coin();
    st->bCutEdgeWaste = g.Coin();
}

// Small groups under every option; pieces per line and lines vary.
NestScenario SmallGroup(Lcg& g)
{
    NestScenario s;
    RandomSettings(g, &s.settings);
    const CNestSettings& st = s.settings;
    const bool withoutFibre = g.Coin(25);
    const float sl = static_cast<float>(g.Int(1200, 2800)), sw = static_cast<float>(g.Int(800, 2070));
    const float trim = st.fDistBorderLeft;
    const int lines = g.Int(1, 8);
    int pieces = 0;
    for (int i = 0; i < lines; ++i) {
        const int fibre = withoutFibre ? 3 : g.Int(0, 2);
        const float limit = std::min(sw, st.fCutMax) - 2 * trim - 20;
        float a = static_cast<float>(g.Int(40, static_cast<int>(std::min(sl, st.fCutMax) * 0.8f)));
        float b = static_cast<float>(g.Int(40, static_cast<int>(limit)));
        if (g.Coin(30)) a = std::min(b + static_cast<float>(g.Int(-20, 20)), sl * 0.8f);
        if (fibre == 1) std::swap(a, b);
        COrder o = MakeLine(std::max(a, 30.0f), std::max(b, 30.0f), fibre, g.Int(1, 6));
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

// A furniture order of some hundred parts on one sheet size.
NestScenario FurnitureGroup(Lcg& g, int parts, bool fibre, int direct)
{
    NestScenario s;
    s.settings = Kerf(4, direct);
    s.settings.fDistBorderTop = s.settings.fDistBorderBottom = 10;
    s.settings.fDistBorderLeft = s.settings.fDistBorderRight = 10;
    for (int left = parts; left > 0;) {
        const int count = std::min(left, g.Int(1, 10));
        left -= count;
        const int length = g.Int(100, 2000);
        const int width = g.Int(50, std::min(800, length));
        s.lines.push_back(MakeLine(static_cast<float>(length), static_cast<float>(width),
                                   fibre ? g.Int(0, 1) : 2, count));
    }
    s.sheets = {CSheet(2800, 2070, 16, 0, 0, parts)};
    return s;
}

uint64_t RunAll(const std::vector<std::pair<NestScenario, bool>>& groups)
{
    uint64_t h = 1469598103934665603ull;
    for (const auto& [s, acceptFast] : groups) {
        NestOutcome out;
        out.booking.m_bAcceptFast = acceptFast;
        RunScenario(s, &out);
        h = Digest(out.engine, h);
    }
    return h;
}
}  // namespace

TEST(NestDigest, SmallGroupsUnderEveryOptionKeepTheirLayouts)
{
    Lcg g(77);
    std::vector<std::pair<NestScenario, bool>> groups;
    for (int n = 0; n < 1500; ++n) {
        NestScenario s = SmallGroup(g);
        groups.emplace_back(std::move(s), g.Coin());
    }
    EXPECT_EQ(RunAll(groups), 0xc3325996fbeb7d71ull);
}

TEST(NestDigest, FurnitureOrdersKeepTheirLayouts)
{
    Lcg g(2024);
    std::vector<std::pair<NestScenario, bool>> groups;
    // Above the advice threshold the fast strategy runs until few parts remain.
    for (int direct : {0, 1, 2})
        for (bool fibre : {true, false}) groups.emplace_back(FurnitureGroup(g, 300, fibre, direct), true);
    for (bool fibre : {true, false}) groups.emplace_back(FurnitureGroup(g, 150, fibre, 0), false);
    EXPECT_EQ(RunAll(groups), 0x16fdb2f318c9b2dfull);
}

TEST(NestDigest, GroupsWithFractionalSizesKeepTheirLayouts)
{
    // Whole sizes let the engine leave strips unbuilt that cannot be
    // chosen; fractional sizes and kerfs take the way that builds them all.
    Lcg g(4711);
    std::vector<std::pair<NestScenario, bool>> groups;
    for (int n = 0; n < 300; ++n) {
        NestScenario s = SmallGroup(g);
        s.settings.fWidCut += 0.5f;
        for (COrder& o : s.lines) {
            o.m_fLength += 0.25f * static_cast<float>(g.Int(0, 3));
            o.m_fWidth += 0.25f * static_cast<float>(g.Int(0, 3));
        }
        groups.emplace_back(std::move(s), g.Coin());
    }
    for (bool fibre : {true, false}) {
        NestScenario s = FurnitureGroup(g, 150, fibre, 0);
        s.settings.fWidCut = 3.5f;
        groups.emplace_back(std::move(s), false);
    }
    EXPECT_EQ(RunAll(groups), 0x729991db7f1c158cull);
}
