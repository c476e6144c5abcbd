// Single-part strategies (a part too long for two along the sheet, a part
// spanning an area side) and the fast strategy (one seed, one strip).
#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "CInlineVector.h"
#include "CNestingEngine.h"
#include "CNestingEngineParts.h"

namespace {
constexpr float kSpan = 0.95f;         // a spanning part covers 95 % of a side
constexpr float kWindow = 0.04f;
}  // namespace

namespace {
uint32_t Bits(float f)
{
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}
}  // namespace

// One call of the long-part search over the engine's part views. Whether a
// part is long depends on the sheet's usable length only: the long parts
// are listed per length, in the order they are tried on every area, and
// kept across calls; so is the best take found per area size.
struct CNestingEngine::LongSearch {
    using LongTake = PartViews::LongTake;
    using LongTakes = PartViews::LongTakes;
    using LongBest = PartViews::LongBest;

    const CNestingEngine& e;
    const PartViews& views;
    const PartCache& pc;
    const float k;
    const uint32_t kBits;
    const unsigned call;

    LongSearch(const CNestingEngine& engine, const PartViews& v)
        : e(engine), views(v), pc(v.cache), k(engine.m_settings.fWidCut), kBits(Bits(k)), call(++v.longCall)
    {
    }

    bool IsLong(float U, const CDtl& d) const { return U <= 2 * d.m_fLength + k || U <= 2 * d.m_fWidth + k; }
    const LongTakes& TakesFor(float U) const;
    void MakeTakes(float U, LongTakes* l) const;
    bool FollowTurns(LongTakes& l, float U) const;
    void DropPlaced(LongTakes& l) const;
    void CheckTakes(const LongTakes& l, float U) const;
    const LongTake* AreaBest(const LongTakes& lp, float L, float W, float U, bool* fits, float* span,
                             float* fill) const;
    LongBest& Kept(const LongTakes& lp, float L, float W, float U) const;
    bool TurnsKeep(const LongBest& b, float L, float W, float U) const;
    static const LongTake* Scan(const LongTakes& lp, float L, float W, bool* fits, float* bestS,
                                float* bestF);
    // The takes for the sheet of area A.
    const LongTakes& SheetTakes(const CStockItem& A)
    {
        if (A.m_nIndex != sheetOfTakes) TakeSheet(A);
        return *sheetTakes;
    }
    void TakeSheet(const CStockItem& A);

    // The takes of the sheet of the area before serve while the sheet is
    // the same.
    int sheetOfTakes = -1;  // the sheet whose usable length `usable` is
    float usable = 0;
    const LongTakes* sheetTakes = nullptr;
};

// An area that holds nothing is passed over, and an area the size of the
// last one examined repeats it. Whether an area holds nothing is asked only
// where it matters: an area a long part fits holds something, and an area
// none fits gives nothing, so it is asked only of the areas before one a
// long part fits, back to the last area known to hold something, to find
// which of them that one repeats.
struct CNestingEngine::LongRepeats {
    bool haveLast = false;  // the last area known to hold something
    float lastL = 0, lastW = 0;
    // The areas examined since, not known to hold something; each of
    // another size than the one before it.
    CInlineVector<int, 16> unsure;

    static bool Same(const CStockItem& a, float L, float W) { return a.m_fLength == L && a.m_fWidth == W; }
    // The size of the area before: it holds something if this one does, so
    // this one repeats it or holds nothing.
    bool SizeOfTheOneBefore(const CNestingEngine& e, float L, float W) const
    {
        return unsure.empty() ? haveLast && lastL == L && lastW == W
                              : Same(e.m_areas[static_cast<size_t>(unsure.back())], L, W);
    }
    // Area `i` examined: true when it holds something (some take fits) and
    // repeats no area before it.
    bool Examined(const CNestingEngine& e, int i, bool fits, float L, float W)
    {
        if (!fits) {
            unsure.push_back(i);
            return false;
        }
        // This area holds something: it repeats the last area before it that does.
        bool repeats = haveLast && lastL == L && lastW == W;
        for (size_t u = unsure.size(); u-- > 0;) {
            // One of the same size holds something as this one does.
            if (Same(e.m_areas[static_cast<size_t>(unsure[u])], L, W)) {
                repeats = true;
                break;
            }
            if (!e.AreaHoldsNothing(unsure[u])) {
                repeats = false;
                break;
            }
        }
        unsure.clear();
        haveLast = true;
        lastL = L;
        lastW = W;
        return !repeats;
    }
};

