#pragma once
// The nesting engine: lays the parts of one group of order lines (equal
// thickness, material and fibre class) onto offered sheets and rests in
// strips. A strategy only proposes strips for one free area (m_layouts); the
// caller books the stock and then commits the proposal with PlaceStrips or
// PlaceStripsEx, which positions the parts and replaces the area by what
// remains of it. No windows, files or threads; every result follows from the
// parts, the areas and the settings alone.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "CInlineVector.h"
#include "CNestLayout.h"
#include "CNestSettings.h"
#include "CStockItem.h"
#include "Records.h"

class CNestingEngine {
public:
    CNestingEngine();
    explicit CNestingEngine(const CNestSettings& settings);
    virtual ~CNestingEngine();
    CNestingEngine(const CNestingEngine&) = default;
    CNestingEngine& operator=(const CNestingEngine&) = default;

    int m_nParts = 0;          // parts loaded since Reset (one per piece)
    int m_nAreas = 0;          // size of m_areas as last seen by the engine
    int m_nPlans = 0;          // plan numbers given since Reset
    std::vector<CNestLayout> m_layouts;  // strips of the last proposal
    int m_nSheetBudget = 0;    // fresh sheets the strategies may begin (set by the caller)
    int m_nSheetsOpened = 0;   // fresh sheets (not rests) begun since Reset
    float m_fMinLength = 0;    // smallest length over the free parts (turnable: width too)
    float m_fMinLengthWidth = 0;
    float m_fMinWidth = 0;     // smallest width over the free parts (turnable: length too)
    float m_fMinWidthLength = 0;
    bool m_bMinLengthRotated = false;
    std::vector<CDtl> m_parts;        // the group's parts in loading order
    std::vector<CStockItem> m_areas;  // the free areas
    int m_nCommits = 0;        // commits made since Reset
    float m_fTolerance = 1.0f; // alignment tolerance of the merges: 1 mm in the length unit

    // ---- settings and catalogue ----
    void SetSettings(const CNestSettings& settings);
    const CNestSettings& GetSettings() const { return m_settings; }
    // Stock sheets by catalogue index, read by NestLongPart for the usable
    // sheet length; the vector must outlive the calls.
    void SetSheetCatalogue(const std::vector<CSheet>* sheets) { m_pSheets = sheets; }
    // Replaces the free areas by offered stock and keeps the area count true.
    void SetAreas(std::vector<CStockItem> areas);

    // ---- state and loading ----
    void Reset();
    void AddOrderLine(int line, COrder copy);
    int GetPartCount() const { return m_nParts; }
    int GetAreaCount() const { return static_cast<int>(m_areas.size()); }
    int GetPlanCount() const { return m_nPlans; }
    void CalcMinPartSize();
    bool AnyPartFits(int area) const;
    bool CheckSizeDifference(float a, float b) const;
    bool CheckCutLength(float a, float b) const;
    // The area's plan number (-1: fresh stock); *area becomes its catalogue index.
    int GetAreaPlan(int* area) const;
    // The placed parts of plan `plan` (indices into m_parts) in index order.
    std::vector<int> PartsOfPlan(int plan) const;

    // ---- strip strategies: return the number of parts proposed ----
    int NestStripsFillTarget(int* area);
    int NestStripsRatio(int* area);
    int NestStripsUnlimited(int* area);
    int NestStripsOpenPlans(int* area);
    int NestStripsFull(int* area);
    int NestStripsFullOpenPlans(int* area);

    // ---- single-part and fast strategies ----
    int NestLongPart(int* area);
    int NestSpanningPart(int* area);
    int NestFast(int* area);

    // ---- commits and merges ----
    void PlaceStrips(int area);
    void PlaceStripsEx(int area);
    int MergeFreeAreas();
    int MergeUnusableAreas();

