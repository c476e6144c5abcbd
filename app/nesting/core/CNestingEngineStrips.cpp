// The six strip strategies: strips of parts of nearly the same cross size,
// built in cycles for every candidate area, then combined (or judged one by
// one) into a proposal for the best area.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>

#include "CNestingEngine.h"
#include "CNestingEngineParts.h"

namespace {
constexpr float kWindow = 0.04f;        // cross sizes within 4 % share a strip
// At least (1 + kWindow) / (1 - kWindow), with room for rounding: the most a
// strip's thickness can pass the cross size of any part in it, kerf included.
constexpr double kCoverSpread = 1.09;
constexpr float kFillTarget = 0.92f;
constexpr float kSingleFill = 0.95f;
constexpr float kSingleStep = 0.001f;
constexpr int kAreaRulePlanLimit = 20000;

// The bits of a size, with -0 as 0 (they compare equal).
uint32_t SizeBits(float v)
{
    if (v == 0) v = 0;
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}
}  // namespace

int CNestingEngine::NestStripsFillTarget(int* area)
{
    StripRules r;
    r.seedSideRows = r.seedSideColumns = 6.0f;
    r.seedAreaLimit = r.memberAreaLimit = 30.0f;
    r.fillTarget = true;
    return NestStrips(r, area);
}

int CNestingEngine::NestStripsRatio(int* area)
{
    StripRules r;
    r.seedSideRows = 6.0f;
    r.seedSideColumns = 10.0f;
    return NestStrips(r, area);
}

int CNestingEngine::NestStripsUnlimited(int* area)
{
    StripRules r;
    r.areas = AreaRule::Unlimited;
    return NestStrips(r, area);
}

int CNestingEngine::NestStripsOpenPlans(int* area)
{
    StripRules r;
    r.areas = AreaRule::OpenPlans;
    return NestStrips(r, area);
}

int CNestingEngine::NestStripsFull(int* area)
{
    StripRules r;
    r.seedSideRows = r.seedSideColumns = 6.0f;
    r.seedAreaLimit = r.memberAreaLimit = 30.0f;
    r.single = true;
    return NestStrips(r, area);
}

int CNestingEngine::NestStripsFullOpenPlans(int* area)
{
    StripRules r;
    r.areas = AreaRule::FullOpenPlans;
    r.seedSideRows = r.seedSideColumns = 6.0f;
    r.seedAreaLimit = r.memberAreaLimit = 30.0f;
    r.single = true;
    return NestStrips(r, area);
}

bool CNestingEngine::IsStripCandidate(const StripRules& rules, const CStockItem& a, int pass,
                                      int planLimit) const
{
    const int direct = m_settings.nNestDirect;
    // An uncut area is cut first in the initial cut direction.
    if (pass == 1 && !(direct != 1 || a.m_nCommit != 0)) return false;
    if (pass == 2 && !(direct != 0 || a.m_nCommit != 0)) return false;
    const bool fresh = a.m_nPlan == -1;
    const bool budgetOk = (!fresh || m_nSheetsOpened < m_nSheetBudget) &&
                          (fresh || a.m_nPlan <= m_nSheetBudget);
    switch (rules.areas) {
    case AreaRule::Budget: return budgetOk;
    case AreaRule::Unlimited: return true;
    case AreaRule::OpenPlans: return budgetOk && !fresh && a.m_nPlan <= planLimit;
    case AreaRule::FullOpenPlans: return !fresh && a.m_nPlan <= m_nSheetBudget;
    }
    return false;
}