void CNestingEngine::LongSearch::MakeTakes(float U, LongTakes* l) const
{
    l->made = ++views.longMade;
    l->kerf = kBits;
    l->turns = views.turns;
    l->takes.clear();
    l->minA = l->minB = 1e30f;
    for (int turned = 0; turned < 2; ++turned) {
        if (turned) l->split = l->takes.size();
        for (int f : pc.freeList) {
            const CDtl& d = e.m_parts[static_cast<size_t>(f)];
            if (!IsLong(U, d)) continue;
            if (turned && !d.m_bRotate) continue;
            const float a = turned ? d.m_fWidth : d.m_fLength;
            const float b = turned ? d.m_fLength : d.m_fWidth;
            const float big = std::max(d.m_fLength, d.m_fWidth);
            l->takes.push_back({f, a, b, a + k, b + k, big + k, d.m_bRotate != 0});
            if (a < l->minA) l->minA = a;
            if (b < l->minB) l->minB = b;
        }
    }
}

// The parts turned since a list was brought up to date swap their two
// takes (as they lie, turned), which leaves the list as it would be made
// now; false when some change is no such turn.
bool CNestingEngine::LongSearch::FollowTurns(LongTakes& l, float U) const
{
    const uint64_t count = views.turns - l.turns;
    const std::vector<int>& log = views.resized;
    if (count > 16 || count > log.size()) return false;
    std::vector<LongTake>& takes = l.takes;
    const auto split = takes.begin() + static_cast<long>(l.split);
    auto byPart = [](const LongTake& t, int p) { return t.part < p; };
    for (size_t r = log.size() - static_cast<size_t>(count); r < log.size(); ++r) {
        const int p = log[r];
        const CDtl& d = e.m_parts[static_cast<size_t>(p)];
        const auto lying = std::lower_bound(takes.begin(), split, p, byPart);
        if (lying == split || lying->part != p) {
            // Not listed: placed, or not long (which a turn keeps).
            if (pc.free[p] && IsLong(U, d)) return false;
            continue;
        }
        if (lying->a == d.m_fLength && lying->b == d.m_fWidth) continue;
        const auto turned = std::lower_bound(split, takes.end(), p, byPart);
        if (turned == takes.end() || turned->part != p || lying->a != d.m_fWidth || lying->b != d.m_fLength)
            return false;
        std::swap(lying->a, turned->a);
        std::swap(lying->b, turned->b);
        std::swap(lying->ak, turned->ak);
        std::swap(lying->bk, turned->bk);
    }
    return true;
}

// The parts placed since leave the list; the rest keep their order. A turn
// swaps sizes between two takes, which leaves the least sizes as they were.
void CNestingEngine::LongSearch::DropPlaced(LongTakes& l) const
{
    std::vector<LongTake>& takes = l.takes;
    auto placed = [&](const LongTake& t) { return !pc.free[t.part]; };
    const size_t n = takes.size();
    const size_t first = static_cast<size_t>(std::find_if(takes.begin(), takes.end(), placed) - takes.begin());
    if (first == n) return;
    const size_t old = l.split;
    size_t out = first, split = old <= first ? old : n + 1;
    bool least = false;  // a take that leaves may have held a least size
    for (size_t r = first; r < n; ++r) {
        if (r == old) split = out;
        const LongTake& t = takes[r];
        if (!placed(t))
            takes[out++] = t;
        else
            least = least || t.a <= l.minA || t.b <= l.minB;
    }
    takes.resize(out);
    l.split = split > n ? out : split;
    if (least) {
        l.minA = l.minB = 1e30f;
        for (const LongTake& t : takes) {
            if (t.a < l.minA) l.minA = t.a;
            if (t.b < l.minB) l.minB = t.b;
        }
    }
}

void CNestingEngine::LongSearch::CheckTakes([[maybe_unused]] const LongTakes& l, [[maybe_unused]] float U) const
{
#ifndef NDEBUG
    LongTakes fresh;
    MakeTakes(U, &fresh);
    const std::vector<LongTake>& takes = l.takes;
    bool same = fresh.split == l.split && fresh.takes.size() == takes.size() && fresh.minA == l.minA &&
                fresh.minB == l.minB;
    for (size_t t = 0; same && t < takes.size(); ++t) {
        const LongTake &x = fresh.takes[t], &y = takes[t];
        same = x.part == y.part && Bits(x.a) == Bits(y.a) && Bits(x.b) == Bits(y.b) && Bits(x.ak) == Bits(y.ak) &&
               Bits(x.bk) == Bits(y.bk) && Bits(x.bigk) == Bits(y.bigk) && x.turnable == y.turnable;
    }
    if (!same) {
        std::fprintf(stderr, "nesting engine: the long-part takes went wrong\n");
        std::abort();
    }
#endif
}

