// Merging of free areas: lined-up remainders of one plan are joined so that
// later strips find longer rectangles.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "CNestingEngine.h"
#include "CNestingEngineParts.h"

namespace {
constexpr float kLowerEdgeSpread = 54.0f;  // pass B: lower edges within 54 tolerances
// Each merge joins two areas of one sheet; this many rounds per area is far
// more than any real list needs and keeps degenerate input from looping.
constexpr size_t kRoundsPerArea = 64;
constexpr float kCutEps = 0.01f;
constexpr size_t kFitMemosMoved = 256;
constexpr size_t kAreasAhead = 16;

bool SameArea(const CStockItem& a, const CStockItem& b)
{
    return a.m_fLength == b.m_fLength && a.m_fWidth == b.m_fWidth && a.m_fX == b.m_fX && a.m_fY == b.m_fY &&
           a.m_nIndex == b.m_nIndex && a.m_nPlan == b.m_nPlan && a.m_nRest == b.m_nRest &&
           a.m_nCommit == b.m_nCommit && a.m_fCutLength == b.m_fCutLength;
}

struct Box {
    float x0, y0, x1, y1;
};

// True when the boxes can be told apart by straight cuts through the whole
// piece, recursively: the layout of a plan can be cut by guillotine cuts.
// Sorts the boxes; each group between two cuts is looked at in place as
// soon as the scan has passed it.
bool Separable(Box* boxes, size_t n)
{
    if (n <= 1) return true;
    for (int axis = 0; axis < 2; ++axis) {
        auto lo = [axis](const Box& b) { return axis == 0 ? b.x0 : b.y0; };
        auto hi = [axis](const Box& b) { return axis == 0 ? b.x1 : b.y1; };
        std::sort(boxes, boxes + n, [&](const Box& a, const Box& b) { return lo(a) < lo(b); });
        size_t start = 0;
        float end = hi(boxes[0]);
        for (size_t i = 1; i < n; ++i) {
            if (lo(boxes[i]) >= end - kCutEps) {
                if (!Separable(boxes + start, i - start)) return false;
                start = i;
            }
            end = std::max(end, hi(boxes[i]));
        }
        if (start == 0) continue;
        return Separable(boxes + start, n - start);
    }
    return false;
}
}  // namespace

// The areas of each numbered plan in list order. Areas of different plans
// never pair, and a merge changes only the areas of its own plan, so every
// plan can be merged on its own: the result is that of passes over the whole
// list. Kept between calls and updated where the list changes (a commit, a
// merge); a dropped area stays in the list (marked here) until the merge
// call ends, so the indices stay valid meanwhile.
struct CNestingEngine::PlanIndex {
    static constexpr size_t kGone = static_cast<size_t>(-1);
    static constexpr size_t kPlanAreas = 16;
    std::vector<std::vector<size_t>> lists;  // by plan; kGone: dropped by a merge
    std::vector<size_t> dropped;
    bool valid = false;
    bool gone = false;  // some list holds kGone (between Drop and Compact)