int CNestingEngine::NestStrips(const StripRules& rules, int* area)
{
    ClearLayouts();
    m_nAreas = static_cast<int>(m_areas.size());
    const PartViews& views = Views();
    const PartCache& pc = views.cache;
    const SizeOrder& fits = views.order;
    Proposal best;
    int planLimit = kAreaRulePlanLimit;
    const int n = m_nAreas;
    const AreaWalk walk = Areas();
    // An area out of the best's reach is passed over: its combinations
    // cover at most what its strips cover, and a strip at most what its
    // parts cover with the kerf, times the spread of cross sizes a strip
    // takes (its thickest part against its thinnest, within the window).
    // Not for a single strip, nor where a strip may be widened to the least
    // cut distance, nor where the plan rule reads which areas had strips,
    // nor for sizes that are not all positive.
    const float k = m_settings.fWidCut;
    const bool reachable = !rules.single && rules.areas != AreaRule::OpenPlans && !m_settings.bWidCutMin &&
                           k >= 0 && pc.minX > 0 && pc.minY > 0 && fits.usable;
    auto outOfReach = [&](const CStockItem& a) {
        if (!reachable || best.area < 0) return false;
        const float L = a.m_fLength, W = a.m_fWidth;
        // What the free parts that fit the area may cover, up to what the best covers.
        const double reach = static_cast<double>(best.ratio) * L * W / kCoverSpread;
        if (!(reach > 0)) return false;
        // The parts short enough as they lie, then the turnable ones narrow
        // enough to lie turned that do not fit as they lie (each once).
        double covered = 0;
        for (int p : fits.byLen) {
            if (!pc.free[p]) continue;  // placed parts keep their place a while
            const float l = pc.len[p], w = pc.wid[p];
            if (!(l + k <= L)) break;
            if (!(w + k <= W)) continue;
            covered += (static_cast<double>(l) + k) * (static_cast<double>(w) + k);
            if (covered >= reach) return false;
        }
        for (int p : fits.widTurnable.parts) {
            if (!pc.free[p]) continue;
            const float l = pc.len[p], w = pc.wid[p];
            if (!(w + k <= L)) break;
            if (!(l + k <= W) || (l + k <= L && w + k <= W)) continue;
            covered += (static_cast<double>(l) + k) * (static_cast<double>(w) + k);
            if (covered >= reach) return false;
        }
        return true;
    };
    for (int pass = 1; pass <= 2; ++pass) {
        bool haveLast = false;
        float lastL = 0, lastW = 0;
        // Strips depend only on the area's size and edge position: an area
        // equal to one already examined in this pass cannot beat it.
        // By size: bit 0 (edge off) or 2 (at the edge) when examined, bit 1 or 3 when it had strips.
        KeyMarks& seen = m_seenSizes;
        seen.Clear();
        size_t areaRun = 0;
        for (int i = walk.Live(0, &areaRun, n); i < n;
             i = walk.Live(walk.Next(i, &areaRun), &areaRun, n)) {
            if (AreaHoldsNothing(i)) continue;
            const CStockItem& a = m_areas[static_cast<size_t>(i)];
            if (!IsStripCandidate(rules, a, pass, planLimit)) continue;
            if (haveLast && a.m_fLength == lastL && a.m_fWidth == lastW) continue;
            haveLast = true;
            lastL = a.m_fLength;
            lastW = a.m_fWidth;
            const bool edge = pass == 1 ? AtSheetEdgeX(a) : AtSheetEdgeY(a);
            // A NaN size equals nothing, not even itself: never seen before.
            const bool comparable = !std::isnan(a.m_fLength) && !std::isnan(a.m_fWidth);
            const uint64_t key = static_cast<uint64_t>(SizeBits(a.m_fLength)) << 32 | SizeBits(a.m_fWidth);
            const uint8_t seenBit = edge ? 4 : 1, foundBit = edge ? 8 : 2;
            if (comparable) {
                const uint8_t marks = seen.Get(key);
                if (marks & seenBit) {
                    if (rules.areas == AreaRule::OpenPlans && (marks & foundBit)) planLimit = a.m_nPlan;
                    continue;
                }
            }
            if (outOfReach(a)) {
                // No strips could beat the best here, as for an equal area later.
#ifndef NDEBUG
                Proposal check = best;
                JudgeCombination(AreaStrips(rules, pc, fits, a, pass, edge), a, pass, i, &check);
                if (check.area != best.area || check.ratio != best.ratio) {
                    std::fprintf(stderr, "nesting engine: an area passed over would have been better\n");
                    std::abort();
                }
#endif
                if (comparable) seen.Mark(key, seenBit);
                continue;
            }
            const std::vector<Strip>& strips = AreaStrips(rules, pc, fits, a, pass, edge);
            if (comparable) seen.Mark(key, static_cast<uint8_t>(seenBit | (strips.empty() ? 0 : foundBit)));
            if (strips.empty()) continue;
            if (rules.areas == AreaRule::OpenPlans) planLimit = a.m_nPlan;
            if (rules.single)
                JudgeSingle(strips, a, pass, i, &best);
            else
                JudgeCombination(strips, a, pass, i, &best);
        }
    }
    if (best.area >= 0 && area) *area = best.area;
    return FinishProposal(best, rules.fillTarget);
}

