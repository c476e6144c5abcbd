// The views of the parts the engine keeps between calls: the part arrays of
// the strategies and the size-ordered lists of the free parts. They are made
// once for a loaded group and then updated where a part is placed or turned,
// so no strategy call or merge round rebuilds them over every part.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "CNestingEngine.h"
#include "CNestingEngineParts.h"

namespace {
// A key that orders floats (not NaN) as their values, for a plain integer sort.
uint32_t OrderKey(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
}

uint64_t Key(float value, int p)
{
    return static_cast<uint64_t>(OrderKey(value)) << 32 | static_cast<uint32_t>(p);
}

bool HasNaN(const CDtl& p)
{
    return std::isnan(p.m_fLength) || std::isnan(p.m_fWidth) || std::isnan(p.m_fLength * p.m_fWidth);
}

// Placed parts of plans beyond this have no list of their own (only a
// damaged caller gives such numbers); their plans fall back to a scan.
constexpr int kMaxPlanList = 1 << 20;
}  // namespace

// ---- PartCache ----

void CNestingEngine::PartCache::Build(const std::vector<CDtl>& parts)
{
    n = static_cast<int>(parts.size());
    const size_t count = parts.size();
    len.assign(count, 0);
    wid.assign(count, 0);
    rot.assign(count, 0);
    free.assign(count, 0);
    runEnd.assign(count, 0);
    next.assign(count + 1, 0);
    freeList.clear();
    freeList.reserve(count);
    leaving.clear();
    whole = true;
    for (int i = 0; i < n; ++i) {
        const CDtl& p = parts[static_cast<size_t>(i)];
        len[i] = p.m_fLength;
        wid[i] = p.m_fWidth;
        whole = whole && Whole(p.m_fLength) && Whole(p.m_fWidth);
        rot[i] = p.m_bRotate ? 1 : 0;
        free[i] = p.m_bFree ? 1 : 0;
        if (free[i]) freeList.push_back(i);
    }
    next[count] = n;
    for (int i = n - 1; i >= 0; --i) {
        runEnd[i] = (i + 1 < n && Same(i, i + 1)) ? runEnd[i + 1] : i + 1;
        next[static_cast<size_t>(i)] = free[i] ? i : i + 1;
    }
}

int CNestingEngine::PartCache::NextFree(int i) const
{
    int root = i;
    while (next[static_cast<size_t>(root)] != root) root = next[static_cast<size_t>(root)];
    while (next[static_cast<size_t>(i)] != root) {
        const int up = next[static_cast<size_t>(i)];
        next[static_cast<size_t>(i)] = root;
        i = up;
    }
    return root;
}

void CNestingEngine::PartCache::Place(int p)
{
    if (!free[p]) return;
    free[p] = 0;
    next[static_cast<size_t>(p)] = p + 1;
    leaving.push_back(p);
}

void CNestingEngine::PartCache::SettleLeaving()
{
    // The list closes up behind each placed part in one pass.
    std::sort(leaving.begin(), leaving.end());
    size_t out = 0, from = 0;
    for (int p : leaving) {
        const auto it = std::lower_bound(freeList.begin() + static_cast<long>(from), freeList.end(), p);
        if (it == freeList.end() || *it != p) continue;
        const size_t at = static_cast<size_t>(it - freeList.begin());
        if (out != from)
            std::copy(freeList.begin() + static_cast<long>(from), it, freeList.begin() + static_cast<long>(out));
        out += at - from;
        from = at + 1;
    }
    if (out != from)
        std::copy(freeList.begin() + static_cast<long>(from), freeList.end(), freeList.begin() + static_cast<long>(out));
    out += freeList.size() - from;
    freeList.resize(out);
    leaving.clear();
}

void CNestingEngine::PartCache::Resize(int p, float length, float width)
{
    len[p] = length;
    wid[p] = width;
    whole = whole && Whole(length) && Whole(width);
    // The run that reached over p now ends before it; p starts its own.
    for (int j = p - 1; j >= 0 && runEnd[j] > p; --j) runEnd[j] = p;
    runEnd[p] = (p + 1 < n && Same(p, p + 1)) ? runEnd[p + 1] : p + 1;
}