// The takes for the usable length U: the kept list brought up to date, or
// made anew.
const CNestingEngine::LongSearch::LongTakes& CNestingEngine::LongSearch::TakesFor(float U) const
{
    const uint32_t uBits = Bits(U);
    std::vector<LongTakes>& kept = views.longTakes;
    LongTakes* l = nullptr;
    for (LongTakes& t : kept)
        if (t.length == uBits) l = &t;
    if (l && l->call == call) return *l;
    if (l && l->kerf == kBits && (l->turns == views.turns || FollowTurns(*l, U))) {
        l->turns = views.turns;
        l->call = call;
        DropPlaced(*l);
        CheckTakes(*l, U);
        return *l;
    }
    if (!l) {
        if (kept.size() >= 64) kept.clear();
        l = &kept.emplace_back();
        l->length = uBits;
    }
    MakeTakes(U, l);
    l->call = call;
    return *l;
}

// Another sheet's takes are looked up, which may move them.
void CNestingEngine::LongSearch::TakeSheet(const CStockItem& A)
{
    sheetOfTakes = A.m_nIndex;
    usable = (*e.m_pSheets)[static_cast<size_t>(A.m_nIndex)].m_fLength - e.m_settings.fDistBorderLeft -
             e.m_settings.fDistBorderRight;
    sheetTakes = &TakesFor(usable);
}

// The best take for an area of L x W from the given span and fill on (the
// first of the best ones); `fits` tells whether any take fits.
const CNestingEngine::LongSearch::LongTake* CNestingEngine::LongSearch::Scan(const LongTakes& lp, float L, float W,
                                                                             bool* fits, float* bestS, float* bestF)
{
    const LongTake* found = nullptr;
    const float shorter = std::min(L, W);
    bool any = false;
    float s = *bestS, f = *bestF;
    for (const LongTake& t : lp.takes) {
        // A turnable part that fits across either way is left to the strips.
        if (!(t.ak <= L && t.bk <= W)) continue;
        if (t.turnable && t.bigk < shorter) continue;
        any = true;
        const float span = std::max(t.bk / W, t.ak / L);
        const float fill = t.ak * t.bk / (L * W);
        if (!(span > s || (span == s && fill > f))) continue;
        s = span;
        f = fill;
        found = &t;
    }
    *fits = any;
    *bestS = s;
    *bestF = f;
    return found;
}

// Whether the best kept for an area holds after the turns since it was
// found, with the same takes (only turned, the list not made anew): a turn
// moves a part's two takes, so the first of the best ones stays first
// unless a turned part is the best or has a take as good.
bool CNestingEngine::LongSearch::TurnsKeep(const LongBest& b, float L, float W, float U) const
{
    const uint64_t count = views.turns - b.turns;
    const std::vector<int>& log = views.resized;
    if (count > 16 || count > log.size()) return false;
    if (!b.found) return true;  // no take fits, and the takes are the same
    const float shorter = std::min(L, W);
    for (size_t r = log.size() - static_cast<size_t>(count); r < log.size(); ++r) {
        const int p = log[r];
        if (p == b.take.part) return false;
        const CDtl& d = e.m_parts[static_cast<size_t>(p)];
        if (!pc.free[p] || !IsLong(U, d)) continue;  // not among the takes
        for (int turned = 0; turned < (d.m_bRotate ? 2 : 1); ++turned) {
            const float ak = (turned ? d.m_fWidth : d.m_fLength) + k;
            const float bk = (turned ? d.m_fLength : d.m_fWidth) + k;
            if (!(ak <= L && bk <= W)) continue;
            if (d.m_bRotate && std::max(d.m_fLength, d.m_fWidth) + k < shorter) continue;
            if (std::max(bk / W, ak / L) == b.span && ak * bk / (L * W) == b.fill) return false;
        }
    }
    return true;
}

// The place kept for an area size: its answer when `views` is set, else
// cleared for one.
CNestingEngine::LongSearch::LongBest& CNestingEngine::LongSearch::Kept(const LongTakes& lp, float L, float W,
                                                                      float U) const
{
    const uint32_t lb = Bits(L), wb = Bits(W), ub = Bits(U);
    const uint64_t h = (lb * 0x9E3779B97F4A7C15ull) ^ (wb * 0xC2B2AE3D27D4EB4Full) ^ (ub * 0x165667B19E3779F9ull);
    auto mine = [&](const LongBest& x) { return x.length == lb && x.width == wb && x.usable == ub; };
    auto now = [&](const LongBest& x) { return x.views == e.m_nViewsBuilt && x.turns == views.turns; };
    LongBest& b = views.longBests.Place(h, mine, now);
    if (b.views == e.m_nViewsBuilt && b.made == lp.made && b.kerf == kBits && b.length == lb && b.width == wb &&
        b.usable == ub && (!b.fits || (b.found && pc.free[b.take.part])) &&
        (b.turns == views.turns || TurnsKeep(b, L, W, U))) {
        b.turns = views.turns;
        return b;
    }
    ++views.longBests.stored;
    b = LongBest{};
    b.length = lb;
    b.width = wb;
    b.usable = ub;
    return b;
}