void CNestingEngine::BuildSeedStrip(const StripRules& rules, const PartViews& views,
                                    unsigned stamp, float L, float W, int pass, int s,
                                    bool turned, Strip* strip) const
{
    const PartCache& pc = views.cache;
    const std::vector<unsigned>& taken = views.taken;
    const float k = m_settings.fWidCut;
    const float sl = pc.len[s], sw = pc.wid[s];
    const float a = turned ? sw : sl;  // x size as the seed will lie
    const float b = turned ? sl : sw;  // y size
    const bool rows = pass == 1;
    const float key = rows ? b : a;  // the cross size the window is built on
    const float lo = key - kWindow * key, hi = key + kWindow * key;
    const float room = rows ? L : W;
    const float minRun = rows ? pc.minX : pc.minY;
    float R = (rows ? a : b) + k;
    float T = (rows ? b : a) + k;
    strip->entries.clear();
    strip->entries.push_back({s, a, b});
    const bool cutMax = m_settings.bCutMax;
    // As CheckSizeDifference, in line.
    const bool difMin = m_settings.bDifMin;
    const float difLimit = m_settings.fDifMin;
    auto sizesAgree = [difMin, difLimit](float x, float y) {
        const float d = std::fabs(y - x);
        return !(d >= 1.0f && difMin && d < difLimit);
    };
    // Only the parts in the window can join: with their list the others are
    // not looked at. The list of each seed is kept by the seed.
    const size_t slot = (static_cast<size_t>(s) * 2 + (turned ? 1 : 0)) * 2 + (rows ? 0 : 1);
    if (views.seedWindows.size() <= slot) views.seedWindows.resize(4 * static_cast<size_t>(pc.n));
    PartViews::SeedWindow& known = views.seedWindows[slot];
    uint32_t loBits, hiBits;
    std::memcpy(&loBits, &lo, sizeof loBits);
    std::memcpy(&hiBits, &hi, sizeof hiBits);
    std::vector<int>* window;
    if (known.gen == views.windowGen && known.lo == loBits && known.hi == hiBits) {
        window = known.list;
    } else {
        window = WindowParts(rows, lo, hi);
        // WindowParts may have dropped the lists: the generation is read after it.
        if (window) known = {loBits, hiBits, views.windowGen, window};
    }
    const bool listed = window != nullptr;
    bool placedListed = false;  // the list still holds parts placed since it was made
    const int* listAt = listed ? window->data() : nullptr;
    const size_t listSize = listed ? window->size() : 0;
    const char* freeAt = pc.free.data();
    const unsigned* takenAt = taken.data();
    size_t w = 0;
    // The strip is full, or no free part fits the room left: both change
    // only where a part joins.
    auto done = [&] {
        return strip->entries.size() >= static_cast<size_t>(CNestLayout::kMaxParts) || R + minRun + k > room;
    };
    const bool open = !done();
    for (int m = 0; open;) {
        if (listed) {
            if (w == listSize) break;
            m = listAt[w++];
        } else if (m >= pc.n) {
            break;
        }
        if (!freeAt[m]) {
            if (!listed) m = pc.NextFree(m);  // placed parts never join
            placedListed = true;
            continue;
        }
        if (m == s || takenAt[m] == stamp) {
            ++m;
            continue;
        }
        const float ml = pc.len[m], mw = pc.wid[m];
        float c, r;  // cross size and running size
        if (!pc.LiesInWindow(m, rows, lo, hi, &c, &r)) {
            m = pc.runEnd[m];
            continue;
        }
        // The room tests first: they fail most often and cost least.
        bool ok = rows ? c + k <= W && R + r + k <= L : c + k <= L && r + k <= W && R + r + k <= W;
        ok = ok && (rows ? sizesAgree(c, b) : sizesAgree(a, c));
        ok = ok && (!cutMax || CheckCutLength(R, r));
        ok = ok && (rules.memberAreaLimit <= 0 || (L * W) / (ml * mw) <= rules.memberAreaLimit);
        if (!ok) {
            m = pc.runEnd[m];  // equal parts fail alike while R stays
            continue;
        }
        strip->Take(m, r, c, rows, k, R, T);
        if (done()) break;
        ++m;
    }
    strip->Close(rows, R, T);
    // A placed part stays placed while the lists are kept, and every walk
    // over a list passes over placed parts: they leave it, so that the next
    // seeds of the window do not walk over them again.
    if (listed && placedListed) {
        std::vector<int>& list = *window;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&pc](int p) { return !pc.free[static_cast<size_t>(p)]; }),
                   list.end());
    }
}

