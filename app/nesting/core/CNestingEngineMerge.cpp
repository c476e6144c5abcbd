// Merging of free areas: lined-up remainders of one plan are joined so that
// later strips find longer rectangles.
#include <algorithm>
#include <cmath>
#include <memory>

#include "CNestingEngine.h"
#include "CNestingEngineParts.h"

namespace {
constexpr float kLowerEdgeSpread = 54.0f;  // pass B: lower edges within 54 tolerances
// Each merge joins two areas of one sheet; this many rounds per area is far
// more than any real list needs and keeps degenerate input from looping.
constexpr size_t kRoundsPerArea = 64;
constexpr float kCutEps = 0.01f;

struct Box {
    float x0, y0, x1, y1;
};

// True when the boxes can be told apart by straight cuts through the whole
// piece, recursively: the layout of a plan can be cut by guillotine cuts.
bool Separable(std::vector<Box> boxes)
{
    if (boxes.size() <= 1) return true;
    for (int axis = 0; axis < 2; ++axis) {
        auto lo = [axis](const Box& b) { return axis == 0 ? b.x0 : b.y0; };
        auto hi = [axis](const Box& b) { return axis == 0 ? b.x1 : b.y1; };
        std::sort(boxes.begin(), boxes.end(), [&](const Box& a, const Box& b) { return lo(a) < lo(b); });
        std::vector<size_t> starts = {0};
        float end = hi(boxes[0]);
        for (size_t i = 1; i < boxes.size(); ++i) {
            if (lo(boxes[i]) >= end - kCutEps) starts.push_back(i);
            end = std::max(end, hi(boxes[i]));
        }
        if (starts.size() < 2) continue;
        starts.push_back(boxes.size());
        for (size_t g = 0; g + 1 < starts.size(); ++g) {
            std::vector<Box> part(boxes.begin() + static_cast<long>(starts[g]),
                                  boxes.begin() + static_cast<long>(starts[g + 1]));
            if (!Separable(std::move(part))) return false;
        }
        return true;
    }
    return false;
}
}  // namespace

bool CNestingEngine::MergeKeepsCuttable(size_t i, const CStockItem& ni, size_t j,
                                        const CStockItem& nj) const
{
    const int plan = ni.m_nPlan;
    const float h = m_settings.fWidCut / 2;
    std::vector<Box> boxes;
    for (const CDtl& p : m_parts) {
        if (p.m_bFree || p.m_nCart != plan) continue;
        boxes.push_back({p.m_fX - h, p.m_fY - h, p.m_fX + p.m_fLength + h, p.m_fY + p.m_fWidth + h});
    }
    for (size_t t = 0; t < m_areas.size(); ++t) {
        const CStockItem& a = t == i ? ni : t == j ? nj : m_areas[t];
        if (a.m_nPlan != plan || !(a.m_fLength > 0) || !(a.m_fWidth > 0)) continue;
        boxes.push_back({a.m_fX, a.m_fY, a.m_fX + a.m_fLength, a.m_fY + a.m_fWidth});
    }
    return Separable(std::move(boxes));
}

bool CNestingEngine::IsPair(const CStockItem& i, const CStockItem& j) const
{
    // Only a numbered plan names one stock item: two fresh items are always
    // different sheets or rests, even when their catalogue entry is the same.
    if (i.m_nPlan != j.m_nPlan || i.m_nPlan == -1) return false;
    if (i.m_nIndex != j.m_nIndex || i.m_nRest != j.m_nRest) return false;
    if (!m_settings.bCutMax) return true;
    return i.m_nCommit == j.m_nCommit || CheckCutLength(i.m_fCutLength, j.m_fCutLength);
}

bool CNestingEngine::DropAfterShrink(const CStockItem& j) const
{
    return j.m_fWidth < 2 * m_settings.fWidCut || !(j.m_fWidth > 0);
}

bool CNestingEngine::ApplyMerge(size_t i, const CStockItem& ni, size_t j, const CStockItem& nj)
{
    const bool drop = DropAfterShrink(nj);
    CStockItem gone = nj;
    gone.m_fWidth = 0;  // a dropped area leaves no box
    // A merge that would leave the plan without a guillotine cut is not made:
    // the joined area could take parts across a cut already given.
    if (!MergeKeepsCuttable(i, ni, j, drop ? gone : nj)) return false;
    m_areas[i] = ni;
    m_areas[j] = nj;
    if (drop) m_areas.erase(m_areas.begin() + static_cast<long>(j));
    return true;
}

