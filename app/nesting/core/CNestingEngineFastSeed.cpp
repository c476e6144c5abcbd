// The seed of the fast strategy: the free part that spans most of a side of
// some area, or failing that the one that fills most of an area. Both are
// the first best over the areas in list order and the parts in index order;
// sorted views of the parts only narrow down which parts can take part, and
// the choice among those is made in that order.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "CNestingEngine.h"
#include "CNestingEngineParts.h"

namespace {
constexpr float kFastSpan = 0.85f;  // fast seed by span, as it lies
constexpr float kFastSpanTurned = 0.84f;
}  // namespace

// One of the four span ratios of the fast seed: size x over the area side D
// (x + k < D), the other size y inside the side B (y + k < B), the part
// turned or not.
struct CNestingEngine::SpanTake {
    const std::vector<int>* order;
    const std::vector<float>* x;
    const std::vector<float>* y;
    float D, B, limit;
    bool turned;
};

CNestingEngine::FastSeed CNestingEngine::BestSpanTake(const PartCache& pc, const SpanTake& t,
                                                      float* value) const
{
    const float k = m_settings.fWidCut;
    const std::vector<int>& order = *t.order;
    const std::vector<float>& x = *t.x;
    auto size = [&](int p) { return x[static_cast<size_t>(p)]; };
    // The ratio and the fit along D are monotone in x: the parts that pass
    // both are one run of the ascending order, best ratio last.
    const auto first = std::partition_point(order.begin(), order.end(),
                                            [&](int p) { return !(size(p) / t.D > t.limit); });
    const auto last = std::partition_point(first, order.end(),
                                           [&](int p) { return size(p) + k < t.D; });
    FastSeed best;
    for (auto it = last; it != first;) {
        const int p = *--it;
        if (!pc.free[p]) continue;  // placed: still listed in the order
        const float r = size(p) / t.D;
        if (best.part >= 0 && !(r == *value)) break;
        if (t.turned && !pc.rot[p]) continue;
        if (!((*t.y)[static_cast<size_t>(p)] + k < t.B)) continue;
        if (best.part < 0 || p < best.part) best = FastSeed{p, -1, t.turned};
        *value = r;
    }
    return best;
}

CNestingEngine::FastSeed CNestingEngine::AreaSpanSeed(const PartCache& pc, const SizeOrder& order,
                                                      float L, float W, float* value) const
{
    // The takes in the order they are tried on one part.
    const SpanTake takes[] = {
        {&order.byLen, &pc.len, &pc.wid, L, W, kFastSpan, false},
        {&order.byWid, &pc.wid, &pc.len, W, L, kFastSpan, false},
        {&order.byLen, &pc.len, &pc.wid, W, L, kFastSpanTurned, true},
        {&order.byWid, &pc.wid, &pc.len, L, W, kFastSpanTurned, true},
    };
    FastSeed best;
    for (const SpanTake& t : takes) {
        float v = 0;
        const FastSeed s = BestSpanTake(pc, t, &v);
        if (s.part < 0) continue;
        // Higher ratio wins; at equal ratio the lower part, then the earlier take.
        if (best.part < 0 || v > *value || (v == *value && s.part < best.part)) {
            best = s;
            *value = v;
        }
    }
    return best;
}