const std::vector<CNestingEngine::Strip>& CNestingEngine::AreaStrips(
    const StripRules& rules, const PartCache& pc, const SizeOrder& fits, const CStockItem& A,
    int pass, bool edge) const
{
    const PartViews& views = KeptViews();
    StripKey key;
    std::memcpy(&key.length, &A.m_fLength, sizeof key.length);
    std::memcpy(&key.width, &A.m_fWidth, sizeof key.width);
    const float limits[] = {rules.seedSideRows, rules.seedSideColumns, rules.seedAreaLimit,
                            rules.memberAreaLimit};
    std::memcpy(key.limits, limits, sizeof key.limits);
    key.pass = static_cast<uint8_t>(pass);
    key.edge = edge ? 1 : 0;
    key.tie = rules.single && pass == 1 ? 1 : 0;
    auto& memos = views.stripMemos;
    auto holds = [&](const StripMemo& m) {
        bool valid = m.settings == m_nSettingsGen && StripsOutlastTurns(pc, A, m);
        for (size_t t = 0; valid && t < m.touched.size(); ++t) valid = pc.free[m.touched[t]] != 0;
        return valid;
    };
    const auto it = memos.find(key);
    if (it != memos.end() && holds(it->second)) return it->second.strips;
    // The strips made under the other tie rule where it never chose otherwise.
    if (pass == 1) {
        StripKey other = key;
        other.tie ^= 1;
        const auto jt = memos.find(other);
        if (jt != memos.end() && jt->second.tieFree && holds(jt->second)) return jt->second.strips;
    }
    if (it != memos.end()) {
        // Made again in place, keeping its storage.
        StripMemo& m = it->second;
        views.stripMemoEntries -= m.Weight();
        return RebuildAreaStrips(rules, pc, fits, A, pass, &m);
    }
    if (views.stripMemoEntries > 16 * static_cast<size_t>(pc.n) + 2048) views.ForgetStrips();
    return RebuildAreaStrips(rules, pc, fits, A, pass, &memos[key]);
}

bool CNestingEngine::StripsOutlastTurns(const PartCache& pc, const CStockItem& A,
                                        const StripMemo& m) const
{
    const std::vector<int>& log = KeptViews().resized;
    if (m.resizes > log.size()) return false;  // the log was dropped since
    const size_t turns = log.size() - m.resizes;
    if (turns == 0) return true;
    // A turned part changes nothing where it fits neither way: it can
    // neither seed nor join a strip as it lay or as it lies now. That holds
    // while every running size and the kerf are at least 0 (a strip's
    // running length only grows), and for a few turns only, to keep the
    // test short.
    const float k = m_settings.fWidCut;
    if (turns > 16 || !(k >= 0) || !(pc.minX >= 0) || !(pc.minY >= 0)) return false;
    const float L = A.m_fLength, W = A.m_fWidth;
    for (size_t t = m.resizes; t < log.size(); ++t) {
        const int p = log[t];
        const float l = pc.len[p], w = pc.wid[p];
        if ((l + k <= L && w + k <= W) || (w + k <= L && l + k <= W)) return false;
        if (std::find(m.touched.begin(), m.touched.end(), p) != m.touched.end()) return false;
    }
    return true;
}

const std::vector<CNestingEngine::Strip>& CNestingEngine::RebuildAreaStrips(
    const StripRules& rules, const PartCache& pc, const SizeOrder& fits, const CStockItem& A,
    int pass, StripMemo* memo) const
{
    const PartViews& views = KeptViews();
    StripMemo& m = *memo;
    m.resizes = views.resized.size();
    m.settings = m_nSettingsGen;
    BuildAreaStrips(rules, pc, fits, A, pass, &m.strips, &m.touched, &m.tieFree);
    views.stripMemoEntries += m.Weight();
    return m.strips;
}

void CNestingEngine::BuildAreaStrips(const StripRules& rules, const PartCache& pc,
                                     const SizeOrder& fits, const CStockItem& A, int pass,
                                     std::vector<Strip>* strips, std::vector<int>* touched,
                                     bool* tieFree) const
{
    if (touched) touched->clear();
    if (tieFree) *tieFree = true;
    const float L = A.m_fLength, W = A.m_fWidth;
    // A seed must fit the area: where no free part fits there is no strip.
    if (!fits.AnyFits(L, W, m_settings.fWidCut)) {
        strips->clear();
        return;
    }
    const bool defer = pc.whole && PartCache::Whole(L) && PartCache::Whole(W) &&
                       PartCache::Whole(m_settings.fWidCut);
    ChooseAreaStrips(rules, pc, A, pass, defer, strips, touched, tieFree);
#ifndef NDEBUG
    if (defer) {
        // Debug builds check the strips against building every strip.
        std::vector<Strip> all;
        bool allTieFree = true;
        ChooseAreaStrips(rules, pc, A, pass, false, &all, nullptr, &allTieFree);
        bool same = all.size() == strips->size();
        for (size_t i = 0; same && i < all.size(); ++i) {
            const Strip& x = all[i];
            const Strip& y = (*strips)[i];
            same = x.entries.size() == y.entries.size() && x.length == y.length && x.width == y.width &&
                   x.thickness == y.thickness && x.orientation == y.orientation;
            for (size_t e = 0; same && e < x.entries.size(); ++e)
                same = x.entries[e].part == y.entries[e].part && x.entries[e].x == y.entries[e].x &&
                       x.entries[e].y == y.entries[e].y;
        }
        // Strips left to build may hide a tie, never show one.
        if (!same || (tieFree && *tieFree && !allTieFree)) {
            std::fprintf(stderr, "nesting engine: strips left unbuilt changed the choice\n");
            std::abort();
        }
    }
#endif
}