// ---- PartOrder ----

uint64_t CNestingEngine::PartOrder::KeyOf(int p) const
{
    return Key(valueOf[static_cast<size_t>(p)], p);
}

void CNestingEngine::PartOrder::Grow(int p)
{
    const size_t n = static_cast<size_t>(p) + 1;
    if (member.size() >= n) return;
    member.resize(n, 0);
    valueOf.resize(n, 0);
    state.resize(n, kNone);
}

void CNestingEngine::PartOrder::Clear()
{
    parts.clear();
    building.clear();
    std::fill(member.begin(), member.end(), 0);
    std::fill(moving.begin(), moving.end(), 0);
    std::fill(state.begin(), state.end(), kNone);
    left = 0;
    head = 0;
    arriving.clear();
}

void CNestingEngine::PartOrder::Add(float value, int p)
{
    if (member.size() <= static_cast<size_t>(p)) Grow(p);  // mostly reserved
    valueOf[static_cast<size_t>(p)] = value;
    member[static_cast<size_t>(p)] = 1;
    building.push_back(Key(value, p));
}

void CNestingEngine::PartOrder::Sort()
{
    std::sort(building.begin(), building.end());
    parts.resize(building.size());
    for (size_t i = 0; i < building.size(); ++i) {
        parts[i] = static_cast<int>(building[i] & 0xffffffffu);
        state[static_cast<size_t>(parts[i])] = kLive;
    }
    building.clear();
    head = 0;
}

void CNestingEngine::PartOrder::SortAs(const PartOrder& whole)
{
    // Same values give the same keys: the order of `whole` is theirs.
    parts.clear();
    parts.reserve(building.size());
    for (int p : whole.parts) {
        if (!member[static_cast<size_t>(p)]) continue;
        parts.push_back(p);
        state[static_cast<size_t>(p)] = kLive;
    }
    building.clear();
    head = 0;
}

size_t CNestingEngine::PartOrder::Place(int p) const
{
    return static_cast<size_t>(std::lower_bound(parts.begin(), parts.end(), KeyOf(p),
                                                [this](int q, uint64_t k) { return KeyOf(q) < k; }) -
                               parts.begin());
}

int CNestingEngine::PartOrder::NextAfter(int p, size_t reach) const
{
    auto it = std::upper_bound(parts.begin(), parts.end(), KeyOf(p),
                               [this](uint64_t k, int q) { return k < KeyOf(q); });
    for (; it != parts.end() && reach > 0; ++it, --reach)
        if (state[static_cast<size_t>(*it)] == kLive) return *it;
    return -1;
}

#ifndef NDEBUG
// Debug builds check a settled order: in key order, each part listed once,
// the members live and the count of parts that left true.
void CNestingEngine::PartOrder::Check() const
{
    bool ok = arriving.empty();
    size_t gone = 0;
    std::vector<char> seen(state.size(), 0);
    for (size_t i = 0; ok && i < parts.size(); ++i) {
        const size_t p = static_cast<size_t>(parts[i]);
        ok = p < state.size() && !seen[p] && (i == 0 || KeyOf(parts[i - 1]) < KeyOf(parts[i]));
        if (!ok) break;
        seen[p] = 1;
        ok = (state[p] == kLive) == (member[p] != 0) && (state[p] == kLive || state[p] == kLeft);
        gone += state[p] == kLeft ? 1 : 0;
    }
    for (size_t p = 0; ok && p < state.size(); ++p) ok = seen[p] || (state[p] == kNone && !member[p]);
    if (!ok || gone != left) {
        std::fprintf(stderr, "nesting engine: a size order went wrong\n");
        std::abort();
    }
}
#endif

void CNestingEngine::PartOrder::Compact()
{
    if (!arriving.empty()) SettleMoves();
    if (left == 0) return;
    size_t out = 0;
    for (int p : parts) {
        char& st = state[static_cast<size_t>(p)];
        if (st == kLive)
            parts[out++] = p;
        else
            st = kNone;
    }
    parts.resize(out);
    left = 0;
    head = 0;
}

