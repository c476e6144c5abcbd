// The seed of the fast strategy: the free part that spans most of a side of
// some area, or failing that the one that fills most of an area. Both are
// the first best over the areas in list order and the parts in index order;
// sorted views of the parts only narrow down which parts can take part, the
// choice among them is made in that order as before.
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

// A key that orders floats (not NaN) as their values, for a plain integer sort.
uint32_t OrderKey(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
}

// The parts of `parts` ordered by `value` ascending. The order among equal
// values is left open: every user below decides ties by part index itself.
std::vector<int> Ordered(const std::vector<int>& parts, const std::vector<float>& value)
{
    std::vector<uint64_t> keys;
    keys.reserve(parts.size());
    for (int p : parts)
        keys.push_back(static_cast<uint64_t>(OrderKey(value[static_cast<size_t>(p)])) << 32 |
                       static_cast<uint32_t>(p));
    std::sort(keys.begin(), keys.end());
    std::vector<int> out;
    out.reserve(keys.size());
    for (uint64_t key : keys) out.push_back(static_cast<int>(key & 0xffffffffu));
    return out;
}
}  // namespace

// The orders over all parts are made again only when a free part's size
// changed (a turned proposal); placed parts are filtered out each time.
CNestingEngine::SizeOrder::SizeOrder(const PartCache& pc, SizeOrderCache& cache)
    : area(static_cast<size_t>(pc.n))
{
    bool same = cache.len.size() == static_cast<size_t>(pc.n);
    for (int p : pc.freeList) {
        if (std::isnan(pc.len[p]) || std::isnan(pc.wid[p]) || std::isnan(pc.len[p] * pc.wid[p]))
            usable = false;
        same = same && cache.len[p] == pc.len[p] && cache.wid[p] == pc.wid[p];
    }
    if (!usable) return;
    for (int p = 0; p < pc.n; ++p) area[static_cast<size_t>(p)] = pc.len[p] * pc.wid[p];
    if (!same) {
        std::vector<int> all(static_cast<size_t>(pc.n));
        for (int p = 0; p < pc.n; ++p) all[static_cast<size_t>(p)] = p;
        cache.len = pc.len;
        cache.wid = pc.wid;
        cache.byLen = Ordered(all, pc.len);
        cache.byWid = Ordered(all, pc.wid);
        cache.byArea = Ordered(all, area);
    }
    auto freeOnly = [&](const std::vector<int>& from, std::vector<int>* to) {
        to->reserve(pc.freeList.size());
        for (int p : from)
            if (pc.free[p]) to->push_back(p);
    };
    freeOnly(cache.byLen, &byLen);
    freeOnly(cache.byWid, &byWid);
    freeOnly(cache.byArea, &byArea);
    // Ascending in the first size with the second falling: every free part
    // is at least as large both ways as one of these.
    auto addFrontier = [&](const std::vector<int>& order, const std::vector<float>& a,
                           const std::vector<float>& b, bool turnedOnly) {
        float least = 0;
        bool have = false;
        for (int p : order) {
            if (turnedOnly && !pc.rot[p]) continue;
            if (have && !(b[static_cast<size_t>(p)] < least)) continue;
            least = b[static_cast<size_t>(p)];
            have = true;
            frontier.emplace_back(a[static_cast<size_t>(p)], least);
        }
    };
    addFrontier(byLen, pc.len, pc.wid, false);
    addFrontier(byWid, pc.wid, pc.len, true);
}

bool CNestingEngine::SizeOrder::AnyFits(float L, float W, float k) const
{
    if (!usable) return true;
    for (const auto& [a, b] : frontier)
        if (a + k <= L && b + k <= W) return true;
    return false;
}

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
    for (int i = 0; i < m_nAreas; ++i) {
        const CStockItem& A = m_areas[static_cast<size_t>(i)];
        if (run.Repeats(A)) continue;
        const float L = A.m_fLength, W = A.m_fWidth;
        // An area no part fits gives no seed (the span tests fit strictly).
        if (!order.AnyFits(L, W, k)) continue;
        if (order.usable && L > 0 && W > 0) {
            float v = 0;
            const FastSeed s = AreaSpanSeed(pc, order, L, W, &v);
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
    for (int i = 0; i < m_nAreas; ++i) {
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
            const float f = order.area[static_cast<size_t>(p)] / (L * W);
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