    // Tolerance of the merges for a unit system and length unit.
    static float ToleranceFor(int units, int unitSize);

private:
    enum class AreaRule { Budget, Unlimited, OpenPlans, FullOpenPlans };
    struct StripRules {
        AreaRule areas = AreaRule::Budget;
        float seedSideRows = 0;    // shorter area side / seed width limit; 0 none
        float seedSideColumns = 0;
        float seedAreaLimit = 0;   // area / seed area limit; 0 none
        float memberAreaLimit = 0; // area / member area limit; 0 none
        bool single = false;       // one strip judged by its running fill
        bool fillTarget = false;
    };
    struct Entry {
        int part;
        float x;  // size along x as the part will lie
        float y;
    };
    struct Strip {
        // Most strips hold one to three parts: those take no allocation.
        CInlineVector<Entry, 4> entries;
        float length = 0, width = 0, thickness = 0;
        int orientation = 1;

        friend void swap(Strip& a, Strip& b) noexcept
        {
            swap(a.entries, b.entries);
            std::swap(a.length, b.length);
            std::swap(a.width, b.width);
            std::swap(a.thickness, b.thickness);
            std::swap(a.orientation, b.orientation);
        }

        // Takes part m lying r along the strip and c across it; R is the
        // running length and T the thickness so far, each with the kerf k.
        void Take(int m, float r, float c, bool rows, float k, float& R, float& T)
        {
            entries.push_back(rows ? Entry{m, r, c} : Entry{m, c, r});
            R += r + k;
            T = std::max(T, c + k);
        }
        // Sizes the strip from its running length and thickness.
        void Close(bool rows, float R, float T)
        {
            orientation = rows ? 1 : 2;
            thickness = T;
            length = rows ? R : T;
            width = rows ? T : R;
        }
    };
    // A seed of the strips of one area and the strip it built last.
    struct SeedSlot {
        size_t pos = 0;   // in the free list
        int seed = 0;     // the part at pos
        size_t prev = 0;  // the free parts from here to pos are taken
        bool afterSame = false;  // the free part before prev equals the seed
        bool built = false;  // the strip is built and none of its parts is taken
        uint32_t version = 0;  // counts the builds of the strip
        float q = 0, fill = 0;  // running fill of the strip and its share of the area
        Strip strip;
    };
    struct PartCache;
    struct PartOrder;
    struct SizeOrder;
    struct PartViews;
    // The long-part search, in pieces (CNestingEngineSingle.cpp).
    struct LongSearch;
    struct LongRepeats;
    // One choice of strips for an area (CNestingEngineStrips.cpp).
    struct StripChoice;
    struct Proposal;
    struct SizeRun;
    struct StripKey;
    struct StripMemo;