void CNestingEngine::PartOrder::Insert(float value, int p)
{
    if (!arriving.empty()) Settle();
    Grow(p);
    // A part listed as left is listed once only: its old entry goes first.
    if (state[static_cast<size_t>(p)] != kNone) Compact();
    valueOf[static_cast<size_t>(p)] = value;
    member[static_cast<size_t>(p)] = 1;
    const uint64_t key = Key(value, p);
    const auto it = std::lower_bound(parts.begin(), parts.end(), key,
                                     [this](int q, uint64_t k) { return KeyOf(q) < k; });
    head = std::min(head, static_cast<size_t>(it - parts.begin()));
    parts.insert(it, p);
    state[static_cast<size_t>(p)] = kLive;
}

void CNestingEngine::PartOrder::Erase(int p)
{
    if (!arriving.empty()) Settle();
    if (member.size() <= static_cast<size_t>(p) || !member[static_cast<size_t>(p)]) return;
    member[static_cast<size_t>(p)] = 0;
    const uint64_t key = KeyOf(p);
    const auto it = std::lower_bound(parts.begin(), parts.end(), key,
                                     [this](int q, uint64_t k) { return KeyOf(q) < k; });
    if (it != parts.end() && *it == p) {
        head = std::min(head, static_cast<size_t>(it - parts.begin()));
        parts.erase(it);
        state[static_cast<size_t>(p)] = kNone;
    }
}

void CNestingEngine::PartOrder::Leave(int p)
{
    const size_t q = static_cast<size_t>(p);
    if (member.size() <= q || !member[q]) return;
    member[q] = 0;
    // A part moved since the last Settle has left its entry already; as a
    // non-member it does not arrive.
    if (q < moving.size() && moving[q]) return;
    state[q] = kLeft;
    ++left;
}

void CNestingEngine::PartOrder::Move(int p, float value)
{
    const size_t q = static_cast<size_t>(p);
    if (member.size() <= q || !member[q]) {
        Insert(value, p);
        return;
    }
    if (moving.size() < member.size()) moving.resize(member.size(), 0);
    // The same value keeps its place (a turned part keeps its area).
    if (!moving[q] && Key(value, p) == KeyOf(p)) return;
    if (moving[q]) {
        for (std::pair<float, int>& a : arriving) {
            if (a.second == p) {  // moved again before settling: only the last value counts
                a.first = value;
                return;
            }
        }
    }
    moving[q] = 1;
    state[q] = kMoving;  // the entry by the old value goes at the next Settle
    arriving.emplace_back(value, p);
}

void CNestingEngine::PartOrder::Settle()
{
    if (!arriving.empty()) SettleMoves();
    // The entries of the parts that left are dropped once they are a fifth of the list.
    if (left > 0 && left * 5 > parts.size()) Compact();
}

