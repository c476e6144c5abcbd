#pragma once
// Internal to the engine's strategies: the views of the parts the engine
// keeps between calls (updated where a part is placed or turned), and the
// best proposal found so far.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CNestingEngine.h"

// The parts as the strategies read them. Kept by the engine and updated
// where a part is placed (PositionPart) or its sizes change (a turned
// proposal), so a strategy call does not look at the placed parts at all.
struct CNestingEngine::PartCache {
    int n = 0;
    std::vector<float> len, wid;
    std::vector<char> rot, free;
    // First index after the run of parts equal to part i in both sizes and the
    // turn flag. Equal neighbours behave alike in every test, so a scan that
    // rejects one may pass over the rest of its run. A run only ever ends
    // earlier than the parts allow (a turned part splits it), never later.
    std::vector<int> runEnd;
    std::vector<int> freeList;  // the free parts in index order (after Settle)
    // Smallest running size of any free part along x (rows) and y (columns):
    // once the room left is below it no further member can fit. A lower
    // bound is enough: it only ends scans that would find nothing.
    float minX = 1e30f, minY = 1e30f;
    // Every size is a whole number from 0 to kWholeLimit: sums of a few
    // sizes are then exact, so a strip's running size never passes the
    // room it was tested against.
    bool whole = true;
    static constexpr float kWholeLimit = 4194304.0f;  // 2^22
    static bool Whole(float v) { return v >= 0 && v <= kWholeLimit && v == static_cast<float>(static_cast<int32_t>(v)); }

    void Build(const std::vector<CDtl>& parts);
    // First free index at or after i (n: none).
    int NextFree(int i) const;
    // Part p is placed (it leaves the free list at the next Settle) / part
    // p has new sizes.
    void Place(int p);
    void Resize(int p, float length, float width);
    // Takes the parts placed since out of the free list in one pass.
    void Settle()
    {
        if (!leaving.empty()) SettleLeaving();
    }
    bool Same(int i, int j) const
    {
        return len[i] == len[j] && wid[i] == wid[j] && rot[i] == rot[j];
    }
    // How part m lies in a strip of rows (or columns) whose cross sizes run
    // from lo to hi: its cross size *c and running size *r as it lies or,
    // turnable, turned. False when neither way lies in the window.
    bool LiesInWindow(int m, bool rows, float lo, float hi, float* c, float* r) const
    {
        const float along = rows ? wid[m] : len[m];
        const float across = rows ? len[m] : wid[m];
        if (along >= lo && along <= hi) {
            *c = along;
            *r = across;
            return true;
        }
        if (rot[m] && across >= lo && across <= hi) {
            *c = across;
            *r = along;
            return true;
        }
        return false;
    }

private:
    // Union-find over the indices: a placed index points past itself.
    void SettleLeaving();
    mutable std::vector<int> next;
    std::vector<int> leaving;  // placed since the last Settle, still listed
};

// The free parts ordered by one value ascending, ties by part index. A
// placed part stays listed, with its value, until a share of the list has
// left: the order stays sorted, so the searches over it still find their
// places, and every scan passes over the parts that are no longer free.
// A part turned (moved) is taken out at the next Settle.
struct CNestingEngine::PartOrder {
    std::vector<int> parts;
    void Clear();
    // While building: room for parts [0, n), then the members in any order.
    void Reserve(size_t n)
    {
        if (n > 0) Grow(static_cast<int>(n) - 1);
        building.reserve(n);
    }
    void Add(float value, int p);
    void Sort();
    // As Sort, for members that are all members of `whole` with the same
    // values, `whole` sorted already.
    void SortAs(const PartOrder& whole);
    void Insert(float value, int p);
    void Erase(int p);
    // Takes p out of the order: it stays listed as left.
    void Leave(int p);
    // Member p takes the new value at the next Settle: the parts a
    // proposal turns move together.
    void Move(int p, float value);
    void Settle();
    // Drops the entries of the parts that left.
    void Compact();
#ifndef NDEBUG
    void Check() const;
#endif
    // Whether the entry of part p is one of a member (not left).
    bool Live(int p) const { return state[static_cast<size_t>(p)] == kLive; }
    // The first member in the order (the order must not be empty).
    int Front() const
    {
        while (state[static_cast<size_t>(parts[head])] != kLive) ++head;
        return parts[head];
    }
    // The first member after part p in the order (p need not be listed);
    // -1 when there is none within `reach` entries.
    int NextAfter(int p, size_t reach) const;
    // Where part p's entry is or would be (p need not be listed).
    size_t Place(int p) const;
    bool Empty() const { return parts.size() == left; }
    size_t Size() const { return parts.size() - left; }

private:
    // The entry of a part: none, a member's, one of a part that left, or
    // the old one of a part that moved.
    static constexpr char kNone = 0, kLive = 1, kLeft = 2, kMoving = 3;
    void SettleMoves();
    uint64_t KeyOf(int p) const;
    void Grow(int p);
    std::vector<uint64_t> building;  // keys while building
    std::vector<float> valueOf;      // by part: the value it is ordered by
    std::vector<char> member;        // by part: in the order
    std::vector<char> state;         // by part: its entry in `parts`
    size_t left = 0;                 // entries of parts that left
    mutable size_t head = 0;         // no member before this place
    std::vector<size_t> at;          // places of the arriving parts, while settling
    std::vector<std::pair<float, int>> arriving;  // moved parts with their new values
    std::vector<char> moving;                     // by part: listed in `arriving`
    std::vector<uint64_t> arrivingKeys;  // while settling
};