    int NestStrips(const StripRules& rules, int* area);
    bool IsStripCandidate(const StripRules& rules, const CStockItem& a, int pass,
                          int planLimit) const;
    // The strips of an area as BuildAreaStrips makes them, kept while
    // every part they were built from stays free (see StripsOutlastTurns).
    const std::vector<Strip>& AreaStrips(const StripRules& rules, const PartCache& pc,
                                         const SizeOrder& fits, const CStockItem& a, int pass,
                                         bool edge) const;
    // Whether the parts turned since the strips were made leave them as they are.
    bool StripsOutlastTurns(const PartCache& pc, const CStockItem& a, const StripMemo& m) const;
    const std::vector<Strip>& RebuildAreaStrips(const StripRules& rules, const PartCache& pc,
                                                const SizeOrder& fits, const CStockItem& a,
                                                int pass, StripMemo* memo) const;
    // `touched`, if given, gets every part a strip built on the way held;
    // `tieFree`, whether the tie rule of pass 1 (the fuller of two strips
    // of equal running fill, or the first) never chose otherwise, so that
    // the strips are the same under either rule.
    void BuildAreaStrips(const StripRules& rules, const PartCache& pc, const SizeOrder& fits,
                         const CStockItem& a, int pass, std::vector<Strip>* strips,
                         std::vector<int>* touched, bool* tieFree) const;
    // The same once a seed fits. With `defer` (whole sizes only: no strip
    // then runs past its room) a cycle whose best so far fills its room
    // leaves the strips after it to build later, as none of them can be
    // chosen: the strips come out the same.
    void ChooseAreaStrips(const StripRules& rules, const PartCache& pc, const CStockItem& a,
                          int pass, bool defer, std::vector<Strip>* strips,
                          std::vector<int>* touched, bool* tieFree) const;
    void WidenToLeastCut(const CStockItem& A, int pass, Strip* chosen) const;
    // The strip seed s (turned or not) builds of the free parts whose stamp
    // in views.taken is not `stamp`.
    void BuildSeedStrip(const StripRules& rules, const PartViews& views, unsigned stamp, float L,
                        float W, int pass, int s, bool turned, Strip* strip) const;
    void JudgeCombination(const std::vector<Strip>& strips, const CStockItem& a, int pass,
                          int index, Proposal* best) const;
    void JudgeSingle(const std::vector<Strip>& strips, const CStockItem& a, int pass, int index,
                     Proposal* best) const;
    int FinishProposal(const Proposal& best, bool fillTarget);
    void TurnAndPublish(const std::vector<Strip>& strips);
    void TurnAndPublish(const Strip& strip);
    // Publishes m_publishing (sorted in place).
    void PublishKept();
    // Empties m_layouts, keeping the layouts for the next proposal.
    void ClearLayouts();
    struct FastSeed {
        int part = -1;
        int area = -1;
        bool turned = false;
    };
    // The kept views of m_parts, made again when the parts were loaded anew.
    PartViews& Views() const;
    // The same without the debug builds' check, for the inner loops of a
    // call that began with Views().
    PartViews& KeptViews() const;
    void DropViews();
    void MinSizesFromOrders(const PartViews& v);
    // Part `part` got its place / new sizes; `before` is the part as it was.
    void PartPlaced(int part, const CDtl& before);
    void PartResized(int part, const CDtl& before);
#ifndef NDEBUG
    void CheckViews(const PartViews& v) const;
#endif
    struct SpanTake;
    FastSeed FastSeedBySpan(const PartCache& pc, const SizeOrder& order) const;
    FastSeed FastSeedByFill(const PartCache& pc, const SizeOrder& order, float* fill) const;
    FastSeed AreaSpanSeed(const PartCache& pc, const SizeOrder& order, float L, float W,
                          float* value) const;
    FastSeed BestSpanTake(const PartCache& pc, const SpanTake& t, float* value) const;
    int FastTrial(const PartCache& pc, const std::vector<int>* window, float L, float W, int seed,
                  float a, float b, bool rows, int start, Strip* trial) const;
    // The free parts whose cross size (as they lie or, turnable, turned) lies
    // in [lo, hi], in index order: the only ones a strip on that window can
    // take. Null when the size orders are not usable. Kept until a part
    // changes its sizes other than by turning (a turnable part is listed by
    // either size); a part placed since stays listed, and every scan passes
    // over the parts that are no longer free (a walk may take them out).
    // Valid until the next call.
    std::vector<int>* WindowParts(bool rows, float lo, float hi) const;
    // The members a fast strip may take from a window list, for one seed:
    // a member joins when its running size fits the room left, so a tree
    // of the smallest running sizes finds the next one without a scan.
    struct FastMembers;
    void BuildFastMembers(const PartCache& pc, const std::vector<int>& window, float L, float W,
                          int seed, float a, float b, bool rows, FastMembers* fm) const;
    // A trial from place `start` of the member list; *next: the place of
    // the next trial that may differ from this one.
    int FastTrialListed(const FastMembers& fm, int seed, float L, float W, float a, float b,
                        bool rows, size_t start, Strip* trial, size_t* next) const;
    void FastStrip(const PartCache& pc, const CStockItem& A, int seed, float a, float b,
                   bool rows, float* q, Strip* strip, bool* improved) const;