void CNestingEngine::PartOrder::SettleMoves()
{
    // The old entries, found by the values they are listed with, go first;
    // the rest closes up behind the first of them in one pass.
    arrivingKeys.clear();
    for (const auto& a : arriving) arrivingKeys.push_back(KeyOf(a.second));
    std::sort(arrivingKeys.begin(), arrivingKeys.end());
    at.clear();
    auto from = parts.begin();
    for (uint64_t key : arrivingKeys) {
        from = std::lower_bound(from, parts.end(), key,
                                [this](int q, uint64_t k) { return KeyOf(q) < k; });
        if (from != parts.end() && KeyOf(*from) == key) at.push_back(static_cast<size_t>(from - parts.begin()));
    }
    if (!at.empty()) {
        size_t out = at[0];
        for (size_t g = 0; g < at.size(); ++g) {
            state[static_cast<size_t>(parts[at[g]])] = kNone;
            const size_t first = at[g] + 1, to = g + 1 < at.size() ? at[g + 1] : parts.size();
            std::copy(parts.begin() + static_cast<long>(first), parts.begin() + static_cast<long>(to),
                      parts.begin() + static_cast<long>(out));
            out += to - first;
        }
        parts.resize(out);
    }
    // The moved parts, sorted by their new keys, are merged into the rest.
    arrivingKeys.clear();
    for (const auto& [value, p] : arriving) {
        const size_t q = static_cast<size_t>(p);
        moving[q] = 0;
        if (!member[q]) continue;  // left again since
        valueOf[q] = value;
        arrivingKeys.push_back(Key(value, p));
    }
    arriving.clear();
    head = 0;
    if (arrivingKeys.empty()) return;
    std::sort(arrivingKeys.begin(), arrivingKeys.end());
    // Each one's place is found in the rest, and the rest moves up behind
    // them in one pass from the back.
    at.clear();
    from = parts.begin();
    for (uint64_t key : arrivingKeys) {
        from = std::lower_bound(from, parts.end(), key,
                                [this](int q, uint64_t k) { return KeyOf(q) < k; });
        at.push_back(static_cast<size_t>(from - parts.begin()));
    }
    const size_t n = parts.size();
    parts.resize(n + arrivingKeys.size());
    size_t end = n;  // the old entries [at[g], end) move up by g + 1
    for (size_t g = arrivingKeys.size(); g-- > 0;) {
        std::copy_backward(parts.begin() + static_cast<long>(at[g]), parts.begin() + static_cast<long>(end),
                           parts.begin() + static_cast<long>(end + g + 1));
        const int p = static_cast<int>(arrivingKeys[g] & 0xffffffffu);
        parts[at[g] + g] = p;
        state[static_cast<size_t>(p)] = kLive;
        end = at[g];
    }
}

// ---- SizeOrder ----

void CNestingEngine::SizeOrder::Add(const CDtl& p, int i, bool building)
{
    if (HasNaN(p)) {
        ++nanFree;
        return;
    }
    const float l = p.m_fLength, w = p.m_fWidth;
    const bool r = p.m_bRotate != 0;
    if (building) {
        len.Add(l, i);
        wid.Add(w, i);
        area.Add(l * w, i);
        if (r) {
            lenTurnable.Add(l, i);
            widTurnable.Add(w, i);
        }
        return;
    }
    len.Insert(l, i);
    wid.Insert(w, i);
    area.Insert(l * w, i);
    if (r) {
        lenTurnable.Insert(l, i);
        widTurnable.Insert(w, i);
    }
}

void CNestingEngine::SizeOrder::Remove(const CDtl& p, int i)
{
    if (HasNaN(p)) {
        --nanFree;
        return;
    }
    for (PartOrder* o : {&len, &wid, &area, &lenTurnable, &widTurnable}) o->Erase(i);
}

void CNestingEngine::SizeOrder::Build(const std::vector<CDtl>& parts)
{
    source = &parts;
    for (PartOrder* o : {&len, &wid, &area, &lenTurnable, &widTurnable}) {
        o->Clear();
        o->Reserve(parts.size());
    }
    unsettled = false;
    nanFree = 0;
    areaOf.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        const CDtl& p = parts[i];
        areaOf[i] = p.m_fLength * p.m_fWidth;
        if (p.m_bFree) Add(p, static_cast<int>(i), true);
    }
    for (PartOrder* o : {&len, &wid, &area}) o->Sort();
    // The turnable parts are listed by the same values as in the orders of all parts.
    lenTurnable.SortAs(len);
    widTurnable.SortAs(wid);
    usable = nanFree == 0;
    onFrontier.assign(parts.size(), 0);
    frontierParts.clear();
    frontierLeft.clear();
    frontierTurned.clear();
    frontierStale = true;
    ++fitVersion;
}

void CNestingEngine::SizeOrder::Place(const CDtl& p, int i)
{
    if (HasNaN(p)) {
        --nanFree;
    } else {
        for (PartOrder* o : {&len, &wid, &area, &lenTurnable, &widTurnable}) o->Leave(i);
        unsettled = true;
    }
    if (static_cast<size_t>(i) < onFrontier.size() && onFrontier[static_cast<size_t>(i)])
        frontierLeft.push_back(i);
    if (usable != (nanFree == 0)) ++fitVersion;
    usable = nanFree == 0;
}