    // `walk` passes over the runs of fresh items.
    void Build(const std::vector<CStockItem>& areas, const AreaWalk& walk)
    {
        for (std::vector<size_t>& l : lists) l.clear();
        dropped.clear();
        gone = false;
        size_t run = 0;
        for (size_t i = 0; i < areas.size();
             i = static_cast<size_t>(walk.Next(static_cast<int>(i), &run)))
            Appended(areas[i].m_nPlan, i);
        valid = true;
    }
    void Appended(int plan, size_t area)
    {
        if (plan < 0) return;
        const size_t p = static_cast<size_t>(plan);
        while (lists.size() <= p) lists.emplace_back();
        std::vector<size_t>& l = lists[p];
        if (l.capacity() == 0) l.reserve(kPlanAreas);  // grown once for most plans
        l.push_back(area);
    }
    // Area `area` left the list: later areas move down one.
    void Erased(size_t area)
    {
        if (!gone) {
            // Each list is in list order: only its tail from `area` on
            // changes, walked from the back.
            for (std::vector<size_t>& l : lists) {
                if (l.empty() || l.back() < area) continue;
                size_t* const b = l.data();
                const size_t n = l.size();
                size_t k = n;
                for (; k > 0 && b[k - 1] > area; --k) --b[k - 1];
                if (k > 0 && b[k - 1] == area) {
                    std::copy(b + k, b + n, b + k - 1);
                    l.pop_back();
                }
            }
            return;
        }
        for (std::vector<size_t>& l : lists) {
            size_t out = 0;
            for (size_t t : l) {
                if (t == area) continue;
                l[out++] = (t != kGone && t > area) ? t - 1 : t;
            }
            l.resize(out);
        }
    }
    int PlanCount() const { return static_cast<int>(lists.size()); }
    std::pair<const size_t*, const size_t*> Plan(int plan) const
    {
        if (plan < 0 || plan >= PlanCount()) return {nullptr, nullptr};
        const std::vector<size_t>& l = lists[static_cast<size_t>(plan)];
        return {l.data(), l.data() + l.size()};
    }
    void Drop(int plan, size_t area)
    {
        for (size_t& t : lists[static_cast<size_t>(plan)])
            if (t == area) t = kGone;
        gone = true;
        dropped.push_back(area);
    }
    // Removes the dropped areas from the list, keeping the order of the rest.
    void Compact(std::vector<CStockItem>& areas, CNestingEngine& e)
    {
        if (dropped.empty()) return;
        for (std::vector<size_t>& l : lists) l.erase(std::remove(l.begin(), l.end(), kGone), l.end());
        gone = false;
        std::sort(dropped.begin(), dropped.end());
        for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) e.AreaErased(*it);
        size_t out = 0, d = 0;
        for (size_t i = 0; i < areas.size(); ++i) {
            if (d < dropped.size() && dropped[d] == i) {
                ++d;
                continue;
            }
            if (out != i) areas[out] = areas[i];
            ++out;
        }
        areas.resize(out);
        dropped.clear();
    }
    bool operator==(const PlanIndex& o) const
    {
        const size_t n = std::max(lists.size(), o.lists.size());
        for (size_t p = 0; p < n; ++p) {
            const bool a = p < lists.size() && !lists[p].empty(), b = p < o.lists.size() && !o.lists[p].empty();
            if (a != b || (a && lists[p] != o.lists[p])) return false;
        }
        return true;
    }
};

CNestingEngine::PlanIndexHolder::PlanIndexHolder() = default;
CNestingEngine::PlanIndexHolder::PlanIndexHolder(const PlanIndexHolder&) {}
CNestingEngine::PlanIndexHolder& CNestingEngine::PlanIndexHolder::operator=(const PlanIndexHolder&)
{
    p.reset();
    return *this;
}
CNestingEngine::PlanIndexHolder::~PlanIndexHolder() = default;

CNestingEngine::PlanIndex& CNestingEngine::PlanIndexHolder::Get()
{
    if (!p) p = std::make_unique<PlanIndex>();
    return *p;
}

void CNestingEngine::ForgetMerges() const
{
    for (MergeMemos& m : m_mergeMemo) {
        m.memos.clear();
        m.changed.clear();
        m.everyPlan = true;
        m.fitBound = 0;
    }
}

void CNestingEngine::AreasSeen() const
{
    m_areasSeen = {m_areas.data(), m_areas.size()};
}

void CNestingEngine::CheckAreasSeen() const
{
    // The memos and runs follow the engine's own changes of the list; a list
    // changed from outside (another size or storage) is looked at afresh.
    if (m_areasSeen.first != m_areas.data() || m_areasSeen.second != m_areas.size()) {
        ForgetMerges();
        ForgetDeadAreas();
        BuildAreaRuns();
        AreasSeen();
    }
#ifndef NDEBUG
    for (const auto& [first, end] : m_areaRuns) {
        bool ok = end <= static_cast<int>(m_areas.size()) && m_areas[static_cast<size_t>(first)].m_nPlan == -1;
        for (int i = first + 1; ok && i < end; ++i)
            ok = SameArea(m_areas[static_cast<size_t>(i)], m_areas[static_cast<size_t>(first)]);
        if (!ok) {
            std::fprintf(stderr, "nesting engine: the areas changed outside the engine\n");
            std::abort();
        }
    }
#endif
}