// The free parts by ascending length, by ascending width and by ascending
// length x width, for searches whose tests are monotone in one size, and the
// smallest sizes (as the parts lie or turned) that answer whether any free
// part fits an area. Not usable (a free part with a NaN size): the searches
// then look at every free part, and every area counts as fitting.
struct CNestingEngine::SizeOrder {
    PartOrder len, wid, area;
    // For the smallest sizes: turnable parts by length and by width.
    PartOrder lenTurnable, widTurnable;
    const std::vector<int>& byLen = len.parts;
    const std::vector<int>& byWid = wid.parts;
    const std::vector<int>& byArea = area.parts;
    std::vector<float> areaOf;  // length x width of each part
    bool usable = true;
    int nanFree = 0;            // free parts with a NaN size

    SizeOrder() = default;
    SizeOrder(const SizeOrder&) = delete;
    SizeOrder& operator=(const SizeOrder&) = delete;
    void Build(const std::vector<CDtl>& parts);
    // A free part was placed: it leaves the orders at the next Settle.
    void Place(const CDtl& p, int index);
    void Resize(const CDtl& before, const CDtl& after, int index);
    // Removes the placed parts from the orders; true when there were any.
    bool Settle()
    {
        if (!unsettled) return false;
        SettleAll();
        return true;
    }
    // Drops the entries of the placed parts from the orders now.
    void DropLeft()
    {
        for (PartOrder* o : {&len, &wid, &area, &lenTurnable, &widTurnable}) o->Compact();
    }
    // The next Settle reports a change (the run limits are read again).
    void MarkUnsettled() { unsettled = true; }
    // Whether some free part fits into length x width (kerf k added).
    bool AnyFits(float L, float W, float k) const;
    // Counts up whenever the answers of AnyFits may have changed.
    unsigned FitVersion() const;
    // Whether part p makes a point of the frontier as last made (or may:
    // the marks of parts that left since are cleared when it is made again).
    bool OnFrontier(int p) const
    {
        return static_cast<size_t>(p) < onFrontier.size() && onFrontier[static_cast<size_t>(p)];
    }

    // Ascending in the first size with the second falling: every free part
    // is at least as large both ways as one of these. Made again when a part
    // on it leaves or a part changes its sizes.
    const std::vector<std::pair<float, float>>& Frontier(const std::vector<CDtl>& parts) const;

private:
    void Remove(const CDtl& p, int index);
    void Add(const CDtl& p, int index, bool building);
    void SettleAll();
    // Keeps the frontier when each part of it that left is followed in its
    // order by a free part of the same sizes; false when one is not.
    bool FrontierKept() const;
#ifndef NDEBUG
    void CheckFrontier(const std::vector<CDtl>& parts) const;
#endif
    bool unsettled = false;
    mutable std::vector<std::pair<float, float>> frontier;
    mutable std::vector<char> onFrontier;
    mutable std::vector<int> frontierParts;  // the part of each point
    mutable std::vector<int> frontierLeft;   // parts of points that left since it was made
    mutable std::vector<int> frontierTurned;  // parts turned since it was made
    mutable std::vector<int> lastParts;      // while making it again
    mutable std::vector<std::pair<size_t, int>> frontierHeirs;
    mutable bool frontierStale = true;
    mutable size_t frontierSplit = 0;  // the points of turned parts start here
    const std::vector<CDtl>* source = nullptr;
    mutable unsigned fitVersion = 0;
    mutable std::vector<std::pair<float, float>> lastFrontier;
};