void CNestingEngine::SizeOrder::SettleAll()
{
    for (PartOrder* o : {&len, &wid, &area, &lenTurnable, &widTurnable}) {
        o->Settle();
#ifndef NDEBUG
        o->Check();
#endif
    }
    unsettled = false;
}

void CNestingEngine::SizeOrder::Resize(const CDtl& before, const CDtl& after, int i)
{
    if (!HasNaN(before) && !HasNaN(after)) {
        // Moved at the next Settle, with the other parts turned meanwhile.
        const float l = after.m_fLength, w = after.m_fWidth;
        len.Move(i, l);
        wid.Move(i, w);
        area.Move(i, l * w);
        if (after.m_bRotate) {
            lenTurnable.Move(i, l);
            widTurnable.Move(i, w);
        }
        unsettled = true;
    } else {
        Settle();
        Remove(before, i);
        Add(after, i, false);
    }
    areaOf[static_cast<size_t>(i)] = after.m_fLength * after.m_fWidth;
    if (usable != (nanFree == 0)) ++fitVersion;
    usable = nanFree == 0;
    if (HasNaN(before) || HasNaN(after)) {
        frontierStale = true;
    } else {
        // Its old point goes as if it left; its new sizes count if it stays free.
        if (static_cast<size_t>(i) < onFrontier.size() && onFrontier[static_cast<size_t>(i)])
            frontierLeft.push_back(i);
        frontierTurned.push_back(i);
    }
}

const std::vector<std::pair<float, float>>& CNestingEngine::SizeOrder::Frontier(
    const std::vector<CDtl>& parts) const
{
    // A part turned since is as one that left, unless it is still free:
    // its new sizes may make a point anywhere.
    for (int p : frontierTurned)
        if (parts[static_cast<size_t>(p)].m_bFree) frontierStale = true;
    frontierTurned.clear();
    if (!frontierStale && (frontierLeft.empty() || FrontierKept())) return frontier;
    const bool partly = !frontierStale && !unsettled;
    for (int p : frontierLeft) onFrontier[static_cast<size_t>(p)] = 0;
    frontierLeft.clear();
    lastFrontier.swap(frontier);
    frontier.clear();
    lastParts.swap(frontierParts);
    frontierParts.clear();
    // `floor` is the smallest second size in the order: once reached, no
    // later part can add a point.
    auto addFrontier = [&](const PartOrder& order, bool turned, const PartOrder& second, size_t first,
                           size_t end) {
        if (order.Empty()) return;
        const CDtl& f = parts[static_cast<size_t>(second.Front())];
        const float floor = turned ? f.m_fLength : f.m_fWidth;
        float least = 0;
        bool have = false;
        size_t from = 0;
        if (partly) {
            // Up to the first point whose part left, the walk gives the
            // points it gave before: the parts that left before it made none.
            size_t i = first;
            while (i < end && order.Live(lastParts[i])) ++i;
            for (size_t j = first; j < i; ++j) {
                frontier.push_back(lastFrontier[j]);
                frontierParts.push_back(lastParts[j]);
            }
            if (i == end) return;
            have = i > first;
            if (have) least = lastFrontier[i - 1].second;
            from = order.Place(lastParts[i]);
        }
        for (auto it = order.parts.begin() + static_cast<long>(from); it != order.parts.end(); ++it) {
            const int p = *it;
            if (have && !(least > floor)) break;
            if (!order.Live(p)) continue;
            const CDtl& d = parts[static_cast<size_t>(p)];
            const float a = turned ? d.m_fWidth : d.m_fLength;
            const float b = turned ? d.m_fLength : d.m_fWidth;
            if (have && !(b < least)) continue;
            least = b;
            have = true;
            frontier.emplace_back(a, least);
            frontierParts.push_back(p);
        }
    };
    const size_t split = frontierSplit;
    addFrontier(len, false, wid, 0, split);
    frontierSplit = frontier.size();
    addFrontier(widTurnable, true, lenTurnable, split, lastParts.size());
    for (int p : lastParts) onFrontier[static_cast<size_t>(p)] = 0;
    for (int p : frontierParts) onFrontier[static_cast<size_t>(p)] = 1;
    frontierStale = false;
#ifndef NDEBUG
    if (partly) CheckFrontier(parts);
#endif
    // Equal parts are common: the points often stay when one of them leaves.
    if (frontier != lastFrontier) ++fitVersion;
    return frontier;
}