bool CNestingEngine::FindAreaHoldsNothing(int i) const
{
    const SizeOrder& order = KeptViews().order;
    if (!order.usable) return false;
    const size_t a = static_cast<size_t>(i);
    // Both tables grow ahead of the list: a commit adds an area or two.
    if (m_areaDead.size() < m_areas.size()) m_areaDead.resize(m_areas.size() + kAreasAhead, 0);
    const CStockItem& A = m_areas[a];
    if (m_areaDead[a]) {
#ifndef NDEBUG
        if (order.AnyFits(A.m_fLength, A.m_fWidth, m_settings.fWidCut)) {
            std::fprintf(stderr, "nesting engine: an area marked empty takes a part\n");
            std::abort();
        }
#endif
        return true;
    }
#ifndef NDEBUG
    if (AreaKeptFitting(i) && !order.AnyFits(A.m_fLength, A.m_fWidth, m_settings.fWidCut)) {
        std::fprintf(stderr, "nesting engine: an area kept as fitting takes no part\n");
        std::abort();
    }
#endif
    // Between commits every strategy asks again for the same areas, and a
    // commit seldom changes what fits.
    if (m_areaFits.size() < m_areas.size()) m_areaFits.resize(m_areas.size() + kAreasAhead);
    AreaFit& memo = m_areaFits[a];
    uint32_t kerf;
    std::memcpy(&kerf, &m_settings.fWidCut, sizeof kerf);
    // The version is asked only for a memo of the same sizes; otherwise the
    // fit test makes the frontier (if it is due) and the version is then
    // read as it stands.
    const bool sameArea = memo.views == m_nViewsBuilt && memo.length == A.m_fLength &&
                          memo.width == A.m_fWidth && memo.kerf == kerf;
    const bool kept = sameArea && memo.fits == order.FitVersion();
#ifndef NDEBUG
    if (kept && !order.AnyFits(A.m_fLength, A.m_fWidth, m_settings.fWidCut)) {
        std::fprintf(stderr, "nesting engine: an area kept as fitting takes no part\n");
        std::abort();
    }
#endif
    if (kept || order.AnyFits(A.m_fLength, A.m_fWidth, m_settings.fWidCut)) {
        memo = AreaFit{A.m_fLength, A.m_fWidth, kerf, order.FitVersion(), m_nViewsBuilt, m_nFitGen};
        return false;
    }
    m_areaDead[a] = 1;
    return true;
}

void CNestingEngine::ForgetDeadAreas() const
{
    m_areaDead.clear();
    if (m_planIndex.p) m_planIndex.p->valid = false;  // the list may have changed as well
}

void CNestingEngine::AreasAppended(size_t first)
{
    if (!m_planIndex.p || !m_planIndex.p->valid) return;
    for (size_t i = first; i < m_areas.size(); ++i) m_planIndex.p->Appended(m_areas[i].m_nPlan, i);
}

CNestingEngine::PlanIndex& CNestingEngine::MergeIndex()
{
    const AreaWalk walk = Areas();
    PlanIndex& plans = m_planIndex.Get();
    if (!plans.valid) plans.Build(m_areas, walk);
#ifndef NDEBUG
    PlanIndex fresh;
    fresh.Build(m_areas, walk);
    if (!(fresh == plans)) {
        std::fprintf(stderr, "nesting engine: the merges' plan index went wrong\n");
        std::abort();
    }
#endif
    return plans;
}

CNestingEngine::AreaWalk CNestingEngine::Areas() const
{
    CheckAreasSeen();
    return AreaWalk{&m_areaRuns, &m_areaDead};
}