// What the strips of an area depend on besides the free parts: its size
// (as bits), the rules' limits, the pass, whether it lies at the sheet edge
// of the pass and whether a tie in the running fill goes to the fuller strip.
struct CNestingEngine::StripKey {
    uint32_t length = 0, width = 0;
    uint32_t limits[4] = {0, 0, 0, 0};
    uint8_t pass = 0, edge = 0, tie = 0;
    bool operator==(const StripKey& o) const
    {
        return length == o.length && width == o.width && std::equal(limits, limits + 4, o.limits) &&
               pass == o.pass && edge == o.edge && tie == o.tie;
    }
    struct Hash {
        size_t operator()(const StripKey& k) const
        {
            uint64_t h = 1469598103934665603ull;
            const uint32_t words[] = {k.length, k.width, k.limits[0], k.limits[1], k.limits[2],
                                      k.limits[3], static_cast<uint32_t>(k.pass << 16 | k.edge << 8 | k.tie)};
            for (uint32_t w : words) h = (h ^ w) * 1099511628211ull;
            return static_cast<size_t>(h);
        }
    };
};

// The strips of an area with the parts they were built from. Strips take
// free parts in index order and pass over the rest, so they stay as they
// are while those parts stay free: a part placed elsewhere that none of
// them held changes nothing. New settings change them, and so may a part
// turned since, unless it fits the area neither way.
struct CNestingEngine::StripMemo {
    std::vector<Strip> strips;
    std::vector<int> touched;
    size_t resizes = 0;  // parts turned before it was made (length of the log)
    unsigned settings = 0;
    bool tieFree = false;  // the same strips under the other tie rule
    // The storage it holds, in entries: a strip counts once with the entries
    // it holds inline, and then the ones it holds on the heap.
    size_t Weight() const
    {
        size_t w = 1 + touched.capacity() + strips.capacity();
        for (const Strip& s : strips) w += s.entries.heap_capacity();
        return w;
    }
};

struct CNestingEngine::FastMembers {
    std::vector<int> part;   // the parts of the window list that may join
    std::vector<float> c, r; // cross and running size as a member lies
    // End of the run of equal members (both sizes) from each position.
    std::vector<size_t> runEnd;
    // Smallest running size per node over the positions (a leaf per
    // position; one that can never join holds infinity).
    std::vector<float> tree;
    size_t leaves = 0;
    // First position from `from` on whose running size passes `joins`,
    // which holds for every size below one it holds for; part.size(): none.
    template <typename Joins>
    size_t Next(size_t from, Joins joins) const
    {
        if (from >= part.size()) return part.size();
        size_t i = from + leaves;
        while (!joins(tree[i])) {
            while (i & 1) i >>= 1;  // a right child: up to the parent
            if (i == 0) return part.size();
            ++i;
        }
        while (i < leaves) {
            i *= 2;
            if (!joins(tree[i])) ++i;
        }
        return std::min(i - leaves, part.size());
    }
};