// The best take of an area of L x W when it beats the best so far (`span`
// and `fill` on entry, the take's on return); `fits` tells whether any take
// fits the area.
const CNestingEngine::LongSearch::LongTake* CNestingEngine::LongSearch::AreaBest(const LongTakes& lp, float L,
                                                                                 float W, float U, bool* fits,
                                                                                 float* span, float* fill) const
{
    *fits = false;
    // A long part must fit the area as well.
    if (!(lp.minA + k <= L && lp.minB + k <= W)) return nullptr;
    // With finite sizes every span and fill is finite: the pairs are in a
    // strict order, so the best of the area alone, found once and kept,
    // decides whether it beats the best so far.
    if (!(L > 0 && W > 0 && std::isfinite(L * W))) return Scan(lp, L, W, fits, span, fill);
    LongBest& kept = Kept(lp, L, W, U);
    if (!kept.views) {
        bool f = false;
        float s = 0, v = 0;
        const LongTake* t = Scan(lp, L, W, &f, &s, &v);
        kept.kerf = kBits;
        kept.made = lp.made;
        kept.turns = views.turns;
        kept.views = e.m_nViewsBuilt;
        kept.fits = f;
        kept.found = t != nullptr;
        if (t) kept.take = *t;
        kept.span = s;
        kept.fill = v;
    }
#ifndef NDEBUG
    else {
        bool f = false;
        float s = 0, v = 0;
        const LongTake* t = Scan(lp, L, W, &f, &s, &v);
        if (f != kept.fits || (t != nullptr) != kept.found ||
            (t && (t->part != kept.take.part || Bits(t->a) != Bits(kept.take.a) || Bits(s) != Bits(kept.span) ||
                   Bits(v) != Bits(kept.fill)))) {
            std::fprintf(stderr, "nesting engine: a kept long-part best went wrong\n");
            std::abort();
        }
    }
#endif
    *fits = kept.fits;
    if (!kept.found) return nullptr;
    const float bestSpan = *span, bestFill = *fill;
    if (!(kept.span > bestSpan || (kept.span == bestSpan && kept.fill > bestFill))) return nullptr;
    *span = kept.span;
    *fill = kept.fill;
    return &kept.take;
}

int CNestingEngine::NestLongPart(int* area)
{
    ClearLayouts();
    m_nAreas = static_cast<int>(m_areas.size());
    if (m_settings.bWasteNest && !m_settings.bWasteNestPrior) return 0;
    const PartViews& views = Views();
    Strip& best = views.single;  // storage kept
    best.entries.clear();
    LongSearch search(*this, views);
    LongRepeats repeats;
    float bestSpan = 0, bestFill = 0;
    int bestArea = -1;
    PartViews::LongTake winner{};
    const AreaWalk walk = Areas();
    size_t areaRun = 0;
    for (int i = walk.Live(0, &areaRun, m_nAreas); i < m_nAreas;
         i = walk.Live(walk.Next(i, &areaRun), &areaRun, m_nAreas)) {
        const CStockItem& A = m_areas[static_cast<size_t>(i)];
        if (A.m_nPlan == -1 && m_nSheetsOpened > 0 && m_nSheetsOpened >= m_nSheetBudget)
            continue;
        const float L = A.m_fLength, W = A.m_fWidth;
        if (repeats.SizeOfTheOneBefore(*this, L, W)) continue;
        // An area whose sheet is not in the catalogue has no usable length to test.
        const PartViews::LongTake* take = nullptr;  // the best of this area, when it beats the best so far
        float takeSpan = bestSpan, takeFill = bestFill;
        bool fits = false;
        if (m_pSheets && A.m_nIndex >= 0 && A.m_nIndex < static_cast<int>(m_pSheets->size())) {
            const PartViews::LongTakes& lp = search.SheetTakes(A);
            take = search.AreaBest(lp, L, W, search.usable, &fits, &takeSpan, &takeFill);
        }
        if (!repeats.Examined(*this, i, fits, L, W) || !take) continue;
        bestSpan = takeSpan;
        bestFill = takeFill;
        bestArea = i;
        winner = *take;
    }
    if (bestArea < 0) return 0;
    best.entries.assign(1, Entry{winner.part, winner.a, winner.b});
    best.orientation = 2;
    best.length = winner.ak;
    best.thickness = winner.ak;
    best.width = winner.bk;
    if (area) *area = bestArea;
    TurnAndPublish({best});
    return 1;
}