void CNestingEngine::BuildAreaRuns() const
{
    m_areaRuns.clear();
    const int n = static_cast<int>(m_areas.size());
    for (int i = 0; i < n;) {
        int e = i + 1;
        if (m_areas[static_cast<size_t>(i)].m_nPlan == -1)
            while (e < n && SameArea(m_areas[static_cast<size_t>(e)], m_areas[static_cast<size_t>(i)])) ++e;
        if (e - i >= 2) m_areaRuns.emplace_back(i, e);
        i = e;
    }
}

void CNestingEngine::AreaErased(size_t area)
{
    if (area < m_areaDead.size()) m_areaDead.erase(m_areaDead.begin() + static_cast<long>(area));
    // The fit memos move down with their areas, unless that moves so many
    // that it costs more than asking again (the memos hold sizes, so one
    // found at another area's place is only passed over).
    if (area < m_areaFits.size() && m_areaFits.size() - area <= kFitMemosMoved)
        m_areaFits.erase(m_areaFits.begin() + static_cast<long>(area));
    if (m_planIndex.p && m_planIndex.p->valid) m_planIndex.p->Erased(area);
    const int a = static_cast<int>(area);
    for (auto it = m_areaRuns.begin(); it != m_areaRuns.end();) {
        if (it->second <= a) {
            ++it;
            continue;
        }
        if (it->first > a) --it->first;
        --it->second;
        if (it->second - it->first < 2)
            it = m_areaRuns.erase(it);
        else
            ++it;
    }
}