    bool AtSheetEdgeX(const CStockItem& a) const;
    bool AtSheetEdgeY(const CStockItem& a) const;
    bool IsPair(const CStockItem& i, const CStockItem& j) const;
    bool DropAfterShrink(const CStockItem& j) const;
    int BeginCommit(int area, CStockItem* A);
    void EndCommit(int area, std::vector<CStockItem>& remainders);
    void PlaceRows(const CStockItem& A, int n, std::vector<CStockItem>* out);
    void PlaceColumns(const CStockItem& A, int n, std::vector<CStockItem>* out);
    void PlaceRowsEx(const CStockItem& A, int n, float Lp, std::vector<CStockItem>* out);
    void PlaceColumnsEx(const CStockItem& A, int n, float Lp, std::vector<CStockItem>* out);
    void PositionPart(int part, const CStockItem& A, float x, float y);
    void AddRemainder(std::vector<CStockItem>* out, const CStockItem& A, float x, float y,
                      float length, float width, int commit, float cutLength) const;
    struct PlanIndex;
    bool MergeKeepsCuttable(const PlanIndex& plans, size_t i, const CStockItem& ni, size_t j,
                            const CStockItem& nj) const;
    bool ApplyMerge(PlanIndex& plans, size_t i, const CStockItem& ni, size_t j,
                    const CStockItem& nj);
    struct FitMemo {
        bool built = false;
        const SizeOrder* order = nullptr;
        std::vector<std::pair<float, float>> frontier;  // without an order: smallest sizes
        unsigned asks = 0;  // fit questions answered so far
        bool Fits(const CNestingEngine& e, const CStockItem& a);
        void BuildFrontier(const CNestingEngine& e);
    };
    bool PartFits(float length, float width) const;
    // What a merge pass over one plan depends on besides the plan itself.
    struct MergeKey {
        bool usable = false;
        unsigned fit = 0;  // version of the fit answers (0: not used)
        float w0 = 0, tolerance = 0;
        unsigned settings = 0;
    };
    // A plan in which a merge pass found nothing, and under what.
    struct MergeMemo {
        bool valid = false;
        bool fitFree = false;  // no fit question was asked: the fit answers do not count
        MergeKey key;
        uint64_t state = 0;
        bool Clean(const MergeKey& now, uint64_t state) const;
    };
    // The memos of one merge pass, and the plans changed since its last
    // call: under the same conditions only those can merge now.
    struct MergeMemos {
        std::vector<MergeMemo> memos;
        std::vector<int> changed;
        bool everyPlan = true;  // the next call looks at every plan
        MergeKey last;
        // The fit version is asked only when a memo depends on it.
        size_t fitBound = 0;   // valid memos that do
        bool lastFit = false;  // last.fit was asked
    };
    static constexpr int kMaxMemoPlan = 1 << 20;
    uint64_t PlanState(int plan) const;
    void PlanChanged(int plan);
    // Runs of equal fresh items (as offered: one per sheet of a catalogue
    // entry); every loop over the areas passes over such repeats, so a walk
    // may jump from a run's first item to its end.
    struct AreaWalk {
        const std::vector<std::pair<int, int>>* runs;
        int Next(int i, size_t* run) const
        {
            const std::vector<std::pair<int, int>>& r = *runs;
            while (*run < r.size() && r[*run].second <= i) ++*run;
            if (*run < r.size() && r[*run].first == i) return r[*run].second;
            return i + 1;
        }
        // The first place of the walk from place i on, below n, whose area is
        // not marked as holding nothing (n when there is none): the marked
        // areas are passed over as a block.
        int Live(int i, size_t* run, int n) const
        {
            const std::vector<char>& d = *dead;
            const std::vector<std::pair<int, int>>& r = *runs;
            for (;;) {
                const int m = std::min(n, static_cast<int>(d.size()));
                if (i >= m || !d[static_cast<size_t>(i)]) return i;
                const void* z = std::memchr(d.data() + i, 0, static_cast<size_t>(m - i));
                int j = z ? static_cast<int>(static_cast<const char*>(z) - d.data()) : m;
                // A place inside a run is no place of the walk: it goes on at the run's end.
                while (*run < r.size() && r[*run].second <= j) ++*run;
                if (*run < r.size() && r[*run].first < j) j = r[*run].second;
                i = j;
            }
        }
        const std::vector<char>* dead;
    };
    AreaWalk Areas() const;
    // True when no free part fits area i (kerf added). Such an area gives
    // nothing in any strategy (whatever it would add to a loop's repeat
    // tests concerns its own size only), and stays so until it changes:
    // parts only ever leave. Kept per area as found.
    bool AreaHoldsNothing(int i) const
    {
#ifdef NDEBUG
        // Areas are marked only while the size orders are usable, and they
        // stay usable until the parts are loaded anew (which drops the marks).
        if (static_cast<size_t>(i) < m_areaDead.size() && m_areaDead[static_cast<size_t>(i)])
            return true;
        if (AreaKeptFitting(i)) return false;
#endif
        return FindAreaHoldsNothing(i);
    }
    // Whether area i was found to take a part with the free parts and the
    // kerf as they are now.
    bool AreaKeptFitting(int i) const
    {
        if (static_cast<size_t>(i) >= m_areaFits.size()) return false;
        const AreaFit& f = m_areaFits[static_cast<size_t>(i)];
        const CStockItem& A = m_areas[static_cast<size_t>(i)];
        return f.gen == m_nFitGen && f.length == A.m_fLength && f.width == A.m_fWidth;
    }
    bool FindAreaHoldsNothing(int i) const;
    void ForgetDeadAreas() const;
    void AreasSeen() const;
    void CheckAreasSeen() const;
    void BuildAreaRuns() const;
    void AreaErased(size_t area);
    // Areas from `first` on were appended by a commit.
    void AreasAppended(size_t first);
    PlanIndex& MergeIndex();
    MergeKey MergeConditions(bool withFits) const;
    template <typename Find>
    size_t MergePlans(PlanIndex& plans, MergeMemos& pass, const MergeKey& key, const FitMemo* fits,
                      Find find);
    // What a merge walk's visitor makes of one pair of areas.
    enum class PairStep { Pass, NextLeft, Merged };
    template <typename TakesLeft, typename Visit>
    bool MergeWalk(const PlanIndex& plans, int plan, TakesLeft takesLeft, Visit visit);
    bool MergeFindA(FitMemo& fits, PlanIndex& plans, int plan);
    bool MergeFindB(PlanIndex& plans, int plan);
    bool MergeFindUnusable(FitMemo& fits, PlanIndex& plans, int plan);
    int MergesDone(PlanIndex& plans);
    void ForgetMerges() const;