// One choice of strips for an area: the seeds that fit it, each with the
// strip it built last, and which parts the chosen strips took. Parts taken
// by this area's strips carry the area's stamp in `taken`; parts some strip
// built on the way held carry it in `held`, with the list of the strips
// that held them.
struct CNestingEngine::StripChoice {
    const CNestingEngine& e;
    const StripRules& rules;
    const PartCache& pc;
    const PartViews& views;
    const float L, W;
    const int pass;
    std::vector<int>* const touched;
    std::vector<unsigned>& taken;
    std::vector<unsigned>& held;
    std::vector<int>& head;
    std::vector<PartViews::Holder>& holders;
    unsigned stamp = 0;
    // The seeds that fit, by position in the free list, each with the strip
    // it built last. A strip takes the free parts in index order, so it
    // stays the same until one of its own parts is taken: a cycle builds
    // again only the strips the last chosen one took parts from.
    SeedSlot* slotAt[2] = {nullptr, nullptr};
    // The slots whose seed is not taken yet, in order (the first liveCount).
    std::vector<uint32_t>* live;
    size_t liveCount[2] = {0, 0};
    const int* freeAt;
    const size_t freeCount;
    const bool tieByFill;
    const float room;

    StripChoice(const CNestingEngine& engine, const StripRules& r, const PartCache& cache, const CStockItem& A,
                int p, std::vector<int>* t)
        : e(engine), rules(r), pc(cache), views(engine.KeptViews()), L(A.m_fLength), W(A.m_fWidth), pass(p),
          touched(t), taken(views.taken), held(views.touchMark), head(views.holderHead), holders(views.holders),
          live(views.liveSlots), freeAt(cache.freeList.data()), freeCount(cache.freeList.size()),
          tieByFill(r.single && p == 1), room(p == 1 ? A.m_fLength : A.m_fWidth)
    {
        if (held.size() < taken.size()) held.resize(taken.size(), 0);
        if (head.size() < taken.size()) head.resize(taken.size(), -1);
        if (++views.stamp == 0) {
            std::fill(taken.begin(), taken.end(), 0);
            std::fill(held.begin(), held.end(), 0);
            views.stamp = 1;
        }
        stamp = views.stamp;
        holders.clear();
    }
    void FindSeeds();
    SeedSlot* Best(bool defer, bool* tied, bool* left);
    void Build(SeedSlot& slot, uint32_t turned, uint32_t id);
    void Take(const Strip& strip);
};

// The slots of the free parts that may seed a strip of the area, as they
// lie and turned.
void CNestingEngine::StripChoice::FindSeeds()
{
    const float k = e.m_settings.fWidCut;
    // In locals, as in Best: the stores into the slots could stand for them.
    const float L = this->L, W = this->W;
    const size_t freeCount = this->freeCount;
    const int* const freeAt = this->freeAt;
    const float sideLimit = pass == 1 ? rules.seedSideRows : rules.seedSideColumns;
    const float seedAreaLimit = rules.seedAreaLimit;
    const float shorter = std::min(L, W), areaSize = L * W;
    const float* len = pc.len.data();
    const float* wid = pc.wid.data();
    const char* rot = pc.rot.data();
    // Whether part s may seed a strip of the area: bit 0 as it lies, bit 1 turned.
    auto seedFits = [&](size_t s) {
        const float sl = len[s], sw = wid[s];
        if (sideLimit > 0 && shorter / sw > sideLimit) return 0u;
        if (seedAreaLimit > 0 && areaSize / (sl * sw) > seedAreaLimit) return 0u;
        unsigned ways = sl + k <= L && sw + k <= W ? 1u : 0u;
        if (rot[s] && sw + k <= L && sl + k <= W) ways |= 2u;
        return ways;
    };
    std::vector<SeedSlot>* slots = views.seedSlots;
    size_t used[2] = {0, 0};
    for (int turned = 0; turned < 2; ++turned) {
        if (slots[turned].size() < freeCount) slots[turned].resize(freeCount);
        if (live[turned].size() < freeCount) live[turned].resize(freeCount);
        slotAt[turned] = slots[turned].data();
    }
    uint32_t* liveAt[2] = {live[0].data(), live[1].data()};
    for (size_t pos = 0; pos < freeCount; ++pos) {
        const unsigned ways = seedFits(static_cast<size_t>(freeAt[pos]));
        for (int turned = 0; turned < 2; ++turned) {
            if (!(ways >> turned & 1u)) continue;
            const size_t n = used[turned]++;
            SeedSlot& slot = slotAt[turned][n];
            slot.pos = pos;
            slot.seed = freeAt[pos];
            slot.prev = pos;
            slot.afterSame = pos > 0 && pc.Same(freeAt[pos - 1], freeAt[pos]);
            slot.built = false;
            liveAt[turned][n] = static_cast<uint32_t>(n);
        }
    }
    liveCount[0] = used[0];
    liveCount[1] = used[1];
}