CNestingEngine::FitMemo::FitMemo() = default;
CNestingEngine::FitMemo::~FitMemo() = default;

bool CNestingEngine::FitMemo::Fits(const CNestingEngine& e, const CStockItem& a)
{
    // The free parts do not change while areas merge. A part fits when some
    // part at least as small in both directions does, so the smallest ones
    // (as they lie and, when turnable, turned) answer for all.
    if (!built) {
        order = std::make_unique<SizeOrder>(e, false);
        if (!order->usable) BuildFrontier(e);
        built = true;
    }
    const float k = e.m_settings.fWidCut;
    if (order->usable) return order->AnyFits(a.m_fLength, a.m_fWidth, k);
    for (const auto& [l, w] : frontier)
        if (l + k <= a.m_fLength && w + k <= a.m_fWidth) return true;
    return false;
}

void CNestingEngine::FitMemo::BuildFrontier(const CNestingEngine& e)
{
    std::vector<std::pair<float, float>> sizes;
    for (const CDtl& p : e.m_parts) {
        if (!p.m_bFree) continue;
        sizes.emplace_back(p.m_fLength, p.m_fWidth);
        if (p.m_bRotate) sizes.emplace_back(p.m_fWidth, p.m_fLength);
    }
    std::sort(sizes.begin(), sizes.end());
    for (const auto& s : sizes)
        if (frontier.empty() || s.second < frontier.back().second) frontier.push_back(s);
}

// The areas of numbered plans, and each plan's areas in index order. Fresh
// stock never pairs, and a run offers one item per sheet: scanning only the
// areas of numbered plans keeps the merges linear in those. Built again after
// every merge, into the same storage.
struct CNestingEngine::PlanIndex {
    std::vector<size_t> idx;    // areas of numbered plans, index order
    std::vector<size_t> start;  // plan p's areas: items[start[p] .. start[p + 1])
    std::vector<size_t> items;

    void Build(const std::vector<CStockItem>& areas)
    {
        idx.clear();
        int top = 0;
        for (size_t i = 0; i < areas.size(); ++i) {
            if (areas[i].m_nPlan == -1) continue;
            idx.push_back(i);
            top = std::max(top, areas[i].m_nPlan);
        }
        start.assign(static_cast<size_t>(top) + 2, 0);
        for (size_t i : idx)
            if (areas[i].m_nPlan >= 0) ++start[static_cast<size_t>(areas[i].m_nPlan) + 1];
        for (size_t p = 1; p < start.size(); ++p) start[p] += start[p - 1];
        items.resize(start.back());
        next.assign(start.begin(), start.end() - 1);
        for (size_t i : idx)
            if (areas[i].m_nPlan >= 0) items[next[static_cast<size_t>(areas[i].m_nPlan)]++] = i;
    }
    // Only areas of one plan pair: an area's partners are looked for among
    // its own plan's areas.
    std::pair<const size_t*, const size_t*> Plan(int plan) const
    {
        const size_t p = static_cast<size_t>(plan);
        return {items.data() + start[p], items.data() + start[p + 1]};
    }

private:
    std::vector<size_t> next;  // filling position of each plan
};

bool CNestingEngine::MergePassA(FitMemo& fits, PlanIndex& plans)
{
    const float t = m_fTolerance;
    const float w0 = m_fMinWidth + m_settings.fWidCut;
    plans.Build(m_areas);
    for (size_t i : plans.idx) {
        CStockItem& a = m_areas[i];
        if (!(a.m_fWidth >= w0) || a.m_nPlan < 0) continue;
        const auto [first, last] = plans.Plan(a.m_nPlan);
        for (const size_t* pj = first; pj != last; ++pj) {
            const size_t j = *pj;
            if (j == i) continue;
            CStockItem& b = m_areas[j];
            if (!IsPair(a, b)) continue;
            if (!(std::fabs(a.m_fX + a.m_fLength - b.m_fX) <= t)) continue;
            if (!(std::fabs((a.m_fY + a.m_fWidth) - (b.m_fY + b.m_fWidth)) <= t)) continue;
            if (!(b.m_fY <= a.m_fY)) continue;
            if (fits.Fits(*this, m_areas[j])) continue;
            CStockItem na = a, nb = b;
            na.m_fLength += b.m_fLength;
            nb.m_fWidth -= a.m_fWidth;
            if (!ApplyMerge(i, na, j, nb)) continue;
            return true;
        }
    }
    return false;
}