    CNestSettings m_settings;
    const std::vector<CSheet>* m_pSheets = nullptr;
    // The views live apart so that a copied engine makes its own.
    struct ViewsHolder {
        std::unique_ptr<PartViews> p;
        ViewsHolder();
        ViewsHolder(const ViewsHolder&);
        ViewsHolder& operator=(const ViewsHolder&);
        ~ViewsHolder();
    };
    mutable ViewsHolder m_views;  // a cache: kept only for speed
    std::vector<CNestLayout> m_layoutPool;  // layouts of an earlier proposal, for reuse
    std::vector<Strip> m_publishing;        // the strips being published (storage kept)
    std::vector<CStockItem> m_remainders;   // the rectangles a commit leaves (storage kept)
    // Bits by 64-bit key, emptied in one step and keeping its storage: an
    // open table for the many short passes that mark a few keys each.
    class KeyMarks {
    public:
        void Clear()
        {
            count = 0;
            if (++now == 0) {  // the stamps wrapped: every slot is made free
                std::fill(stamp.begin(), stamp.end(), 0u);
                now = 1;
            }
        }
        uint8_t Get(uint64_t key) const
        {
            if (count == 0) return 0;
            for (size_t i = Slot(key);; i = (i + 1) & mask) {
                if (stamp[i] != now) return 0;
                if (keys[i] == key) return marks[i];
            }
        }
        void Mark(uint64_t key, uint8_t bits)
        {
            if (2 * (count + 1) > stamp.size()) Grow();
            for (size_t i = Slot(key);; i = (i + 1) & mask) {
                if (stamp[i] != now) {
                    stamp[i] = now;
                    keys[i] = key;
                    marks[i] = bits;
                    ++count;
                    return;
                }
                if (keys[i] == key) {
                    marks[i] = static_cast<uint8_t>(marks[i] | bits);
                    return;
                }
            }
        }

