// The six strip strategies: strips of parts of nearly the same cross size,
// built in cycles for every candidate area, then combined (or judged one by
// one) into a proposal for the best area.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "CNestingEngine.h"
#include "CNestingEngineParts.h"

namespace {
constexpr float kWindow = 0.04f;        // cross sizes within 4 % share a strip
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

bool InWindow(float v, float lo, float hi)
{
    return v >= lo && v <= hi;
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

unsigned CNestingEngine::SeedFits(const StripRules& rules, const PartCache& pc, float L, float W,
                                  int pass, int s) const
{
    const float k = m_settings.fWidCut;
    const float sl = pc.len[s], sw = pc.wid[s];
    const float sideLimit = pass == 1 ? rules.seedSideRows : rules.seedSideColumns;
    if (sideLimit > 0 && std::min(L, W) / sw > sideLimit) return 0;
    if (rules.seedAreaLimit > 0 && (L * W) / (sl * sw) > rules.seedAreaLimit) return 0;
    unsigned ways = sl + k <= L && sw + k <= W ? 1u : 0u;
    if (pc.rot[s] && sw + k <= L && sl + k <= W) ways |= 2u;
    return ways;
}

void CNestingEngine::BuildSeedStrip(const StripRules& rules, const PartCache& pc,
                                    const std::vector<unsigned>& taken, unsigned stamp, float L,
                                    float W, int pass, int s, bool turned, Strip* strip) const
{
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
    // Only the parts in the window can join: with their list the others are
    // not looked at.
    const std::vector<int>* window = WindowParts(rows, lo, hi);
    const bool listed = window != nullptr;
    size_t w = 0;
    for (int m = 0;;) {
        if (listed) {
            if (w == window->size()) break;
            m = (*window)[w++];
        } else if (m >= pc.n) {
            break;
        }
        if (strip->entries.size() >= static_cast<size_t>(CNestLayout::kMaxParts)) break;
        if (R + minRun + k > room) break;
        if (!pc.free[m]) {
            m = pc.NextFree(m);  // placed parts never join
            continue;
        }
        if (m == s || taken[static_cast<size_t>(m)] == stamp) {
            ++m;
            continue;
        }
        const float ml = pc.len[m], mw = pc.wid[m];
        float c, r;  // cross size and running size
        const float along = rows ? mw : ml;
        const float across = rows ? ml : mw;
        if (InWindow(along, lo, hi)) {
            c = along;
            r = across;
        } else if (pc.rot[m] && InWindow(across, lo, hi)) {
            c = across;
            r = along;
        } else {
            m = pc.runEnd[m];
            continue;
        }
        bool ok = rules.memberAreaLimit <= 0 || (L * W) / (ml * mw) <= rules.memberAreaLimit;
        ok = ok && (rows ? CheckSizeDifference(c, b) : CheckSizeDifference(a, c));
        ok = ok && (!cutMax || CheckCutLength(R, r));
        if (rows)
            ok = ok && c + k <= W && R + r + k <= L;
        else
            ok = ok && c + k <= L && r + k <= W && R + r + k <= W;
        if (!ok) {
            m = pc.runEnd[m];  // equal parts fail alike while R stays
            continue;
        }
        strip->Take(m, r, c, rows, k, R, T);
        ++m;
    }
    strip->Close(rows, R, T);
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
    if (const auto it = memos.find(key); it != memos.end()) {
        StripMemo& m = it->second;
        bool valid = m.settings == m_nSettingsGen && StripsOutlastTurns(pc, A, m);
        for (size_t t = 0; valid && t < m.touched.size(); ++t) valid = pc.free[m.touched[t]] != 0;
        if (valid) return m.strips;
        // Made again in place, keeping its storage.
        views.stripMemoEntries -= m.Weight();
        return RebuildAreaStrips(rules, pc, fits, A, pass, &m);
    }
    if (views.stripMemoEntries > 8 * static_cast<size_t>(pc.n) + 1024) views.ForgetStrips();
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
    BuildAreaStrips(rules, pc, fits, A, pass, &m.strips, &m.touched);
    views.stripMemoEntries += m.Weight();
    return m.strips;
}

void CNestingEngine::BuildAreaStrips(const StripRules& rules, const PartCache& pc,
                                     const SizeOrder& fits, const CStockItem& A, int pass,
                                     std::vector<Strip>* strips, std::vector<int>* touched) const
{
    if (touched) touched->clear();
    const float L = A.m_fLength, W = A.m_fWidth;
    // A seed must fit the area: where no free part fits there is no strip.
    if (!fits.AnyFits(L, W, m_settings.fWidCut)) {
        strips->clear();
        return;
    }
    // The strips are copied into the storage of the earlier ones.
    size_t count = 0;
    // Parts taken by this area's strips carry the area's stamp.
    const PartViews& views = KeptViews();
    std::vector<unsigned>& taken = views.taken;
    if (++views.stamp == 0) {
        std::fill(taken.begin(), taken.end(), 0);
        views.stamp = 1;
    }
    const unsigned stamp = views.stamp;
    if (touched && views.touchMark.size() < taken.size()) views.touchMark.resize(taken.size(), 0);
    if (touched && stamp == 1) std::fill(views.touchMark.begin(), views.touchMark.end(), 0);
    const std::vector<int>& freeList = pc.freeList;
    // The seeds that fit, by position in the free list, each with the strip
    // it built last. A strip takes the free parts in index order, so it
    // stays the same until one of its own parts is taken: a cycle builds
    // again only the strips the last chosen one took parts from.
    std::vector<SeedSlot>* slots = views.seedSlots;
    size_t used[2] = {0, 0};
    for (size_t pos = 0; pos < freeList.size(); ++pos) {
        const unsigned ways = SeedFits(rules, pc, L, W, pass, freeList[pos]);
        for (int turned = 0; turned < 2; ++turned) {
            if (!(ways >> turned & 1u)) continue;
            std::vector<SeedSlot>& list = slots[turned];
            size_t& n = used[turned];
            if (n == list.size()) list.emplace_back();
            list[n].pos = pos;
            list[n].prev = pos;
            list[n].built = false;
            ++n;
        }
    }
    views.seedCount[0] = used[0];
    views.seedCount[1] = used[1];
    auto stillTrue = [&](const Strip& s) {
        for (const Entry& e : s.entries)
            if (taken[static_cast<size_t>(e.part)] == stamp) return false;
        return true;
    };
    for (;;) {
        const Strip* best = nullptr;
        float bestQ = 0, bestFill = 0;
        for (int turned = 0; turned < 2; ++turned) {
            std::vector<SeedSlot>& list = slots[turned];
            for (size_t t = 0; t < views.seedCount[turned]; ++t) {
                SeedSlot& slot = list[t];
                const int s = freeList[slot.pos];
                if (taken[static_cast<size_t>(s)] == stamp) continue;
                // An equal free neighbour before it (passing over the taken
                // parts) builds the same strip and wins ties.
                size_t& prev = slot.prev;  // taken parts stay taken: go on from the last cycle
                while (prev > 0 && taken[static_cast<size_t>(freeList[prev - 1])] == stamp) --prev;
                if (prev > 0 && pc.Same(freeList[prev - 1], s)) continue;
                Strip& cand = slot.strip;
                if (!slot.built || !stillTrue(cand)) {
                    BuildSeedStrip(rules, pc, taken, stamp, L, W, pass, s, turned != 0, &cand);
                    slot.built = true;
                    if (touched) {
                        for (const Entry& e : cand.entries) {
                            unsigned& mark = views.touchMark[static_cast<size_t>(e.part)];
                            if (mark == stamp) continue;
                            mark = stamp;
                            touched->push_back(e.part);
                        }
                    }
                }
                const float R = pass == 1 ? cand.length : cand.width;
                const float q = R / (pass == 1 ? L : W);
                const float fill = R * cand.thickness / (L * W);
                bool better = q > bestQ;
                if (!better && rules.single && pass == 1 && q == bestQ && best)
                    better = fill > bestFill;
                if (!better) continue;
                best = &cand;
                bestQ = q;
                bestFill = fill;
            }
        }
        if (!best) break;
        if (count == strips->size())
            strips->push_back(*best);
        else
            (*strips)[count] = *best;
        Strip& chosen = (*strips)[count++];
        const float T = chosen.thickness;
        const float minDist = m_settings.fWidCutMin;
        if (pass == 1) {
            if (m_settings.bWidCutMin && m_settings.nNestDirect == 0 && AtSheetEdgeX(A) &&
                T < minDist && minDist <= W)
                chosen.width = minDist;
        } else {
            if (m_settings.bWidCutMin && m_settings.nNestDirect == 1 && AtSheetEdgeY(A) &&
                T < minDist && minDist <= L)
                chosen.length = minDist;
        }
        for (const Entry& e : chosen.entries) taken[static_cast<size_t>(e.part)] = stamp;
    }
    strips->resize(count);
}

void CNestingEngine::JudgeCombination(const std::vector<Strip>& strips, const CStockItem& A,
                                      int pass, int index, Proposal* best) const
{
    const float L = A.m_fLength, W = A.m_fWidth;
    const bool rows = pass == 1;
    std::vector<size_t>& set = KeptViews().combination;
    for (size_t q = 0; q < strips.size(); ++q) {
        set.assign(1, q);
        float S = rows ? strips[q].width : strips[q].length;
        float U = strips[q].length * strips[q].width;
        for (size_t x = 0; x < strips.size(); ++x) {
            if (x == q) continue;
            const float xs = rows ? strips[x].width : strips[x].length;
            if (m_settings.bCutMax && !CheckCutLength(S, xs)) continue;
            if (!(S + xs <= (rows ? W : L))) continue;
            set.push_back(x);
            S += xs;
            U += strips[x].length * strips[x].width;
        }
        const float ratio = U / (L * W);
        if (!(ratio > best->ratio)) continue;
        best->ratio = ratio;
        best->area = index;
        // Copied into the storage of the strips it replaces.
        best->strips.resize(set.size());
        for (size_t i = 0; i < set.size(); ++i) best->strips[i] = strips[set[i]];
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
