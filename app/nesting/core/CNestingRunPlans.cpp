// The plans of a nesting run: built from the engine's parts after each
// group, merged when identical, written at the end with the order and stock.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <system_error>

#include "CNestingRun.h"
#include "korvbzf.h"
#include "RcrStringIds.h"

void CNestingRun::BuildPlans()
{
    std::vector<COrder>& lines = *m_order.lines;
    std::vector<CCart>& plans = *m_order.plans;
    // Plans are large records: each is built where it stays, and the list
    // grows by doubling, not once per group.
    const size_t needed = plans.size() + static_cast<size_t>(std::max(m_engine.m_nPlans, 0));
    if (plans.capacity() < needed) plans.reserve(std::max(needed, 2 * plans.capacity()));
    for (int q = 1; q <= m_engine.m_nPlans; ++q) {
        plans.emplace_back();
        CCart& plan = plans.back();
        int count = 0;
        const CDtl* first = nullptr;
        bool warned = false;
        for (int index : m_engine.PartsOfPlan(q)) {
            const CDtl& part = m_engine.m_parts[static_cast<size_t>(index)];
            if (count >= kMaxPlanParts) {
                // The plan cannot hold the part: it goes back to its line.
                if (!warned) Ask(StrId::MsgTooManyParts, MsgIcon::Stop, MsgButtons::Ok, false);
                warned = true;
                ++lines[static_cast<size_t>(part.m_nId)].m_nAmRemain;
                --m_nPartsPlaced;
                continue;
            }
            if (!first) first = &part;
            CDtl& d = plan.m_dtl[static_cast<size_t>(count++)];
            d.m_nId = part.m_nId;
            d.m_fLength = part.m_fLength;
            d.m_fWidth = part.m_fWidth;
            d.m_fX = part.m_fX;
            d.m_fY = part.m_fY;
        }
        if (!first) {
            plans.pop_back();
            continue;
        }
        FillPlanStock(plan, *first);
        plan.m_nAmount = 1;
        plan.m_nAmDtl = count;
        plan.m_bWaste = first->m_bWaste;
        plan.m_fCutLength = 0;
        float partsArea = 0, used = 0;
        plan.CalcSquareDtl(m_block, partsArea, used);  // the group material's values
        const float sheetArea = ConvertUnit(plan.m_fLength * plan.m_fWidth, m_block.m_nUnits, m_block.m_nUnits,
                                            m_block.m_nUnitSize, m_block.m_nUnitSquare, kKindArea);
        plan.m_fUse = sheetArea > 0 ? 100.0f * used / sheetArea : 0.0f;
        ++m_order.info->m_nAmCart;
        ++m_nPlansCreated;
    }
}

void CNestingRun::FillPlanStock(CCart& plan, const CDtl& first) const
{
    plan.m_nStock = first.m_nStock;
    const size_t i = static_cast<size_t>(first.m_nStock);
    const CSheet* stock = nullptr;
    if (first.m_nStock < 0)
        stock = nullptr;
    else if (first.m_bWaste != 0)
        stock = i < m_rests.size() ? &m_rests[i] : nullptr;
    else
        stock = i < m_sheets.size() ? &m_sheets[i] : nullptr;
    if (!stock) return;
    plan.m_fLength = stock->m_fLength;
    plan.m_fWidth = stock->m_fWidth;
    plan.m_fThick = stock->m_fThick;
    plan.m_nFibre = stock->m_nFibre;
    plan.m_nMaterial = stock->m_nMaterial;
}

std::string CNestingRun::FinalQuestionText(const std::vector<COrder>& lines)
{
    std::string list;
    for (const COrder& line : lines) {
        if (line.m_nAmRemain < 1) continue;
        if (!list.empty()) list += ", ";
        list += line.m_szNumber;
        if (!line.IsLoose()) list += " - " + line.m_szManufactured;
    }
    const std::string question = LoadStr(StrId::MsgViewPlans);
    return list.empty() ? question : LoadStr(StrId::MsgNotNested) + list + ".\n" + question;
}

void CNestingRun::AskFinal()
{
    const std::string text = FinalQuestionText(*m_order.lines);
    m_bShowPlans = Ask(StrId::MsgViewPlans, MsgIcon::Information, MsgButtons::YesNo, true, text) == IDYES;
}