// Builds the strip of a slot and notes the parts it holds.
void CNestingEngine::StripChoice::Build(SeedSlot& slot, uint32_t turned, uint32_t id)
{
    Strip& cand = slot.strip;
    e.BuildSeedStrip(rules, views, stamp, L, W, pass, slot.seed, turned != 0, &cand);
    slot.built = true;
    ++slot.version;
    const float R = pass == 1 ? cand.length : cand.width;
    slot.q = R / room;
    slot.fill = R * cand.thickness / (L * W);
    const uint32_t ref = turned << 31 | id;
    const unsigned mark = stamp;
    for (const Entry& en : cand.entries) {
        const size_t p = static_cast<size_t>(en.part);
        if (held[p] != mark) {
            held[p] = mark;
            head[p] = -1;
            if (touched) touched->push_back(en.part);
        }
        holders.push_back({ref, slot.version, head[p]});
        head[p] = static_cast<int>(holders.size() - 1);
    }
}

// The best strip of the seeds not taken yet, building those not built;
// null when none is left. `tied`: a later strip of the best running fill
// fills more; `left`: strips left to build (`defer`) may hide such a tie.
CNestingEngine::SeedSlot* CNestingEngine::StripChoice::Best(bool defer, bool* tied, bool* left)
{
    SeedSlot* best = nullptr;
    float bestQ = 0, bestFill = 0;
    // Held in locals: the stores into the slots below could otherwise stand
    // for any of them, and the loop is the hottest of the strip search.
    const unsigned* takenAt = taken.data();
    const int* const freeParts = freeAt;
    const unsigned mark = stamp;
    const bool byFill = tieByFill;
    bool tie = false, unbuilt = false;
    for (uint32_t turned = 0; turned < 2; ++turned) {
        SeedSlot* list = slotAt[turned];
        uint32_t* ids = live[turned].data();
        const size_t idCount = liveCount[turned];
        size_t kept = 0;
        for (size_t i = 0; i < idCount; ++i) {
            const uint32_t id = ids[i];
            SeedSlot& slot = list[id];
            const int s = slot.seed;
            if (takenAt[s] == mark) continue;  // taken for good
            ids[kept++] = id;
            // An equal free neighbour before it (passing over the taken
            // parts) builds the same strip and wins ties. A strip built is
            // what would be built now: where such a neighbour came before,
            // it is that neighbour's and changes nothing.
            if (!slot.built) {
                size_t prev = slot.prev;  // taken parts stay taken: go on from the last look
                if (prev > 0 && takenAt[freeParts[prev - 1]] == mark) {
                    do --prev;
                    while (prev > 0 && takenAt[freeParts[prev - 1]] == mark);
                    slot.prev = prev;
                    slot.afterSame = prev > 0 && pc.Same(freeParts[prev - 1], s);
                }
                if (slot.afterSame) continue;
                // The best so far fills its room: no strip passes it.
                if (defer && bestQ >= 1.0f) {
                    unbuilt = true;
                    continue;
                }
                Build(slot, turned, id);
            }
            // Mostly below the best (or NaN): passed over with one test.
            if (!(slot.q >= bestQ)) continue;
            bool better = slot.q > bestQ;
            if (better) {
                tie = false;
            } else if (best && slot.q == bestQ && slot.fill > bestFill) {
                tie = true;
                better = byFill;
            }
            if (!better) continue;
            best = &slot;
            bestQ = slot.q;
            bestFill = slot.fill;
        }
        liveCount[turned] = kept;
    }
    *tied = tie;
    *left = unbuilt;
    return best;
}