bool CNestingEngine::MergePassB(PlanIndex& plans)
{
    const float t = m_fTolerance;
    const float w0 = m_fMinWidth + m_settings.fWidCut;
    plans.Build(m_areas);
    for (size_t i : plans.idx) {
        CStockItem& a = m_areas[i];
        if (!(a.m_fWidth >= w0) || a.m_nPlan < 0) continue;
        const auto [first, last] = plans.Plan(a.m_nPlan);
        for (const size_t* pj = first; pj != last; ++pj) {
            const size_t j = *pj;
            if (j == i) continue;
            CStockItem& b = m_areas[j];
            if (!IsPair(a, b)) continue;
            if (!(std::fabs(a.m_fX + a.m_fLength - b.m_fX) <= t)) continue;
            if (!(std::fabs((a.m_fY + a.m_fWidth) - (b.m_fY + b.m_fWidth)) <= t)) continue;
            if (!(std::fabs(a.m_fY - b.m_fY) <= kLowerEdgeSpread * t)) continue;
            CStockItem na = a, nb = b;
            na.m_fLength += b.m_fLength;
            na.m_fWidth = std::min(a.m_fWidth, b.m_fWidth);
            na.m_fY = std::max(a.m_fY, b.m_fY);
            nb.m_fWidth -= na.m_fWidth;
            if (!ApplyMerge(i, na, j, nb)) continue;
            return true;
        }
    }
    return false;
}

int CNestingEngine::MergeFreeAreas()
{
    FitMemo fits;
    PlanIndex plans;
    const size_t cap = kRoundsPerArea * (m_areas.size() + 1);
    size_t rounds = 0;
    while (rounds++ < cap && MergePassA(fits, plans)) {}
    rounds = 0;
    while (rounds++ < cap && MergePassB(plans)) {}
    m_nAreas = static_cast<int>(m_areas.size());
    return m_nAreas;
}

bool CNestingEngine::MergeUnusableOnce(FitMemo& fits, PlanIndex& plans)
{
    const float t = m_fTolerance;
    const float w0 = m_fMinWidth + m_settings.fWidCut;
    plans.Build(m_areas);
    for (size_t j : plans.idx) {
        if (m_areas[j].m_nPlan < 0 || fits.Fits(*this, m_areas[j])) continue;
        CStockItem& b = m_areas[j];
        const auto [first, last] = plans.Plan(b.m_nPlan);
        for (const size_t* pi = first; pi != last; ++pi) {
            const size_t i = *pi;
            if (i == j) continue;
            CStockItem& a = m_areas[i];
            if (!IsPair(b, a) || !(a.m_fWidth >= w0)) continue;
            if (!(std::fabs(b.m_fX + b.m_fLength - a.m_fX) <= t)) continue;
            if (!(std::fabs((b.m_fY + b.m_fWidth) - (a.m_fY + a.m_fWidth)) <= t)) continue;
            if (!(b.m_fY <= a.m_fY)) continue;
            CStockItem na = a, nb = b;
            nb.m_fWidth -= a.m_fWidth;
            na.m_fLength += b.m_fLength;
            na.m_fX = b.m_fX;
            if (!ApplyMerge(i, na, j, nb)) continue;
            return true;
        }
    }
    return false;
}

int CNestingEngine::MergeUnusableAreas()
{
    FitMemo fits;
    PlanIndex plans;
    const size_t cap = kRoundsPerArea * (m_areas.size() + 1);
    size_t rounds = 0;
    while (rounds++ < cap && MergeUnusableOnce(fits, plans)) {}
    m_nAreas = static_cast<int>(m_areas.size());
    return m_nAreas;
}