bool CNestingEngine::SizeOrder::FrontierKept() const
{
    // The frontier is made from the free parts in order, a point wherever
    // the second size falls. A part that made no point changes nothing by
    // leaving; one that made a point and is followed in the order by a free
    // part of the same sizes hands its point on to it. Two points never have
    // the same sizes, so no part takes over two.
    if (unsettled) return false;
    const std::vector<CDtl>& parts = *source;
    std::vector<std::pair<size_t, int>>& heirs = frontierHeirs;
    heirs.clear();
    for (int p : frontierLeft) {
        for (size_t i = 0; i < frontierParts.size(); ++i) {
            if (frontierParts[i] != p) continue;
            const bool turned = i >= frontierSplit;
            const int q = (turned ? widTurnable : len).NextAfter(p, 16);
            if (q < 0) return false;
            const CDtl& d = parts[static_cast<size_t>(q)];
            const std::pair<float, float> at = turned ? std::pair(d.m_fWidth, d.m_fLength)
                                                      : std::pair(d.m_fLength, d.m_fWidth);
            if (!(at == frontier[i])) return false;
            heirs.emplace_back(i, q);
        }
    }
    for (const auto& [i, q] : heirs) frontierParts[i] = q;
    for (int p : frontierLeft) onFrontier[static_cast<size_t>(p)] = 0;
    for (int q : frontierParts) onFrontier[static_cast<size_t>(q)] = 1;
    frontierLeft.clear();
#ifndef NDEBUG
    CheckFrontier(parts);
#endif
    return true;
}

#ifndef NDEBUG
// Debug builds compare a frontier kept or made again in part with one made
// from all free parts.
void CNestingEngine::SizeOrder::CheckFrontier(const std::vector<CDtl>& parts) const
{
    std::vector<std::pair<float, float>> fresh;
    std::vector<int> owners;
    size_t split = 0;
    for (const bool turned : {false, true}) {
        const PartOrder& order = turned ? widTurnable : len;
        float least = 0;
        bool have = false;
        for (int p : order.parts) {
            if (!order.Live(p)) continue;
            const CDtl& d = parts[static_cast<size_t>(p)];
            const float b = turned ? d.m_fLength : d.m_fWidth;
            if (have && !(b < least)) continue;
            least = b;
            have = true;
            fresh.emplace_back(turned ? d.m_fWidth : d.m_fLength, b);
            owners.push_back(p);
        }
        if (!turned) split = fresh.size();
    }
    bool ok = fresh == frontier && owners == frontierParts && split == frontierSplit;
    std::vector<char> owned(onFrontier.size(), 0);
    for (int p : owners) owned[static_cast<size_t>(p)] = 1;
    ok = ok && owned == onFrontier;
    if (!ok) {
        std::fprintf(stderr, "nesting engine: the smallest-size frontier went wrong\n");
        std::abort();
    }
}
#endif

unsigned CNestingEngine::SizeOrder::FitVersion() const
{
    if (usable && source) Frontier(*source);
    return fitVersion;
}

bool CNestingEngine::SizeOrder::AnyFits(float L, float W, float k) const
{
    if (!usable) return true;
    // Within each of its two runs the frontier rises in the first size and
    // falls in the second: of the points short enough for L the last one is
    // the narrowest.
    const std::vector<std::pair<float, float>>& f = Frontier(*source);
    const auto first = f.begin(), split = f.begin() + static_cast<long>(frontierSplit);
    for (const auto& [begin, end] : {std::pair(first, split), std::pair(split, f.end())}) {
        const auto short_ = std::partition_point(begin, end, [&](const std::pair<float, float>& p) {
            return p.first + k <= L;
        });
        if (short_ != begin && (short_ - 1)->second + k <= W) return true;
    }
    return false;
}