bool CNestingRun::IdenticalPlans(const CCart& a, const CCart& b)
{
    // A plan on a rest and one on a sheet of the same index are different
    // stock, whatever else they share.
    if (a.m_nStock != b.m_nStock || a.m_bWaste != b.m_bWaste || a.m_fUse != b.m_fUse ||
        a.m_nAmDtl != b.m_nAmDtl)
        return false;
    const int n = std::min(a.m_nAmDtl, kMaxPlanParts);
    for (int k = 0; k < n; ++k)
        if (a.m_dtl[static_cast<size_t>(k)].m_nId != b.m_dtl[static_cast<size_t>(k)].m_nId) return false;
    return true;
}

int CNestingRun::MergePlans(std::vector<CCart>& plans,
                            const std::function<void(int removed, int kept)>& onRemoved)
{
    if (plans.empty()) return 0;
    // In place: a plan moves down only when an earlier one was removed.
    size_t kept = 0;
    int removed = 0;
    for (size_t i = 1; i < plans.size(); ++i) {
        CCart& last = plans[kept];
        if (IdenticalPlans(last, plans[i])) {
            last.m_nAmount += std::max(plans[i].m_nAmount, 1);
            if (onRemoved) onRemoved(static_cast<int>(kept + 1), static_cast<int>(kept));
            ++removed;
        } else if (++kept != i) {
            plans[kept] = plans[i];
        }
    }
    plans.resize(kept + 1);
    return removed;
}

void CNestingRun::MoveRestsOfMergedPlan(std::vector<CSheetWaste>& rests, const std::string& order, int removed,
                                        int kept)
{
    for (CSheetWaste& w : rests)
        if (w.m_szOrder == order && w.m_nCart == removed) w.m_nCart = kept;
    for (CSheetWaste& w : rests)
        if (w.m_szOrder == order && w.m_nCart > removed) --w.m_nCart;
}

namespace {
// The entry booked: the one at its old index when that is still the same
// stock, else the first one of the same identity that `usable` accepts,
// else the first of the same identity; -1 when it is gone.
template <class T, class Same, class Usable>
int FindBooked(const std::vector<T>& list, int index, Same same, Usable usable)
{
    if (index >= 0 && static_cast<size_t>(index) < list.size() && same(list[static_cast<size_t>(index)]))
        return index;
    int first = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!same(list[i])) continue;
        if (usable(list[i])) return static_cast<int>(i);
        if (first < 0) first = static_cast<int>(i);
    }
    return first;
}
}  // namespace

void CNestingRun::BookSheets(std::vector<CSheet>& sheets, const std::vector<std::pair<int, CSheet>>& taken)
{
    for (const auto& booked : taken) {
        // A plain copy, not the binding of a pair: older compilers cannot
        // capture a structured binding in a lambda.
        const CSheet entry = booked.second;
        const int i = FindBooked(
            sheets, booked.first, [&entry](const CSheet& s) { return s == entry; },
            [](const CSheet& s) { return s.m_nAmount > 0; });
        if (i >= 0) --sheets[static_cast<size_t>(i)].m_nAmount;
    }
}

void CNestingRun::BookRests(std::vector<CSheetWaste>& rests,
                            const std::vector<std::pair<int, CSheetWaste>>& reserved, const std::string& order)
{
    for (const auto& booked : reserved) {
        const CSheetWaste entry = booked.second;
        const int i = FindBooked(
            rests, booked.first,
            [&entry](const CSheetWaste& w) {
                return w.m_nNumber == entry.m_nNumber && static_cast<const CSheet&>(w) == entry;
            },
            [](const CSheetWaste& w) { return w.m_szOrderUse.empty(); });
        if (i >= 0) rests[static_cast<size_t>(i)].m_szOrderUse = order;
    }
}