bool CNestingEngine::MergeKeepsCuttable(const PlanIndex& plans, size_t i, const CStockItem& ni,
                                        size_t j, const CStockItem& nj) const
{
    const int plan = ni.m_nPlan;
    const float h = m_settings.fWidCut / 2;
    std::vector<Box> boxes;
    auto addPart = [&](const CDtl& p) {
        boxes.push_back({p.m_fX - h, p.m_fY - h, p.m_fX + p.m_fLength + h, p.m_fY + p.m_fWidth + h});
    };
    // The plan's placed parts in index order, then its areas in list order.
    if (const std::vector<int>* parts = KeptViews().PlanParts(plan)) {
        for (int p : *parts) addPart(m_parts[static_cast<size_t>(p)]);
    } else {
        for (const CDtl& p : m_parts)
            if (!p.m_bFree && p.m_nCart == plan) addPart(p);
    }
    const auto [first, last] = plans.Plan(plan);
    for (const size_t* pt = first; pt != last; ++pt) {
        const size_t t = *pt;
        if (t == PlanIndex::kGone) continue;
        const CStockItem& a = t == i ? ni : t == j ? nj : m_areas[t];
        if (a.m_nPlan != plan || !(a.m_fLength > 0) || !(a.m_fWidth > 0)) continue;
        boxes.push_back({a.m_fX, a.m_fY, a.m_fX + a.m_fLength, a.m_fY + a.m_fWidth});
    }
    return Separable(boxes.data(), boxes.size());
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

bool CNestingEngine::ApplyMerge(PlanIndex& plans, size_t i, const CStockItem& ni, size_t j,
                                const CStockItem& nj)
{
    const bool drop = DropAfterShrink(nj);
    CStockItem gone = nj;
    gone.m_fWidth = 0;  // a dropped area leaves no box
    // A merge that would leave the plan without a guillotine cut is not made:
    // the joined area could take parts across a cut already given.
    if (!MergeKeepsCuttable(plans, i, ni, j, drop ? gone : nj)) return false;
    m_areas[i] = ni;
    m_areas[j] = nj;
    for (size_t t : {i, j})
        if (t < m_areaDead.size()) m_areaDead[t] = 0;
    if (drop) plans.Drop(nj.m_nPlan, j);
    return true;
}

bool CNestingEngine::FitMemo::Fits(const CNestingEngine& e, const CStockItem& a)
{
    // The free parts do not change while areas merge. A part fits when some
    // part at least as small in both directions does, so the smallest ones
    // (as they lie and, when turnable, turned) answer for all.
    ++asks;
    if (!built) {
        order = &e.Views().order;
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

uint64_t CNestingEngine::PlanState(int plan) const
{
    const size_t p = static_cast<size_t>(plan);
    return p < m_planGen.size() ? m_planGen[p] : 0;
}

void CNestingEngine::PlanChanged(int plan)
{
    if (plan < 0 || plan > kMaxMemoPlan) return;
    const size_t p = static_cast<size_t>(plan);
    while (m_planGen.size() <= p) m_planGen.push_back(0);
    ++m_planGen[p];
    for (MergeMemos& m : m_mergeMemo) {
        if (m.everyPlan) continue;
        m.changed.push_back(plan);
        // A pass not called for long looks at every plan again.
        if (m.changed.size() > 2 * m_planGen.size() + 1024) {
            m.changed.clear();
            m.everyPlan = true;
        }
    }
}

CNestingEngine::MergeKey CNestingEngine::MergeConditions(bool withFits) const
{
    MergeKey k;
    const SizeOrder& order = Views().order;
    // Without usable orders the fit test changes with every part: no memo then.
    // The fit version is left to the pass, which asks it only when needed.
    k.usable = !withFits || order.usable;
    k.fit = 0;
    k.w0 = m_fMinWidth + m_settings.fWidCut;
    k.tolerance = m_fTolerance;
    k.settings = m_nSettingsGen;
    return k;
}

bool CNestingEngine::MergeMemo::Clean(const MergeKey& now, uint64_t state) const
{
    // A wider least width leaves fewer areas to join: nothing still.
    return valid && this->state == state && now.w0 >= key.w0 && key.tolerance == now.tolerance &&
           key.settings == now.settings && (fitFree || (now.usable && key.fit == now.fit));
}

// Merges within each plan until none is left, skipping the plans whose
// areas and conditions are as they were when the same merge last found
// nothing in them.
template <typename Find>
size_t CNestingEngine::MergePlans(PlanIndex& plans, MergeMemos& pass, const MergeKey& conditions,
                                  const FitMemo* fits, Find find)
{
    // Dropped areas stay in the list until the merges end: the cap is the
    // same for every pass of one call.
    const size_t cap = kRoundsPerArea * (m_areas.size() + 1);
    // With fit questions the fit version belongs to the conditions; it is
    // asked when a memo depends on it (most searches ask no fit question).
    MergeKey key = conditions;
    bool fitKnown = !fits;
    auto knowFit = [&] {
        if (fitKnown) return;
        key.fit = Views().order.FitVersion();
        fitKnown = true;
    };
    size_t rounds = 0;
    const bool memo = Views().plansComplete;
    const int count = std::min(plans.PlanCount(), kMaxMemoPlan + 1);
    std::vector<MergeMemo>& memos = pass.memos;
    const size_t known = memos.size();
    // Plans come one or two at a time: grown in place, not by a resize call.
    while (memos.size() < static_cast<size_t>(count)) memos.emplace_back();
    auto mergePlan = [&](int plan) {
        const auto [first, last] = plans.Plan(plan);
        if (first == last) return;
        if (plan >= count) {
            while (rounds++ < cap && find(plan)) {}
            return;
        }
        MergeMemo& m = memos[static_cast<size_t>(plan)];
        const bool bound = m.valid && !m.fitFree;
        if (bound) knowFit();
        if (memo && m.Clean(key, PlanState(plan))) {
#ifndef NDEBUG
            if (find(plan)) {
                std::fprintf(stderr, "nesting engine: a merge memo was wrong\n");
                std::abort();
            }
#endif
            return;
        }
        bool merged = false, capped = false;
        unsigned asked = 0;  // fit questions of the last search
        for (;;) {
            if (!(rounds++ < cap)) {
                capped = true;
                break;
            }
            const unsigned before = fits ? fits->asks : 0;
            const bool found = find(plan);
            asked = fits ? fits->asks - before : 0;
            if (!found) break;
            merged = true;
        }
        if (merged) PlanChanged(plan);
        m.valid = memo;
        m.fitFree = !capped && asked == 0;
        if (m.valid && !m.fitFree) knowFit();
        m.key = key;
        m.state = PlanState(plan);
        pass.fitBound = pass.fitBound + (m.valid && !m.fitFree) - bound;
    };
    // Under the conditions of the last call every plan it looked at is
    // clean unless it changed since (or is new): the others are passed over
    // as the memo would pass over them.
    const MergeKey& was = pass.last;
    bool sameKey = key.usable && was.usable && key.w0 >= was.w0 && key.tolerance == was.tolerance &&
                   key.settings == was.settings;
    if (sameKey && pass.fitBound > 0) {
        knowFit();
        sameKey = pass.lastFit && key.fit == was.fit;
    }
    std::vector<int> changed;
    changed.swap(pass.changed);
    if (!memo || pass.everyPlan || !sameKey) {
        for (int plan = 0; plan < plans.PlanCount(); ++plan) mergePlan(plan);
    } else {
        for (size_t p = known; p < static_cast<size_t>(plans.PlanCount()); ++p)
            changed.push_back(static_cast<int>(p));
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
        for (int plan : changed)
            if (plan >= 0 && plan < plans.PlanCount()) mergePlan(plan);
#ifndef NDEBUG
        for (int plan = 0; plan < count; ++plan) {
            const auto [first, last] = plans.Plan(plan);
            if (first == last || std::binary_search(changed.begin(), changed.end(), plan)) continue;
            if (!memos[static_cast<size_t>(plan)].Clean(key, PlanState(plan))) {
                std::fprintf(stderr, "nesting engine: a merge pass left out a changed plan\n");
                std::abort();
            }
        }
#endif
    }
    pass.everyPlan = !memo;
    pass.last = key;
    pass.lastFit = fitKnown;
    if (pass.everyPlan) pass.changed.clear();
    // The list keeps its storage for the plans changed before the next call.
    if (pass.changed.empty()) {
        changed.clear();
        pass.changed.swap(changed);
    }
    return rounds;
}

// Walks the pairs of one plan's areas that lie side by side: the left
// area's right edge meets the right one's left edge and their upper edges
// line up, both within the tolerance. `takesLeft` passes over left areas
// early; `visit` looks at each pair, merges it or not, and may end the
// pairs of its left area. True when a merge was made (the walk ends there).
template <typename TakesLeft, typename Visit>
bool CNestingEngine::MergeWalk(const PlanIndex& plans, int plan, TakesLeft takesLeft, Visit visit)
{
    const float t = m_fTolerance;
    const auto [first, last] = plans.Plan(plan);
    for (const size_t* pl = first; pl != last; ++pl) {
        const size_t l = *pl;
        if (l == PlanIndex::kGone) continue;
        const CStockItem& left = m_areas[l];
        if (!takesLeft(left)) continue;
        for (const size_t* pr = first; pr != last; ++pr) {
            const size_t r = *pr;
            if (r == l || r == PlanIndex::kGone) continue;
            const CStockItem& right = m_areas[r];
            // The tests are all plain conditions; the edges rule out most pairs.
            if (!(std::fabs(left.m_fX + left.m_fLength - right.m_fX) <= t)) continue;
            if (!(std::fabs((left.m_fY + left.m_fWidth) - (right.m_fY + right.m_fWidth)) <= t)) continue;
            const PairStep step = visit(l, left, r, right);
            if (step == PairStep::Merged) return true;
            if (step == PairStep::NextLeft) break;
        }
    }
    return false;
}

// Pass A: a right area no part fits, at least as wide as the left one, gives
// the left one its length over the left one's width.
bool CNestingEngine::MergeFindA(FitMemo& fits, PlanIndex& plans, int plan)
{
    const float w0 = m_fMinWidth + m_settings.fWidCut;
    return MergeWalk(
        plans, plan, [w0](const CStockItem& a) { return a.m_fWidth >= w0; },
        [&](size_t i, const CStockItem& a, size_t j, const CStockItem& b) {
            if (!IsPair(a, b)) return PairStep::Pass;
            if (!(b.m_fY <= a.m_fY)) return PairStep::Pass;
            if (fits.Fits(*this, b)) return PairStep::Pass;
            CStockItem na = a, nb = b;
            na.m_fLength += b.m_fLength;
            nb.m_fWidth -= a.m_fWidth;
            return ApplyMerge(plans, i, na, j, nb) ? PairStep::Merged : PairStep::Pass;
        });
}

// Pass B: two areas whose lower edges lie near each other join over the
// narrower of their widths.
bool CNestingEngine::MergeFindB(PlanIndex& plans, int plan)
{
    const float t = m_fTolerance;
    const float w0 = m_fMinWidth + m_settings.fWidCut;
    return MergeWalk(
        plans, plan, [w0](const CStockItem& a) { return a.m_fWidth >= w0; },
        [&](size_t i, const CStockItem& a, size_t j, const CStockItem& b) {
            if (!IsPair(a, b)) return PairStep::Pass;
            if (!(std::fabs(a.m_fY - b.m_fY) <= kLowerEdgeSpread * t)) return PairStep::Pass;
            CStockItem na = a, nb = b;
            na.m_fLength += b.m_fLength;
            na.m_fWidth = std::min(a.m_fWidth, b.m_fWidth);
            na.m_fY = std::max(a.m_fY, b.m_fY);
            nb.m_fWidth -= na.m_fWidth;
            return ApplyMerge(plans, i, na, j, nb) ? PairStep::Merged : PairStep::Pass;
        });
}

// The areas the merges dropped leave the list.
int CNestingEngine::MergesDone(PlanIndex& plans)
{
    plans.Compact(m_areas, *this);
    m_nAreas = static_cast<int>(m_areas.size());
    AreasSeen();
    return m_nAreas;
}

int CNestingEngine::MergeFreeAreas()
{
    FitMemo fits;
    PlanIndex& plans = MergeIndex();
    MergePlans(plans, m_mergeMemo[0], MergeConditions(true), &fits,
               [&](int plan) { return MergeFindA(fits, plans, plan); });
    MergePlans(plans, m_mergeMemo[1], MergeConditions(false), nullptr,
               [&](int plan) { return MergeFindB(plans, plan); });
    return MergesDone(plans);
}

// A left area no part fits gives its length to a right neighbour no wider
// than it.
bool CNestingEngine::MergeFindUnusable(FitMemo& fits, PlanIndex& plans, int plan)
{
    const float w0 = m_fMinWidth + m_settings.fWidCut;
    // The fit question of the left area is asked once a neighbour passes
    // the plain tests.
    int fitsB = -1;
    return MergeWalk(
        plans, plan,
        [&fitsB](const CStockItem&) {
            fitsB = -1;
            return true;
        },
        [&](size_t j, const CStockItem& b, size_t i, const CStockItem& a) {
            if (!(b.m_fY <= a.m_fY)) return PairStep::Pass;
            if (!(a.m_fWidth >= w0) || !IsPair(b, a)) return PairStep::Pass;
            if (fitsB < 0) fitsB = fits.Fits(*this, b) ? 1 : 0;
            if (fitsB) return PairStep::NextLeft;
            CStockItem na = a, nb = b;
            nb.m_fWidth -= a.m_fWidth;
            na.m_fLength += b.m_fLength;
            na.m_fX = b.m_fX;
            return ApplyMerge(plans, i, na, j, nb) ? PairStep::Merged : PairStep::Pass;
        });
}

int CNestingEngine::MergeUnusableAreas()
{
    FitMemo fits;
    PlanIndex& plans = MergeIndex();
    MergePlans(plans, m_mergeMemo[2], MergeConditions(true), &fits,
               [&](int plan) { return MergeFindUnusable(fits, plans, plan); });
    return MergesDone(plans);
}