// ---- PartViews ----

void CNestingEngine::PartViews::Build(const std::vector<CDtl>& parts)
{
    cache.Build(parts);
    order.Build(parts);
    data = parts.data();
    count = parts.size();
    taken.assign(parts.size(), 0);
    touchMark.assign(parts.size(), 0);
    stamp = 0;
    ForgetWindows();
    ForgetStrips();
    resized.clear();
    spanMemos.clear();
    longTakes.clear();
    byPlan.clear();
    plansComplete = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        const CDtl& p = parts[i];
        if (p.m_bFree) continue;
        if (p.m_nCart < 0 || p.m_nCart > kMaxPlanList) {
            plansComplete = false;
            continue;
        }
        const size_t q = static_cast<size_t>(p.m_nCart);
        if (byPlan.size() <= q) byPlan.resize(q + 1);
        byPlan[q].push_back(static_cast<int>(i));
    }
    UpdateRunLimits();
}

void CNestingEngine::PartViews::UpdateRunLimits()
{
    // The smallest running size along x of any free part: its length, or
    // for a turnable part the smaller side; that is the least of every
    // length and of the turnable parts' widths (along y the same, turned).
    const SizeOrder& o = order;
    const PartCache& c = cache;
    auto least = [&](const PartOrder& a, const std::vector<float>& av, const PartOrder& b,
                     const std::vector<float>& bv) {
        float m = 1e30f;
        if (!a.Empty()) m = std::min(m, av[static_cast<size_t>(a.Front())]);
        if (!b.Empty()) m = std::min(m, bv[static_cast<size_t>(b.Front())]);
        return m;
    };
    cache.minX = least(o.len, c.len, o.widTurnable, c.wid);
    cache.minY = least(o.wid, c.wid, o.lenTurnable, c.len);
}

void CNestingEngine::PartViews::AddToPlan(int plan, int p)
{
    if (plan < 0 || plan > kMaxPlanList) {
        plansComplete = false;
        return;
    }
    const size_t q = static_cast<size_t>(plan);
    if (byPlan.size() <= q) byPlan.resize(q + 1);
    std::vector<int>& list = byPlan[q];
    if (list.capacity() == 0) list.reserve(16);  // a plan mostly takes several parts
    list.insert(std::upper_bound(list.begin(), list.end(), p), p);
}

void CNestingEngine::PartViews::RemoveFromPlan(int plan, int p)
{
    if (plan < 0 || static_cast<size_t>(plan) >= byPlan.size()) return;
    std::vector<int>& list = byPlan[static_cast<size_t>(plan)];
    const auto it = std::lower_bound(list.begin(), list.end(), p);
    if (it != list.end() && *it == p) list.erase(it);
}

const std::vector<int>* CNestingEngine::PartViews::PlanParts(int plan) const
{
    static const std::vector<int> none;
    if (!plansComplete) return nullptr;
    if (plan < 0 || static_cast<size_t>(plan) >= byPlan.size()) return &none;
    return &byPlan[static_cast<size_t>(plan)];
}

// ---- the engine's side ----

CNestingEngine::ViewsHolder& CNestingEngine::ViewsHolder::operator=(const ViewsHolder&)
{
    p.reset();
    return *this;
}

CNestingEngine::ViewsHolder::ViewsHolder() = default;
CNestingEngine::ViewsHolder::ViewsHolder(const ViewsHolder&) {}
CNestingEngine::ViewsHolder::~ViewsHolder() = default;

CNestingEngine::PartViews& CNestingEngine::Views() const
{
    if (!m_views.p) m_views.p = std::make_unique<PartViews>();
    PartViews& v = *m_views.p;
    if (!v.For(m_parts)) {
        v.Build(m_parts);
        ++m_nViewsBuilt;
        ++m_nFitGen;
        ForgetMerges();
        ForgetDeadAreas();
    }
    v.Settle();
#ifndef NDEBUG
    CheckViews(v);
#endif
    return v;
}