CNestingEngine::FastSeed CNestingEngine::FastSeedBySpan(const PartCache& pc, const SizeOrder& order) const
{
    const float k = m_settings.fWidCut;
    FastSeed seed;
    float bestRatio = 0;
    SizeRun run;
    const AreaWalk walk = Areas();
    size_t areaRun = 0;
    const PartViews& views = KeptViews();
    if (views.spanMemos.size() > 4 * static_cast<size_t>(pc.n) + 1024) views.spanMemos.clear();
    for (int i = walk.Live(0, &areaRun, m_nAreas); i < m_nAreas;
         i = walk.Live(walk.Next(i, &areaRun), &areaRun, m_nAreas)) {
        if (AreaHoldsNothing(i)) continue;
        const CStockItem& A = m_areas[static_cast<size_t>(i)];
        if (run.Repeats(A)) continue;
        const float L = A.m_fLength, W = A.m_fWidth;
        // An area no part fits gives no seed (the span tests fit strictly).
        if (!order.AnyFits(L, W, k)) continue;
        if (order.usable && L > 0 && W > 0) {
            uint32_t lb, wb;
            std::memcpy(&lb, &L, sizeof lb);
            std::memcpy(&wb, &W, sizeof wb);
            PartViews::SpanMemo& m = views.spanMemos[static_cast<uint64_t>(lb) << 32 | wb];
            if (!m.made || m.turns != views.turns || m.settings != m_nSettingsGen ||
                (m.seed.part >= 0 && !pc.free[m.seed.part])) {
                m.value = 0;
                m.seed = AreaSpanSeed(pc, order, L, W, &m.value);
                m.turns = views.turns;
                m.settings = m_nSettingsGen;
                m.made = true;
            }
            const FastSeed s = m.seed;
            const float v = m.value;
            if (s.part >= 0 && v > bestRatio) {
                bestRatio = v;
                seed = FastSeed{s.part, i, s.turned};
            }
            continue;
        }
        auto take = [&](float ratio, float limit, int p, bool turned) {
            if (!(ratio > bestRatio && ratio > limit)) return;
            bestRatio = ratio;
            seed = FastSeed{p, i, turned};
        };
        for (int p : pc.freeList) {
            const float l = pc.len[p], w = pc.wid[p];
            if (l + k < L && w + k < W) {
                take(l / L, kFastSpan, p, false);
                take(w / W, kFastSpan, p, false);
            }
            if (pc.rot[p] && w + k < L && l + k < W) {
                take(l / W, kFastSpanTurned, p, true);
                take(w / L, kFastSpanTurned, p, true);
            }
        }
    }
    return seed;
}

CNestingEngine::FastSeed CNestingEngine::FastSeedByFill(const PartCache& pc, const SizeOrder& order,
                                                        float* fill) const
{
    const float k = m_settings.fWidCut;
    FastSeed seed;
    float bestFill = 0;
    SizeRun run;
    // Whether the part fits as it lies or turned; false when it fits neither way.
    auto fits = [&](int p, float L, float W, bool* turned) {
        const float l = pc.len[p], w = pc.wid[p];
        if (l + k <= L && w + k <= W)
            *turned = false;
        else if (pc.rot[p] && w + k <= L && l + k <= W)
            *turned = true;
        else
            return false;
        return true;
    };
    const AreaWalk walk = Areas();
    size_t areaRun = 0;
    for (int i = walk.Live(0, &areaRun, m_nAreas); i < m_nAreas;
         i = walk.Live(walk.Next(i, &areaRun), &areaRun, m_nAreas)) {
        if (AreaHoldsNothing(i)) continue;
        const CStockItem& A = m_areas[static_cast<size_t>(i)];
        if (run.Repeats(A)) continue;
        const float L = A.m_fLength, W = A.m_fWidth;
        if (!order.AnyFits(L, W, k)) continue;
        const float D = L * W;
        bool turned = false;
        if (!order.usable || !(D > 0) || !std::isfinite(D)) {
            for (int p : pc.freeList) {
                if (!fits(p, L, W, &turned)) continue;
                const float f = pc.len[p] * pc.wid[p] / (L * W);
                if (!(f > bestFill)) continue;
                bestFill = f;
                seed = FastSeed{p, i, turned};
            }
            continue;
        }
        // Largest first: the fill only falls along the list, so the first part
        // that fits has the area's best fill, and of the parts with that same
        // fill the one of lowest index is chosen.
        int chosen = -1;
        bool chosenTurned = false;
        float top = 0;
        for (auto it = order.byArea.rbegin(); it != order.byArea.rend(); ++it) {
            const int p = *it;
            if (!pc.free[p]) continue;  // placed: still listed in the order
            const float f = order.areaOf[static_cast<size_t>(p)] / (L * W);
            if (chosen >= 0 ? !(f == top) : !(f > bestFill)) break;
            if (!fits(p, L, W, &turned)) continue;
            if (chosen < 0 || p < chosen) {
                chosen = p;
                chosenTurned = turned;
                top = f;
            }
        }
        if (chosen < 0) continue;
        bestFill = top;
        seed = FastSeed{chosen, i, chosenTurned};
    }
    *fill = bestFill;
    return seed;
}