int CNestingEngine::NestSpanningPart(int* area)
{
    ClearLayouts();
    m_nAreas = static_cast<int>(m_areas.size());
    const float k = m_settings.fWidCut;
    float bestFill = 0;
    int bestArea = -1, bestPart = -1;
    bool bestTurned = false;
    SizeRun run;
    const PartViews& views = Views();
    Strip& best = views.single;  // storage kept
    best.entries.clear();
    const std::vector<int>& freeParts = views.cache.freeList;
    const PartCache& pc = views.cache;
    const SizeOrder& o = views.order;
    std::vector<uint64_t>& tries = views.spanTries;
    uint32_t kBits;
    std::memcpy(&kBits, &k, sizeof kBits);
    // The fill of part p (turned or not) when it spans area L x W and fits it; 0 if not.
    auto spanFill = [&](float L, float W, bool turned, size_t p) {
        const CDtl& d = m_parts[p];
        if (turned && !d.m_bRotate) return 0.0f;
        const float a = turned ? d.m_fWidth : d.m_fLength;
        const float b = turned ? d.m_fLength : d.m_fWidth;
        if (!(a + k <= L && b + k <= W)) return 0.0f;
        if (!((a + k) / L >= kSpan || (b + k) / W >= kSpan)) return 0.0f;
        return d.m_fLength * d.m_fWidth / (L * W);
    };
    auto consider = [&](int i, float L, float W, bool turned, size_t p) {
        const float fill = spanFill(L, W, turned, p);
        if (!(fill > bestFill)) return;
        bestFill = fill;
        bestArea = i;
        bestPart = static_cast<int>(p);
        bestTurned = turned;
    };
    // The parts of an order whose size s (as tried along a side of length
    // S) spans that side and fits it: (s + k) / S rises with s for S > 0,
    // so they lie in one run of the order.
    auto addSpanning = [&](const PartOrder& order, const std::vector<float>& size, float S,
                           uint64_t turned) {
        const std::vector<int>& list = order.parts;
        auto spans = [&](int p) { return (size[static_cast<size_t>(p)] + k) / S >= kSpan; };
        auto fits = [&](int p) { return size[static_cast<size_t>(p)] + k <= S; };
        const auto first = std::partition_point(list.begin(), list.end(), [&](int p) { return !spans(p); });
        const auto last = std::partition_point(first, list.end(), fits);
        for (auto it = first; it != last; ++it)  // the orders may still list parts placed since
            if (pc.free[*it]) tries.push_back(turned << 32 | static_cast<uint32_t>(*it));
    };
    // The best part of an area alone (the first of the largest fill), kept
    // by area size as the long-part search keeps its own: the fill is one
    // number, so the best of the area decides whether it beats the best so far.
    auto spanBest = [&](float L, float W) -> const PartViews::SpanBest& {
        uint32_t lb, wb;
        std::memcpy(&lb, &L, sizeof lb);
        std::memcpy(&wb, &W, sizeof wb);
        const uint64_t h = (lb * 0x9E3779B97F4A7C15ull) ^ (wb * 0xC2B2AE3D27D4EB4Full);
        auto mine = [&](const PartViews::SpanBest& x) { return x.length == lb && x.width == wb; };
        auto now = [&](const PartViews::SpanBest& x) { return x.views == m_nViewsBuilt && x.turns == views.turns; };
        PartViews::SpanBest& b = views.spanBests.Place(h, mine, now);
        const bool valid = b.views == m_nViewsBuilt && b.turns == views.turns && b.kerf == kBits &&
                           b.length == lb && b.width == wb && (!b.found || pc.free[b.part]);
#ifdef NDEBUG
        if (valid) return b;
#endif
        // Only a part that spans a side can pass: those are tried, in the
        // order of the full scan (as they lie, then turned, by index).
        tries.clear();
        addSpanning(o.len, pc.len, L, 0);
        addSpanning(o.wid, pc.wid, W, 0);
        addSpanning(o.widTurnable, pc.wid, L, 1);
        addSpanning(o.lenTurnable, pc.len, W, 1);
        std::sort(tries.begin(), tries.end());
        tries.erase(std::unique(tries.begin(), tries.end()), tries.end());
        PartViews::SpanBest fresh{lb, wb, kBits, views.turns, m_nViewsBuilt};
        for (uint64_t t : tries) {
            const bool turned = (t >> 32) != 0;
            const size_t p = static_cast<size_t>(t & 0xffffffffu);
            const float fill = spanFill(L, W, turned, p);
            if (!(fill > fresh.fill)) continue;
            fresh.fill = fill;
            fresh.found = true;
            fresh.turned = turned;
            fresh.part = static_cast<int>(p);
        }
#ifndef NDEBUG
        if (valid && (fresh.found != b.found ||
                      (b.found && (b.part != fresh.part || b.turned != fresh.turned || b.fill != fresh.fill)))) {
            std::fprintf(stderr, "nesting engine: a kept spanning-part best went wrong\n");
            std::abort();
        }
#endif
        if (!valid) ++views.spanBests.stored;
        b = fresh;
        return b;
    };
    const AreaWalk walk = Areas();
    size_t areaRun = 0;
    for (int i = walk.Live(0, &areaRun, m_nAreas); i < m_nAreas;
         i = walk.Live(walk.Next(i, &areaRun), &areaRun, m_nAreas)) {
        // An area that holds something has a free part that fits, as a
        // spanning part must.
        if (AreaHoldsNothing(i)) continue;
        const CStockItem& A = m_areas[static_cast<size_t>(i)];
        if (A.m_nPlan == -1 && m_nSheetsOpened >= m_nSheetBudget) continue;
        if (run.Repeats(A)) continue;
        const float L = A.m_fLength, W = A.m_fWidth;
        if (!(o.usable && L > 0 && W > 0)) {
            for (int turned = 0; turned < 2; ++turned)
                for (int f : freeParts) consider(i, L, W, turned != 0, static_cast<size_t>(f));
            continue;
        }
        const PartViews::SpanBest& b = spanBest(L, W);
        if (b.found && b.fill > bestFill) {
            bestFill = b.fill;
            bestArea = i;
            bestPart = b.part;
            bestTurned = b.turned;
        }
    }
    if (bestArea < 0) return 0;
    const CDtl& d = m_parts[static_cast<size_t>(bestPart)];
    const float a = bestTurned ? d.m_fWidth : d.m_fLength;
    const float b = bestTurned ? d.m_fLength : d.m_fWidth;
    const float W = m_areas[static_cast<size_t>(bestArea)].m_fWidth;
    best.entries.assign(1, Entry{bestPart, a, b});
    best.orientation = 1;
    best.length = a + k;
    best.thickness = b + k;
    const float minDist = m_settings.fWidCutMin;
    best.width = (m_settings.bWidCutMin && b + k < minDist && minDist <= W) ? minDist : b + k;
    if (area) *area = bestArea;
    TurnAndPublish({best});
    return 1;
}