// The chosen strip's parts are taken: every strip that holds one is built
// again when next looked at.
void CNestingEngine::StripChoice::Take(const Strip& strip)
{
    const unsigned mark = stamp;
    for (const Entry& en : strip.entries) {
        const size_t p = static_cast<size_t>(en.part);
        taken[p] = mark;
        for (int h = head[p]; h >= 0; h = holders[static_cast<size_t>(h)].next) {
            const PartViews::Holder& o = holders[static_cast<size_t>(h)];
            SeedSlot& other = slotAt[o.slot >> 31][o.slot & 0x7fffffffu];
            if (other.version == o.version) other.built = false;
        }
    }
}

void CNestingEngine::ChooseAreaStrips(const StripRules& rules, const PartCache& pc,
                                      const CStockItem& A, int pass, bool defer,
                                      std::vector<Strip>* strips, std::vector<int>* touched,
                                      bool* tieFree) const
{
    StripChoice choice(*this, rules, pc, A, pass, touched);
    choice.FindSeeds();
    // Only where the fuller strip does not win a tie: a strip left to
    // build could then at best tie with one that fills its room.
    defer = defer && !choice.tieByFill;
    // The chosen strips are moved into the storage of the earlier ones.
    size_t count = 0;
    for (;;) {
        bool tied = false, left = false;
        SeedSlot* best = choice.Best(defer, &tied, &left);
        if (!best) break;
        if ((tied || left) && tieFree) *tieFree = false;
        choice.Take(best->strip);
        // Its seed is taken, so its slot is done with the strip: it swaps
        // storage with an earlier strip, or a new one takes a copy (so that
        // the slot keeps its storage for the next area).
        if (count == strips->size())
            strips->push_back(best->strip);
        else
            swap((*strips)[count], best->strip);
        WidenToLeastCut(A, pass, &(*strips)[count++]);
    }
    strips->resize(count);
}

// A strip at the sheet's edge thinner than the least cut width is given
// that width, where the area has room for it.
void CNestingEngine::WidenToLeastCut(const CStockItem& A, int pass, Strip* chosen) const
{
    const float T = chosen->thickness;
    const float minDist = m_settings.fWidCutMin;
    if (pass == 1) {
        if (m_settings.bWidCutMin && m_settings.nNestDirect == 0 && AtSheetEdgeX(A) && T < minDist &&
            minDist <= A.m_fWidth)
            chosen->width = minDist;
    } else {
        if (m_settings.bWidCutMin && m_settings.nNestDirect == 1 && AtSheetEdgeY(A) && T < minDist &&
            minDist <= A.m_fLength)
            chosen->length = minDist;
    }
}

void CNestingEngine::JudgeCombination(const std::vector<Strip>& strips, const CStockItem& A,
                                      int pass, int index, Proposal* best) const
{
    const float L = A.m_fLength, W = A.m_fWidth;
    const bool rows = pass == 1;
    const float room = rows ? W : L;
    const bool cutMax = m_settings.bCutMax;
    const float k = m_settings.fWidCut, cutLimit = m_settings.fCutMax;
    // The cross size and the area of every strip, read once.
    std::vector<std::pair<float, float>>& sizes = KeptViews().combinationSizes;
    sizes.resize(strips.size());
    float least = std::numeric_limits<float>::infinity();  // the smallest cross size (NaN: none)
    for (size_t x = 0; x < strips.size(); ++x) {
        sizes[x] = {rows ? strips[x].width : strips[x].length, strips[x].length * strips[x].width};
        if (sizes[x].first < least) least = sizes[x].first;
    }
    // Strip q and then every other that still fits, in order (as
    // CheckCutLength when the cut length is limited); `take` sees each
    // strip taken after q.
    const std::pair<float, float>* sizeAt = sizes.data();
    const size_t count = sizes.size();
    auto combine = [&](size_t q, auto take) {
        float S = sizeAt[q].first;
        float U = sizeAt[q].second;
        // Once not even the smallest strip fits, none does.
        for (size_t x = 0; x < count && S + least <= room; ++x) {
            if (x == q) continue;
            const float xs = sizeAt[x].first;
            if (cutMax && !(S + xs + k <= cutLimit)) continue;
            if (!(S + xs <= room)) continue;
            take(x);
            S += xs;
            U += sizeAt[x].second;
        }
        return U;
    };
    for (size_t q = 0; q < strips.size(); ++q) {
        const float U = combine(q, [](size_t) {});
        const float ratio = U / (L * W);
        if (!(ratio > best->ratio)) continue;
        best->ratio = ratio;
        best->area = index;
        // Copied into the storage of the strips it replaces.
        size_t n = 0;
        auto put = [&](size_t x) {
            if (n == best->strips.size()) best->strips.emplace_back();
            best->strips[n++] = strips[x];
        };
        put(q);
        combine(q, put);
        best->strips.resize(n);
    }
}