    private:
        size_t Slot(uint64_t key) const
        {
            return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        }
        void Grow()
        {
            std::vector<uint64_t> oldKeys;
            std::vector<uint8_t> oldMarks;
            std::vector<unsigned> oldStamp;
            oldKeys.swap(keys);
            oldMarks.swap(marks);
            oldStamp.swap(stamp);
            const size_t size = oldStamp.empty() ? 16 : 2 * oldStamp.size();
            keys.assign(size, 0);
            marks.assign(size, 0);
            stamp.assign(size, 0u);
            mask = size - 1;
            const unsigned was = now;
            now = 1;
            count = 0;
            for (size_t i = 0; i < oldStamp.size(); ++i)
                if (oldStamp[i] == was) Mark(oldKeys[i], oldMarks[i]);
        }
        std::vector<uint64_t> keys;
        std::vector<uint8_t> marks;
        std::vector<unsigned> stamp;  // a slot is in use when it holds `now`
        size_t mask = 0, count = 0;
        unsigned now = 1;
    };
    KeyMarks m_seenSizes;  // strips: area sizes examined in a pass
    // The merges' plan index (storage reused between calls) and, per merge
    // pass, the plans known to give nothing; caches, kept only for speed.
    struct PlanIndexHolder {
        std::unique_ptr<PlanIndex> p;
        PlanIndexHolder();
        PlanIndexHolder(const PlanIndexHolder&);
        PlanIndexHolder& operator=(const PlanIndexHolder&);
        ~PlanIndexHolder();
        PlanIndex& Get();
    };
    PlanIndexHolder m_planIndex;
    mutable MergeMemos m_mergeMemo[3];
    unsigned m_nSettingsGen = 0;
    std::vector<uint64_t> m_planGen;  // by plan: counts the engine's changes of its areas
    mutable std::pair<const CStockItem*, size_t> m_areasSeen{nullptr, 0};
    mutable std::vector<std::pair<int, int>> m_areaRuns;  // [first, end) of equal fresh items
    mutable std::vector<char> m_areaDead;  // by area: no free part fits (missing: not known)
    // By area: the last answer that some free part fits, with what it was
    // found under. It holds while the area has that size and the fit
    // answers, the kerf and the views are the same, whatever place the area
    // has taken in the list since.
    struct AreaFit {
        float length = 0, width = 0;  // the area's size (a NaN size is never kept)
        uint32_t kerf = 0;            // as bits
        unsigned fits = 0;   // the size orders' version of the fit answers
        unsigned views = 0;  // m_nViewsBuilt; 0: no answer
        unsigned gen = 0;    // m_nFitGen
    };
    mutable std::vector<AreaFit> m_areaFits;
    mutable unsigned m_nViewsBuilt = 0;  // views made since the engine was made
    // Counts up whenever a part is placed or turned, the parts are loaded
    // anew or the kerf may have changed: an answer found under the same
    // count holds without asking the size orders.
    mutable unsigned m_nFitGen = 1;
};