int CNestingEngine::NestFast(int* area)
{
    ClearLayouts();
    m_nAreas = static_cast<int>(m_areas.size());
    const PartViews& views = Views();
    const PartCache& pc = views.cache;
    const SizeOrder& order = views.order;
    FastSeed seed = FastSeedBySpan(pc, order);
    float q = 0;
    if (seed.part < 0) seed = FastSeedByFill(pc, order, &q);
    if (seed.part < 0) return 0;
    const int seedArea = seed.area;
    const bool seedTurned = seed.turned;
    const float a = seedTurned ? pc.wid[seed.part] : pc.len[seed.part];
    const float b = seedTurned ? pc.len[seed.part] : pc.wid[seed.part];
    const CStockItem& A = m_areas[static_cast<size_t>(seedArea)];
    const int direct = m_settings.nNestDirect;
    Strip proposal;
    bool haveRow = false;
    if (direct == 0 || direct == 2) {
        bool improved = false;
        FastStrip(pc, A, seed.part, a, b, true, &q, &proposal, &improved);
        haveRow = true;
    }
    if (direct == 1 || direct == 2) {
        Strip column;
        bool improved = false;
        FastStrip(pc, A, seed.part, a, b, false, &q, &column, &improved);
        if (improved || !haveRow) {
            proposal = std::move(column);
            haveRow = true;
        }
    }
    if (!haveRow) return 0;
    if (area) *area = seedArea;
    TurnAndPublish({proposal});
    return static_cast<int>(proposal.entries.size());
}