void CNestingEngine::JudgeSingle(const std::vector<Strip>& strips, const CStockItem& A, int pass,
                                 int index, Proposal* best) const
{
    for (const Strip& s : strips) {
        const float V = pass == 1 ? s.length / A.m_fLength : s.width / A.m_fWidth;
        if (!(V >= kSingleFill && V - best->fill >= kSingleStep)) continue;
        best->fill = V;
        best->area = index;
        best->strips.assign(1, s);
    }
}

int CNestingEngine::FinishProposal(const Proposal& best, bool fillTarget)
{
    if (best.area < 0 || best.strips.empty()) return 0;
    const float k = m_settings.fWidCut;
    float used = 0;
    for (const Strip& s : best.strips) {
        for (const Entry& e : s.entries) {
            CDtl& m = m_parts[static_cast<size_t>(e.part)];
            used += (m.m_fLength + k) * (m.m_fWidth + k);
            if (m.m_fLength != e.x) {
                const CDtl before = m;
                m.m_fLength = e.x;
                m.m_fWidth = e.y;
                PartResized(e.part, before);
            }
        }
    }
    const CStockItem& A = m_areas[static_cast<size_t>(best.area)];
    const float fill = used / (A.m_fLength * A.m_fWidth);
    if (fillTarget && fill < kFillTarget) return 0;
    TurnAndPublish(best.strips);
    int count = 0;
    for (const CNestLayout& l : m_layouts) count += l.m_nParts;
    return count;
}

void CNestingEngine::ClearLayouts()
{
    if (m_layouts.empty()) return;
    m_layoutPool.swap(m_layouts);
    m_layouts.clear();
}

namespace {
// std::stable_sort, without its buffer for the few elements a proposal
// mostly has (an insertion sort is stable as well).
template <typename It, typename Less>
void StableSortFew(It first, It last, Less less)
{
    if (last - first > 16) {
        std::stable_sort(first, last, less);
        return;
    }
    for (It i = first; i != last; ++i) {
        for (It j = i; j != first && less(*j, *(j - 1)); --j) std::iter_swap(j, j - 1);
    }
}
}  // namespace

void CNestingEngine::TurnAndPublish(const std::vector<Strip>& strips)
{
    m_publishing.assign(strips.begin(), strips.end());
    PublishKept();
}

void CNestingEngine::TurnAndPublish(const Strip& strip)
{
    m_publishing.resize(1);
    m_publishing[0] = strip;
    PublishKept();
}

void CNestingEngine::PublishKept()
{
    std::vector<Strip>& sorted = m_publishing;
    const bool rows = !sorted.empty() && sorted[0].orientation == 1;
    // Stable descending order: equal neighbours keep their order.
    if (sorted.size() > 1) {
        StableSortFew(sorted.begin(), sorted.end(), [rows](const Strip& x, const Strip& y) {
            return rows ? x.length > y.length : x.width > y.width;
        });
    }
    // Layouts hold room for 300 entries: the ones of the last proposal are
    // used again rather than made anew for every proposal.
    ClearLayouts();
    m_layouts.swap(m_layoutPool);
    const size_t kept = std::min(m_layouts.size(), sorted.size());
    m_layouts.resize(sorted.size());
    for (size_t i = 0; i < kept; ++i) {
        CNestLayout& l = m_layouts[i];
        for (int t = 0; t < l.m_nParts; ++t) l.m_parts[static_cast<size_t>(t)] = CDtl();
        l.m_nParts = 0;
    }
    size_t next = 0;
    for (Strip& s : sorted) {
        StableSortFew(s.entries.begin(), s.entries.end(), [rows](const Entry& x, const Entry& y) {
            return rows ? x.y > y.y : x.x > y.x;
        });
        CNestLayout& l = m_layouts[next++];
        l.m_fLength = s.length;
        l.m_fWidth = s.width;
        l.m_fThickness = s.thickness;
        l.m_nOrientation = s.orientation;
        for (const Entry& e : s.entries) {
            CDtl& m = m_parts[static_cast<size_t>(e.part)];
            if (m.m_fLength != e.x) {
                const CDtl before = m;
                m.m_fLength = e.x;
                m.m_fWidth = e.y;
                PartResized(e.part, before);
            }
            l.AddPart(e.part, e.x, e.y);
        }
    }
}