// Every view of the parts, for one vector of parts.
struct CNestingEngine::PartViews {
    PartCache cache;
    SizeOrder order;
    const CDtl* data = nullptr;  // the parts the views were made for
    size_t count = 0;
    // Strip building: a part is taken by a strip of the current area when
    // its stamp equals `stamp`.
    mutable std::vector<unsigned> taken;
    mutable unsigned stamp = 0;
    // The seeds of the current area as they lie and turned (storage kept
    // between areas; the first seedCount are in use).
    mutable std::vector<SeedSlot> seedSlots[2];
    mutable std::vector<uint32_t> liveSlots[2];  // room for the slots whose seed is not taken, in order
    // The strips that held a part while the current area's strips were
    // built: a list per part (from holderHead, valid where touchMark
    // carries the stamp) of slots (turned in the top bit) and the version
    // of the strip that held it.
    struct Holder {
        uint32_t slot;
        uint32_t version;
        int next;
    };
    mutable std::vector<Holder> holders;
    mutable std::vector<int> holderHead;
    mutable FastMembers fastMembers;      // storage of the fast strips
    mutable std::vector<std::pair<float, float>> combinationSizes;  // storage of JudgeCombination
    // The kept strips by area key, with the storage they hold (kept linear
    // in the parts); parts already counted as touched carry the stamp.
    mutable std::unordered_map<StripKey, StripMemo, StripKey::Hash> stripMemos;
    mutable size_t stripMemoEntries = 0;
    mutable std::vector<unsigned> touchMark;
    // The parts turned, in turn (a log the kept strips read from where they were made).
    std::vector<int> resized;
    uint64_t turns = 0;  // parts turned since the views were made
    // The fast seed by span of an area size (bits of length and width):
    // the best of a set of parts that only shrinks stays the best while it
    // is free, so it holds until a part turns or the settings change.
    struct SpanMemo {
        FastSeed seed;
        float value = 0;
        uint64_t turns = 0;
        unsigned settings = 0;
        bool made = false;
    };
    mutable std::unordered_map<uint64_t, SpanMemo> spanMemos;
    // The takes of the long-part search for one usable sheet length: the
    // free parts long for it, as they lie and then the turnable ones turned,
    // in index order. Kept across calls until a part turns or the kerf
    // changes; the parts placed since leave them when they are next read.
    struct LongTake {
        int part;
        float a, b;       // sizes along x and y as tried
        float ak, bk;     // the same with the kerf
        float bigk;       // the larger size with the kerf
        bool turnable;
    };
    struct LongTakes {
        uint32_t length = 0, kerf = 0;  // bits of the usable length and the kerf
        uint64_t turns = 0;
        unsigned call = 0;              // the call that last brought it up to date
        std::vector<LongTake> takes;
        size_t split = 0;  // where the turned takes begin
        unsigned made = 0;  // longMade when the list was made
        // The smallest sizes of the takes: an area shorter or narrower
        // (kerf added) than these fits none of them.
        float minA = 1e30f, minB = 1e30f;
    };
    mutable std::vector<LongTakes> longTakes;
    mutable unsigned longCall = 0;
    // ---- what the long-part and spanning-part searches found per area ----
    // The best take of an area (bits of its length, width and usable sheet
    // length) as found with the takes of a kerf, a list of takes, a count of
    // turns and the views made: while the list is not made anew its takes
    // only lose the parts placed and swap those of the parts turned, so the
    // best stays the best while its part is free (and no turned part ties
    // it), and an area no take fits stays so. Kept in a table by a hash of
    // the sizes.
    struct LongBest {
        uint32_t length = 0, width = 0, usable = 0, kerf = 0;
        uint64_t turns = 0;
        unsigned made = 0;   // the takes' `made`
        unsigned views = 0;  // m_nViewsBuilt; 0: nothing kept
        bool fits = false;   // some take fits the area
        bool found = false;  // `take` is the best
        LongTake take{};
        float span = 0, fill = 0;
    };
    // Answers of the single-part searches by area size: two places a hash
    // of the sizes, the table emptied and doubled when as many answers were
    // stored as it has half places. An answer tells which size it is for and
    // whether it is of the current views.
    template <typename Answer>
    struct KeptBySize {
        std::vector<Answer> places;
        size_t stored = 0;  // answers stored since the table was made
        // The place for a size: its own, else one not current.
        template <typename Mine, typename Current>
        Answer& Place(uint64_t hash, Mine mine, Current current)
        {
            if (2 * stored >= places.size()) {
                places.assign(std::max<size_t>(64, 2 * places.size()), Answer{});
                stored = 0;
            }
            Answer* two = &places[(hash >> 32) & (places.size() - 2)];
            return mine(two[0]) ? two[0] : mine(two[1]) ? two[1] : current(two[0]) ? two[1] : two[0];
        }
    };
    mutable KeptBySize<LongBest> longBests;
    mutable unsigned longMade = 0;     // lists of takes made
    // The same for the spanning-part search, by area size alone.
    struct SpanBest {
        uint32_t length = 0, width = 0, kerf = 0;
        uint64_t turns = 0;
        unsigned views = 0;  // m_nViewsBuilt; 0: nothing kept
        bool found = false;  // `part` (turned or not) is the best
        bool turned = false;
        int part = -1;
        float fill = 0;
    };
    mutable KeptBySize<SpanBest> spanBests;
    // ---- end of the single-part searches' own ----
    // Storage of the spanning-part search: the places (turned, part) it tries.
    mutable std::vector<uint64_t> spanTries;
    // The best single strip of the long-part and spanning-part searches.
    mutable Strip single;
    void ForgetStrips() const
    {
        stripMemos.clear();
        stripMemoEntries = 0;
    }
    void PartTurned(int p)
    {
        // A long log is dropped with the strips that would read it.
        if (resized.size() > 4 * static_cast<size_t>(cache.n) + 1024) {
            ForgetStrips();
            resized.clear();
        }
        resized.push_back(p);
        ++turns;
    }
    // ---- the window lists ----
    // Lists by key in an open table whose places carry the generation they
    // were filled in (the others are free). A list keeps its address until
    // the lists are dropped; dropped lists are made again in the storage of
    // the old ones, so that making lists takes no allocation.
    struct WindowLists {
        struct Place {
            uint64_t key = 0;
            uint32_t list = 0;
            unsigned gen = 0;
        };
        std::vector<Place> places;  // a power of two of them, at most half in use
        std::deque<std::vector<int>> lists;
        size_t used = 0;  // lists of the generation `gen`
        unsigned gen = 0;
        size_t At(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (places.size() - 1); }
        std::vector<int>* Find(uint64_t key, unsigned now)
        {
            if (gen != now) return nullptr;
            for (size_t i = At(key);; i = (i + 1) & (places.size() - 1)) {
                const Place& p = places[i];
                if (p.gen != now) return nullptr;
                if (p.key == key) return &lists[p.list];
            }
        }
        // An empty list for a key not in the table.
        std::vector<int>& Add(uint64_t key, unsigned now)
        {
            if (gen != now) {
                gen = now;
                used = 0;
            }
            if (2 * (used + 1) > places.size()) {
                std::vector<Place> old(std::max<size_t>(64, 2 * places.size()));
                old.swap(places);
                for (const Place& p : old)
                    if (p.gen == now) Put(p.key, p.list, now);
            }
            if (used == lists.size()) lists.emplace_back();
            const uint32_t list = static_cast<uint32_t>(used++);
            Put(key, list, now);
            lists[list].clear();
            return lists[list];
        }
        void Put(uint64_t key, uint32_t list, unsigned now)
        {
            size_t i = At(key);
            while (places[i].gen == now) i = (i + 1) & (places.size() - 1);
            places[i] = {key, list, now};
        }
    };
    // The lists of WindowParts by rows/columns and window (bits of lo and
    // hi), with the number of entries they hold (kept linear in the parts).
    mutable WindowLists windows[2];
    mutable size_t windowEntries = 0;
    mutable unsigned windowGen = 1;  // counts up when the lists are dropped (never 0)
    void ForgetWindows() const
    {
        windowEntries = 0;
        if (++windowGen == 0) {
            windowGen = 1;
            seedWindows.clear();
            for (WindowLists& w : windows) w = WindowLists{};
        }
    }
    // ---- end of the window lists ----
    // The window list of a seed by part, turned and rows/columns, with the
    // window it was looked up for and the generation of the lists.
    struct SeedWindow {
        uint32_t lo = 0, hi = 0;
        unsigned gen = 0;
        std::vector<int>* list = nullptr;
    };
    mutable std::vector<SeedWindow> seedWindows;
    // Placed parts by plan number, each list in index order.
    std::vector<std::vector<int>> byPlan;
    bool plansComplete = true;  // false: some placed part has a plan number without a list