void CNestingRun::WriteAll(bool writeParam)
{
    std::vector<CCart>& plans = *m_order.plans;
    const std::string order = m_strOrderName;
    int removed = 0;
    const auto mergeStart = std::chrono::steady_clock::now();
    const double mergeCpu = ThreadClock();
    if (m_block.m_bAmountCart && !plans.empty()) {
        // Rests a removed plan of an earlier run produced belong to the plan
        // it merged into (one copy per sheet cut); later plans move down one.
        removed = MergePlans(plans, [this, &order](int removedPlan, int keptPlan) {
            m_mergedPlans.emplace_back(removedPlan, keptPlan);
            MoveRestsOfMergedPlan(m_rests, order, removedPlan, keptPlan);
        });
        m_order.info->m_nAmCart = static_cast<int32_t>(plans.size());
    }
    m_fPlansMs += ThreadClock() - mergeCpu;
    m_fMergeWallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mergeStart).count();
    m_writes = {};
    // The plan file, the largest, is written on a thread of its own while
    // the parameters, the order and the stock are written here: flushes
    // that wait for the disk together cost it about one commit, not one
    // each. That thread touches only the plans and the database's paths.
    std::string planFailure;
    auto writePlans = [this, &plans, &planFailure] {
        const CDataBase::CQuietWrites quiet;
        const int result = m_db.WriteCart(plans);
        if (result != 1) planFailure = DbFailureText(DbLastFailure());
        return result;
    };
    std::future<int> planWrite;
    try {
        planWrite = std::async(std::launch::async, writePlans);
    } catch (const std::system_error&) {
        // No thread to be had: the plans are written here, after the rest.
    }
    // The parameter file tells its own failure: it is not a result of the run.
    if (writeParam) m_db.WriteParam();
    // Each failed write is noted here and told once, after all of them.
    {
        const CDataBase::CQuietWrites quiet;
        auto noteFailure = [this](int result) {
            if (result != 1) m_writes.failures.push_back(DbFailureText(DbLastFailure()));
            return result;
        };
        if (m_order.writeOrder) m_writes.order = noteFailure(m_order.writeOrder() ? 1 : 0);
        // Routes live in memory only; once plans moved, the old ones no
        // longer line up and are computed again when needed.
        if (removed > 0) m_order.routes->clear();
        m_db.CreateFileMar(*m_order.routes, static_cast<int>(plans.size()));
        // The stock is booked on the files as they are now, each under its
        // lock: another workstation's changes since this run read them stay.
        // A stock file the run did not change is not written again.
        if (!m_takenSheets.empty())
            m_writes.sheets = noteFailure(
                m_db.UpdateSheet([this](std::vector<CSheet>& sheets) { BookSheets(sheets, m_takenSheets); }));
        if (!m_reservedRests.empty() || !m_mergedPlans.empty())
            m_writes.rests = noteFailure(m_db.UpdateWaste([this, &order](std::vector<CSheetWaste>& rests) {
                BookRests(rests, m_reservedRests, order);
                for (const auto& [removedPlan, keptPlan] : m_mergedPlans)
                    MoveRestsOfMergedPlan(rests, order, removedPlan, keptPlan);
            }));
    }
    m_writes.plans = planWrite.valid() ? planWrite.get() : writePlans();
    // Told in the order the files are written in one at a time: the order,
    // the plans, the stock.
    if (m_writes.plans != 1)
        m_writes.failures.insert(m_writes.failures.begin() + (m_writes.order == 0 ? 1 : 0), planFailure);
    m_bWritten = true;
}

void CNestingRun::ReportFailedWrites()
{
    std::string files;
    for (const std::string& f : m_writes.failures)
        if (files.find(f) == std::string::npos) files += f;
    Ask(StrId::MsgResultsNotStored, MsgIcon::Stop, MsgButtons::Ok, true, LoadStr(StrId::MsgResultsNotStored) + files);
}

std::string CNestingRun::DurationText(long long seconds)
{
    if (seconds < 0) seconds = 0;
    auto part = [](long long value, int unitId) {
        char number[32];
        std::snprintf(number, sizeof number, " %2lld ", value);
        return number + LoadStr(unitId);
    };
    std::string text = LoadStr(StrId::NestingDuration);
    if (seconds >= 3600) text += part((seconds / 3600) % 24, StrId::WordHour);
    if (seconds >= 60) text += part((seconds / 60) % 60, StrId::WordMinute);
    return text + part(seconds % 60, StrId::WordSecond);
}