std::vector<int> CNestingEngine::PartsOfPlan(int plan) const
{
    if (const std::vector<int>* parts = Views().PlanParts(plan)) return *parts;
    std::vector<int> out;
    for (size_t i = 0; i < m_parts.size(); ++i)
        if (!m_parts[i].m_bFree && m_parts[i].m_nCart == plan) out.push_back(static_cast<int>(i));
    return out;
}


void CNestingEngine::DropViews()
{
    m_views.p.reset();
    ++m_nFitGen;
    ForgetMerges();  // the memos name plans of the parts' placements
    ForgetDeadAreas();  // new parts may fit where none did
}

void CNestingEngine::PartPlaced(int part, const CDtl& before)
{
    if (!m_views.p || !m_views.p->For(m_parts)) {
        ++m_nFitGen;
        return;
    }
    PartViews& v = *m_views.p;
    const CDtl& p = m_parts[static_cast<size_t>(part)];
    if (before.m_bFree) {
        const bool usable = v.order.usable;
        // What fits changes only with the smallest sizes: a part off their
        // frontier leaves every fit answer as it was.
        if (v.order.OnFrontier(part)) ++m_nFitGen;
        v.cache.Place(part);  // the window lists pass over it from now on
        v.order.Place(p, part);  // the run limits follow when the orders settle
        if (v.order.usable != usable) ++m_nFitGen;
    } else {
        v.RemoveFromPlan(before.m_nCart, part);
    }
    v.AddToPlan(p.m_nCart, part);
}

void CNestingEngine::PartResized(int part, const CDtl& before)
{
    ++m_nFitGen;
    if (!m_views.p || !m_views.p->For(m_parts)) return;
    PartViews& v = *m_views.p;
    const CDtl& p = m_parts[static_cast<size_t>(part)];
    if (p.m_fLength == before.m_fLength && p.m_fWidth == before.m_fWidth) return;
    // A window list takes a turnable part by either size, so turning one
    // leaves every list as it is; any other change of sizes drops them.
    const bool turned = p.m_bRotate && before.m_bRotate && p.m_fLength == before.m_fWidth &&
                        p.m_fWidth == before.m_fLength;
    if (!turned) v.ForgetWindows();
    v.PartTurned(part);
    v.cache.Resize(part, p.m_fLength, p.m_fWidth);
    // The orders take the new sizes when the views are next used, and the
    // run limits follow them there.
    if (p.m_bFree)
        v.order.Resize(before, p, part);
    else
        v.order.DropLeft();  // the scans read a listed part by its sizes
    v.order.MarkUnsettled();
}

#ifndef NDEBUG
// Debug builds compare the kept views with the parts on every use: a caller
// that changed the parts behind the engine's back is caught at once.
void CNestingEngine::CheckViews(const PartViews& v) const
{
    const PartCache& c = v.cache;
    bool ok = c.n == static_cast<int>(m_parts.size());
    size_t free = 0, plain = 0;
    for (size_t i = 0; ok && i < m_parts.size(); ++i) {
        const CDtl& p = m_parts[i];
        const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        ok = same(c.len[i], p.m_fLength) && same(c.wid[i], p.m_fWidth) &&
             c.rot[i] == (p.m_bRotate ? 1 : 0) && c.free[i] == (p.m_bFree ? 1 : 0);
        if (p.m_bFree) {
            ++free;
            plain += HasNaN(p) ? 0 : 1;
            ok = ok && c.NextFree(static_cast<int>(i)) == static_cast<int>(i);
        }
    }
    ok = ok && c.freeList.size() == free && v.order.len.Size() == plain &&
         v.order.nanFree == static_cast<int>(free - plain);
    if (!ok) {
        std::fprintf(stderr, "nesting engine: the parts changed outside the engine\n");
        std::abort();
    }
}
#endif