    void Build(const std::vector<CDtl>& parts);
    void UpdateRunLimits();
    // Brings the size orders (and the run limits read from them) up to the
    // parts placed since; every use of the views begins with it.
    void Settle()
    {
        cache.Settle();
        if (order.Settle()) UpdateRunLimits();
    }
    void AddToPlan(int plan, int p);
    void RemoveFromPlan(int plan, int p);
    // The placed parts of a plan in index order; null when the lists are not complete.
    const std::vector<int>* PlanParts(int plan) const;
    bool For(const std::vector<CDtl>& parts) const
    {
        return data == parts.data() && count == parts.size();
    }
};

inline CNestingEngine::PartViews& CNestingEngine::KeptViews() const
{
    if (m_views.p && m_views.p->For(m_parts)) {
        m_views.p->Settle();
        return *m_views.p;
    }
    return Views();
}

// Skips runs of equal-sized areas: true when this area repeats the last one
// examined in the same loop.
struct CNestingEngine::SizeRun {
    bool have = false;
    float L = 0, W = 0;
    bool Repeats(const CStockItem& a)
    {
        if (have && a.m_fLength == L && a.m_fWidth == W) return true;
        have = true;
        L = a.m_fLength;
        W = a.m_fWidth;
        return false;
    }
};

struct CNestingEngine::Proposal {
    std::vector<Strip> strips;
    float ratio = 0;  // combination: used area share
    float fill = 0;   // single strip: running fill V
    int area = -1;
};
