/*
 * Nests one group of parts onto stock by repeating a cycle: ask the engine for a proposal, book
 * its parts and stock with the caller, then have the engine place it and merge its free areas.
 * LoadGroup fills the engine beforehand, and OfferSheets and OfferRests turn stock entries into
 * the areas Run takes. Run goes through the rests first if the settings say so, then the sheets.
 * Book keeps the remaining count and area, which decide when fast nesting ends and how many sheets
 * the second phase may use.
 */
#include "CNestGroupRunner.h"

#include <climits>
#include <cmath>
#include <ctime>

namespace {
constexpr int kFastAdviceParts = 200;   // fast nesting pays off above this many parts
constexpr long long kFastRestsWork = 500;  // parts x areas above which rests use NestFast
constexpr int kFastDropParts = 200;     // fast nesting ends once fewer parts remain
constexpr float kBudgetMargin = 1.1f;

// Processor time of the calling thread in milliseconds: on a busy machine
// it leaves out the time the thread waited for a core.
double ThreadMilliseconds()
{
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Stores the thread's processor milliseconds from its construction to its end.
class ElapsedInto {
public:
    explicit ElapsedInto(double* ms) : m_ms(ms), m_start(ThreadMilliseconds()) {}
    // Runs on every way out of the enclosing scope, early returns included, and overwrites the
    // target instead of adding to it.
    ~ElapsedInto() { *m_ms = ThreadMilliseconds() - m_start; }
    ElapsedInto(const ElapsedInto&) = delete;
    ElapsedInto& operator=(const ElapsedInto&) = delete;

private:
    double* m_ms;
    double m_start;
};

// Shrinks the plate by its four edge offsets and moves its origin to match: 1000 x 500 with 10 all
// round becomes 980 x 480 at (10, 10). A rest of 0 marks a sheet, which is how Run tells the two
// apart when booking.
CStockItem OfferedItem(float length, float width, float top, float bottom, float left,
                       float right, int index, int rest)
{
    return CStockItem(length - left - right, width - top - bottom, left, bottom, index, -1, rest,
                      0, 0);
}
}  // namespace

CNestGroupRunner::CNestGroupRunner(CNestingEngine& engine, CNestBooking& booking)
    : m_engine(engine), m_booking(booking)
{
}

// Leader fibre 3 takes only stock of fibre 1, and all other leaders take only stock that is not 1:
// stock of fibre 2 suits leader 0 but not leader 3.
bool CNestGroupRunner::FibreMatches(int leaderFibre, int stockFibre)
{
    return leaderFibre == 3 ? stockFibre == 1 : stockFibre != 1;
}

std::vector<CStockItem> CNestGroupRunner::OfferSheets(const std::vector<CSheet>& sheets,
                                                      const CNestGroupKey& key,
                                                      const CNestSettings& s, float* lastArea)
{
    std::vector<CStockItem> out;
    const float k = s.fWidCut;
    const float top = NestEdgeOffset(s.fDistBorderTop, k);
    const float bottom = NestEdgeOffset(s.fDistBorderBottom, k);
    const float left = NestEdgeOffset(s.fDistBorderLeft, k);
    const float right = NestEdgeOffset(s.fDistBorderRight, k);
    float J = 0;
    for (size_t i = 0; i < sheets.size(); ++i) {
        const CSheet& sh = sheets[i];
        if (sh.m_nAmount < 1 || sh.m_fThick != key.fThick || sh.m_nMaterial != key.nMaterial ||
            !FibreMatches(key.nFibre, sh.m_nFibre))
            continue;
        const CStockItem item = OfferedItem(sh.m_fLength, sh.m_fWidth, top, bottom, left, right,
                                            static_cast<int>(i), 0);
        // An amount of 3 gives three equal items that share catalogue index i, one for each piece
        // in stock.
        out.insert(out.end(), static_cast<size_t>(sh.m_nAmount), item);
        // Overwritten, not summed: ends as the untrimmed area of the last matching entry, or 0
        // when none matched.
        J = sh.m_fLength * sh.m_fWidth;
    }
    if (lastArea) *lastArea = J;
    return out;
}

std::vector<CStockItem> CNestGroupRunner::OfferRests(const std::vector<CSheetWaste>& rests,
                                                     const CNestGroupKey& key,
                                                     const CNestSettings& s,
                                                     const std::string& orderName)
{
    std::vector<CStockItem> out;
    const float k = s.fWidCut;
    // Without bCutEdgeWaste the border distance counts as 0, but the cut width still enters the
    // offset.
    auto trim = [&](float t) { return NestEdgeOffset(s.bCutEdgeWaste ? t : 0.0f, k); };
    const float top = trim(s.fDistBorderTop), bottom = trim(s.fDistBorderBottom);
    const float left = trim(s.fDistBorderLeft), right = trim(s.fDistBorderRight);
    for (size_t i = 0; i < rests.size(); ++i) {
        const CSheetWaste& r = rests[i];
        // A blanked entry (number 0) is no rest: offered, it would count as a sheet.
        if (r.m_nNumber <= 0 || !r.m_szOrderUse.empty()) continue;
        // Leaves out rests whose m_szOrder is this order; an empty name turns the test off.
        if (!orderName.empty() && r.m_szOrder == orderName) continue;
        if (r.m_fThick != key.fThick || r.m_nMaterial != key.nMaterial ||
            !FibreMatches(key.nFibre, r.m_nFibre))
            continue;
        out.push_back(OfferedItem(r.m_fLength, r.m_fWidth, top, bottom, left, right,
                                  static_cast<int>(i), r.m_nNumber));
    }
    return out;
}

// The returned area counts every piece, so a line of 200 x 100 with amount 3 adds 60000.
float CNestGroupRunner::LoadGroup(CNestingEngine& engine,
                                  const std::vector<std::pair<int, COrder>>& lines)
{
    engine.Reset();
    float area = 0;
    for (const auto& [index, line] : lines) {
        engine.AddOrderLine(index, line);
        area += line.m_fLength * line.m_fWidth * static_cast<float>(line.m_nAmount);
    }
    return area;
}

// Group area over sheet area with a tenth to spare, cut to a whole number plus one: a group of 10
// on sheets of 4 gives 2.75, hence 3. With no usable sheet area the result is INT_MIN + 1.
int CNestGroupRunner::SheetBudget(float groupArea, float lastSheetArea)
{
    const float q = kBudgetMargin * groupArea / lastSheetArea;
    if (!(lastSheetArea > 0) || !std::isfinite(q)) return INT_MIN + 1;
    // Limited before the cast, because converting a float outside the range of int is undefined.
    if (q >= static_cast<float>(INT_MAX - 1)) return INT_MAX;
    if (q <= static_cast<float>(INT_MIN + 1)) return INT_MIN + 1;
    return static_cast<int>(q) + 1;
}

// Asks only when the option disagrees with the group size, as with 201 parts while it is off or
// 200 while it is on. A refusal leaves m_settings as it was.
void CNestGroupRunner::AdviseFast()
{
    const int p = m_engine.m_nParts;
    if (p > kFastAdviceParts && !m_settings.bNestQuick) {
        if (m_booking.AdviseFastNesting(true)) m_settings.bNestQuick = true;
    } else if (p <= kFastAdviceParts && m_settings.bNestQuick) {
        if (m_booking.AdviseFastNesting(false)) m_settings.bNestQuick = false;
    }
}

void CNestGroupRunner::Book()
{
    m_bPlaced = true;
    for (const CNestLayout& l : m_engine.m_layouts) {
        for (int t = 0; t < l.m_nParts; ++t) {
            // Two different ids: the one in the layout is an index into the engine's parts, the
            // one in the part found there is the order line to book.
            const CDtl& p = m_engine.m_parts[static_cast<size_t>(l.m_parts[static_cast<size_t>(t)].m_nId)];
            m_booking.BookPart(p.m_nId);
            --m_nRemaining;
            // Parts that went onto rests need no sheet, so the sheet budget worked out afterwards
            // covers only the area still left.
            if (m_bRestsPhase) m_fGroupArea -= p.m_fLength * p.m_fWidth;
        }
    }
    // Only the working flag drops, not the option in m_settings: of 300 parts, the strategies of
    // Propose take over once 199 remain, and stay in use until the next Run.
    if (m_bFast && m_nRemaining < kFastDropParts) m_bFast = false;
}

// Returns 0 when nothing fits or a stop discards the find; otherwise the layouts wait in the
// engine and area names the stock they go on. The strategies are tried in a fixed order and the
// first to find something wins, so reordering them changes the plans.
int CNestGroupRunner::Propose(bool sheetsPhase, int* area, bool* stop)
{
    CNestingEngine& e = m_engine;
    *stop = false;
    if (!sheetsPhase) {
        int n = e.NestStripsFillTarget(area);
        if (n == 0) n = e.NestStripsRatio(area);
        if (n == 0) n = e.NestStripsUnlimited(area);
        return n;
    }
    if (m_bFast) return e.NestFast(area);
    int n = e.NestLongPart(area);
    if (m_booking.StopRequested()) {
        *stop = true;  // a long part found while stopping is not committed
        return 0;
    }
    if (n > 0) return n;
    int (CNestingEngine::*const order[])(int*) = {
        &CNestingEngine::NestStripsFillTarget, &CNestingEngine::NestSpanningPart,
        &CNestingEngine::NestStripsFullOpenPlans, &CNestingEngine::NestStripsFull,
        &CNestingEngine::NestStripsOpenPlans, &CNestingEngine::NestStripsRatio,
        &CNestingEngine::NestStripsUnlimited};
    for (auto strategy : order) {
        n = (e.*strategy)(area);
        // Unlike the long part above, a layout found here as the stop arrives is still returned,
        // and Run commits it before leaving.
        if (n > 0 || m_booking.StopRequested()) break;
    }
    return n;
}

bool CNestGroupRunner::Run(const CNestSettings& settings, const std::vector<CStockItem>& rests,
                           const std::vector<CStockItem>& sheets, float groupArea,
                           float lastSheetArea)
{
    CNestingEngine& e = m_engine;
    m_settings = settings;
    m_fGroupArea = groupArea;
    m_bPlaced = false;
    // Comes before SetSettings so that the engine works with the user's answer, and before the
    // clock so that asking is not timed.
    AdviseFast();
    const ElapsedInto clock(&m_fEngineMs);
    e.SetSettings(m_settings);
    e.CalcMinPartSize();
    m_nRemaining = static_cast<int>(e.m_parts.size());
    m_bFast = m_settings.bNestQuick;

    // Rests first.
    e.SetAreas(rests);
    // Taken once for the whole phase: 100 parts on 5 areas make 500 and stay with the strip
    // strategies, 6 areas make 600 and allow NestFast.
    const long long work = static_cast<long long>(m_nRemaining) * static_cast<long long>(e.m_areas.size());
    m_bRestsPhase = true;
    // The condition does not change inside the loop, so it only decides whether the phase runs at
    // all; the breaks end it.
    while (m_settings.bWasteNest && m_settings.bWasteNestPrior) {
        e.m_nSheetBudget = e.m_nSheetsOpened + 1;
        int area = -1;
        bool stop = false;
        const int n = (m_bFast && work > kFastRestsWork) ? e.NestFast(&area)
                                                         : Propose(false, &area, &stop);
        if (n == 0) break;
        Book();
        const CStockItem& a = e.m_areas[static_cast<size_t>(area)];
        // Plan -1 means fresh stock, so a rest already on a plan is not reserved again.
        if (a.m_nPlan == -1) m_booking.ReserveRest(a.m_nIndex);
        e.PlaceStrips(area);
        e.CalcMinPartSize();
        e.MergeFreeAreas();
        if (!m_settings.bThroughCut) e.MergeUnusableAreas();
        if (m_booking.StopRequested()) break;
    }
    m_bRestsPhase = false;
    if (m_booking.StopRequested()) return m_bPlaced;

    // Sheets, followed by the rests when they do not come first.
    e.m_nSheetBudget = SheetBudget(m_fGroupArea, lastSheetArea);
    std::vector<CStockItem> areas = sheets;
    if (m_settings.bWasteNest && !m_settings.bWasteNestPrior)
        areas.insert(areas.end(), rests.begin(), rests.end());
    e.SetAreas(std::move(areas));
    for (;;) {
        int area = -1;
        bool stop = false;
        const int n = Propose(true, &area, &stop);
        if (n == 0) break;
        Book();
        const CStockItem a = e.m_areas[static_cast<size_t>(area)];
        int index = area;
        // TakeSheet gets index as GetAreaPlan leaves it, while a rest is reserved by the index it
        // was offered with.
        if (e.GetAreaPlan(&index) == -1) {
            if (a.m_nRest == 0)
                m_booking.TakeSheet(index);
            else
                m_booking.ReserveRest(a.m_nIndex);
        }
        if (m_settings.nNestDirect == 0 && a.m_nCommit == 0)
            e.PlaceStripsEx(area);
        else
            e.PlaceStrips(area);
        if (m_settings.nNestDirect != 1) {
            e.CalcMinPartSize();
            e.MergeFreeAreas();
            if (!m_settings.bThroughCut) e.MergeUnusableAreas();
        }
        // Polled only after placing, so parts and stock already booked are also on a plan when the
        // group ends early.
        if (m_booking.StopRequested()) break;
    }
    return m_bPlaced;
}