std::vector<int>* CNestingEngine::WindowParts(bool rows, float lo, float hi) const
{
    const PartViews& v = KeptViews();
    const SizeOrder& o = v.order;
    if (!o.usable) return nullptr;
    uint32_t lb, hb;
    std::memcpy(&lb, &lo, sizeof lb);
    std::memcpy(&hb, &hi, sizeof hb);
    const uint64_t key = static_cast<uint64_t>(lb) << 32 | hb;
    PartViews::WindowLists& lists = v.windows[rows ? 0 : 1];
    if (std::vector<int>* known = lists.Find(key, v.windowGen)) return known;
    if (v.windowEntries > 8 * static_cast<size_t>(v.cache.n) + 1024) v.ForgetWindows();
    const PartCache& pc = v.cache;
    std::vector<int>& out = lists.Add(key, v.windowGen);
    // Rows take a part by its width, or a turnable one by its length;
    // columns the other way. A turnable part turned so stays in the same lists.
    using Range = std::pair<std::vector<int>::const_iterator, std::vector<int>::const_iterator>;
    auto range = [&](const std::vector<int>& order, const std::vector<float>& size) {
        auto below = [&](int p) { return size[static_cast<size_t>(p)] < lo; };
        auto within = [&](int p) { return size[static_cast<size_t>(p)] <= hi; };
        const auto first = std::partition_point(order.begin(), order.end(), below);
        return Range{first, std::partition_point(first, order.end(), within)};
    };
    const Range lying = range(rows ? o.byWid : o.byLen, rows ? pc.wid : pc.len);
    const Range turning = range(rows ? o.lenTurnable.parts : o.widTurnable.parts, rows ? pc.len : pc.wid);
    // Both ranges in one allocation.
    out.reserve(static_cast<size_t>((lying.second - lying.first) + (turning.second - turning.first)));
    out.insert(out.end(), lying.first, lying.second);
    out.insert(out.end(), turning.first, turning.second);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    v.windowEntries += out.size() + 1;
    return &out;
}

int CNestingEngine::FastTrial(const PartCache& pc, const std::vector<int>* window, float L, float W,
                              int seed, float a, float b, bool rows, int start, Strip* trial) const
{
    const float k = m_settings.fWidCut;
    const float key = rows ? b : a;
    const float lo = key - kWindow * key, hi = key + kWindow * key;
    const float room = rows ? L : W;
    const float minRun = rows ? pc.minX : pc.minY;
    const bool cutMax = m_settings.bCutMax;
    float R = (rows ? a : b) + k;
    float T = (rows ? b : a) + k;
    int first = -1;  // first member appended
    trial->entries.clear();
    trial->entries.push_back({seed, a, b});
    // With a window list only its parts are looked at (every other part
    // fails the window test); without, every part from `start` on.
    size_t w = window ? static_cast<size_t>(std::lower_bound(window->begin(), window->end(), start) -
                                            window->begin())
                      : 0;
    for (int m = start;;) {
        if (window) {
            if (w == window->size()) break;
            m = (*window)[w++];
        } else if (m >= pc.n) {
            break;
        }
        if (trial->entries.size() >= static_cast<size_t>(CNestLayout::kMaxParts)) break;
        if (R + minRun + k > room) break;
        if (!pc.free[m]) {
            m = pc.NextFree(m);
            continue;
        }
        if (m == seed) {
            ++m;
            continue;
        }
        float c, r;
        if (!pc.LiesInWindow(m, rows, lo, hi, &c, &r)) {
            m = pc.runEnd[m];
            continue;
        }
        bool ok = rows ? CheckSizeDifference(c, b) : CheckSizeDifference(a, c);
        ok = ok && (!cutMax || CheckCutLength(R, r));
        ok = ok && (rows ? c + k <= W : c + k <= L) && R + r + k <= room;
        if (!ok) {
            m = pc.runEnd[m];
            continue;
        }
        if (first < 0) first = m;
        trial->Take(m, r, c, rows, k, R, T);
        ++m;
    }
    trial->Close(rows, R, T);
    return first;
}

void CNestingEngine::BuildFastMembers(const PartCache& pc, const std::vector<int>& window, float L,
                                      float W, int seed, float a, float b, bool rows,
                                      FastMembers* fm) const
{
    const float k = m_settings.fWidCut;
    const float key = rows ? b : a;
    const float lo = key - kWindow * key, hi = key + kWindow * key;
    const float never = std::numeric_limits<float>::infinity();
    const bool difMin = m_settings.bDifMin;  // without it every size difference passes
    // Only the parts that may join are kept: the others never pass a room
    // test, so a search passes over them in any case.
    fm->part.clear();
    fm->c.clear();
    fm->r.clear();
    for (const int m : window) {
        // The list may still hold parts placed since it was made.
        if (m == seed || !pc.free[m]) continue;
        float c, r;
        if (!pc.LiesInWindow(m, rows, lo, hi, &c, &r)) continue;
        // The tests that do not depend on the room left.
        bool ok = !difMin || (rows ? CheckSizeDifference(c, b) : CheckSizeDifference(a, c));
        ok = ok && (rows ? c + k <= W : c + k <= L);
        if (!ok || std::isnan(r)) continue;
        fm->part.push_back(m);
        fm->c.push_back(c);
        fm->r.push_back(r);
    }
    const size_t n = fm->part.size();
    fm->runEnd.resize(n);
    for (size_t w = n; w-- > 0;)
        fm->runEnd[w] = w + 1 < n && fm->c[w + 1] == fm->c[w] && fm->r[w + 1] == fm->r[w] ? fm->runEnd[w + 1]
                                                                                        : w + 1;
    size_t leaves = 1;
    while (leaves < n) leaves *= 2;
    fm->leaves = leaves;
    fm->tree.assign(2 * leaves, never);
    std::copy(fm->r.begin(), fm->r.end(), fm->tree.begin() + static_cast<long>(leaves));
    for (size_t i = leaves - 1; i >= 1; --i) fm->tree[i] = std::min(fm->tree[2 * i], fm->tree[2 * i + 1]);
}

int CNestingEngine::FastTrialListed(const FastMembers& fm, int seed, float L, float W, float a,
                                    float b, bool rows, size_t start, Strip* trial, size_t* next) const
{
    const float k = m_settings.fWidCut;
    const float room = rows ? L : W;
    const bool cutMax = m_settings.bCutMax;
    float R = (rows ? a : b) + k;
    float T = (rows ? b : a) + k;
    int first = -1;
    trial->entries.clear();
    trial->entries.push_back({seed, a, b});
    // As the scan of FastTrial: the room tests are monotone in the running size.
    auto joins = [&](float r) { return (!cutMax || CheckCutLength(R, r)) && R + r + k <= room; };
    size_t w = start;
    size_t at = 0, run = 0;  // the first member's place, and how many of its run joined
    while (trial->entries.size() < static_cast<size_t>(CNestLayout::kMaxParts)) {
        w = fm.Next(w, joins);
        if (w >= fm.part.size()) break;
        const int m = fm.part[w];
        const float c = fm.c[w], r = fm.r[w];
        if (first < 0) {
            first = m;
            at = w;
        }
        if (w == at + run && w < fm.runEnd[at]) ++run;
        trial->Take(m, r, c, rows, k, R, T);
        ++w;
    }
    trial->Close(rows, R, T);
    // A trial from a later member of the first one's run that still holds
    // `run` members takes as many of them, and then the same members as
    // this one: its strip has the same sizes. Only the starts after those
    // can differ.
    if (first >= 0) {
        const size_t end = fm.runEnd[at];
        *next = end - at > run ? end - run + 1 : at + 1;
    }
    return first;
}

void CNestingEngine::FastStrip(const PartCache& pc, const CStockItem& A, int seed, float a,
                               float b, bool rows, float* q, Strip* strip, bool* improved) const
{
    const float k = m_settings.fWidCut;
    const float L = A.m_fLength, W = A.m_fWidth;
    Strip trial, best;
    *improved = false;
    const float key = rows ? b : a;
    const std::vector<int>* window = WindowParts(rows, key - kWindow * key, key + kWindow * key);
    // A trial from start s+1 equals the one from s unless part s joined it:
    // only the starts after each trial's first member can differ.
    FastMembers* fm = nullptr;
    if (window) {
        fm = &KeptViews().fastMembers;
        BuildFastMembers(pc, *window, L, W, seed, a, b, rows, fm);
    }
    // With the members listed a trial starts from a place in their list.
    size_t from = 0;
    for (int s = 0; s < pc.n;) {
        size_t next = 0;
        const int first = fm ? FastTrialListed(*fm, seed, L, W, a, b, rows, from, &trial, &next)
                             : FastTrial(pc, window, L, W, seed, a, b, rows, s, &trial);
        const float R = rows ? trial.length : trial.width;
        const float fill = R * trial.thickness / (L * W);
        if (fill > *q) {
            *q = fill;
            std::swap(best, trial);
            *improved = true;
        }
        if (first < 0) break;
        if (fm) {
            from = next;  // the first place after the part before it
            s = fm->part[next - 1] + 1;
        } else {
            s = first + 1;
        }
    }
    if (!*improved) {
        best.entries.assign(1, Entry{seed, a, b});
        best.orientation = rows ? 1 : 2;
        best.thickness = (rows ? b : a) + k;
        best.length = rows ? a + k : best.thickness;
        best.width = rows ? best.thickness : b + k;
    }
    const float T = best.thickness;
    const float minDist = m_settings.fWidCutMin;
    if (rows) {
        if (m_settings.bWidCutMin && AtSheetEdgeX(A) && T < minDist && minDist <= W)
            best.width = minDist;
    } else {
        if (m_settings.bWidCutMin && AtSheetEdgeY(A) && T < minDist && minDist <= L)
            best.length = minDist;
    }
    *strip = std::move(best);
}
