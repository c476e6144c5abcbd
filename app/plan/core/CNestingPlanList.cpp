/*
 * Holds the plan list as ready-made texts and works on those texts afterwards. Load fills the rows
 * from the plans, and Sort, PlanOfRow and the renumbering after a deletion read the figures back
 * out of the texts. The list therefore keeps no link to the plans: whoever removes a plan must
 * also call RemoveRowOfDeletedPlan, or the rows would point at the wrong ones.
 */
#include "CNestingPlanList.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "CDataBase.h"
#include "KCaptionMessage.h"
#include "ListSortRules.h"
#include "LengthText.h"
#include "NumberText.h"
#include "RcrStringIds.h"
#include "UnitSettings.h"

namespace {

// The format must take a long, as "%ld" does; a result over 31 characters would be cut.
std::string Whole(long value, const char* format)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Utilisation is a number too: as text "100.00" would come before "9.50".
const std::array<CNestingPlanList::ColumnInfo, CNestingPlanList::kColumns> kColumnTable = {{
    {StrId::HeadNo, true, 6, true},    // No
    {StrId::HeadLength, true, 12, true},   // Length
    {StrId::HeadWidth, true, 12, true},   // Width
    {StrId::HeadQuantity, true, 9, true},    // Quantity
    {StrId::HeadThickness, true, 12, true},   // Thickness
    {StrId::HeadFiber, false, 12, false}, // Fiber
    {StrId::HeadMaterial, false, 12, false}, // Material
    {StrId::HeadPartCount, false, 12, true},    // Q-ty of parts
    {StrId::HeadUtilization, false, 12, true},    // Material utilization
}};
}  // namespace

const std::array<CNestingPlanList::ColumnInfo, CNestingPlanList::kColumns>& CNestingPlanList::Columns()
{
    return kColumnTable;
}

// PlanOfRow parses the first text back into an index, so it must stay a plain number starting at
// 1.
CNestingPlanList::Row CNestingPlanList::FormatRow(int number, const CCart& plan, const KUnitSettings& units)
{
    Row row;
    row.texts[kNo] = Whole(number, "%ld");
    row.texts[kLength] = LengthText(plan.m_fLength, UnitKind::Size, units);
    row.texts[kWidth] = LengthText(plan.m_fWidth, UnitKind::Size, units);
    row.texts[kQuantity] = Whole(plan.m_nAmount, "%5ld");
    row.texts[kThickness] = LengthText(plan.m_fThick, UnitKind::Thick, units);
    row.texts[kFiber] = plan.GetFibreStr();
    row.texts[kMaterial] = plan.GetMaterialStr();
    row.texts[kParts] = Whole(plan.m_nAmDtl, "%5ld");
    row.texts[kUse] = FixedText(plan.m_fUse, 2, 2);
    return row;
}

bool CNestingPlanList::Load(std::vector<CCart>& plans)
{
    m_rows.clear();
    bool repaired = false;
    const KUnitSettings units = UnitSettings(*pDB);
    for (CCart& plan : plans) {
        CMaterial material;
        // The index is replaced before FormatRow runs, so the row already shows the new material.
        if (!pDB->GetData(plan.m_nMaterial, &material)) {
            if (!repaired) KMessageBoxCaption(StrId::MsgInvalidFile, StrId::NestingPlan, MsgIcon::Stop);
            repaired = true;
            plan.m_nMaterial = 0;
        }
        // The rows were cleared and each plan adds one, so this number is the plan's index plus 1.
        m_rows.push_back(FormatRow(RowCount() + 1, plan, units));
    }
    return repaired;
}

// A row numbered "7" gives plan 6.
int CNestingPlanList::PlanOfRow(int row) const
{
    if (row < 0 || row >= RowCount()) return -1;
    return std::atoi(RowAt(row).texts[kNo].c_str()) - 1;
}

int CNestingPlanList::RowOfPlan(int plan) const
{
    for (int row = 0; row < RowCount(); ++row)
        if (PlanOfRow(row) == plan) return row;
    return -1;
}

void CNestingPlanList::Sort(int column)
{
    // Leaving here does not use up a turn of the sort direction.
    if (column < 0 || column >= kColumns) return;
    std::vector<int> order;
    const bool ascending = ListSortRules::TakeDirection(m_bSortAscending);
    if (Columns()[static_cast<size_t>(column)].numeric) {
        std::vector<double> keys;
        // Keys come from the texts shown, so two lengths that look the same after rounding count
        // as equal.
        for (const Row& row : m_rows) keys.push_back(ListSortRules::LeadingNumber(row.texts[column]));
        order = ListSortRules::SortedOrder(keys, ascending);
    } else {
        std::vector<std::string> keys;
        for (const Row& row : m_rows) keys.push_back(ListSortRules::TextKey(row.texts[column]));
        order = ListSortRules::SortedOrder(keys, ascending);
    }
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    // Each entry of order is a row's old position, listed in the new sequence.
    for (int old : order) sorted.push_back(m_rows[static_cast<size_t>(old)]);
    m_rows = std::move(sorted);
}

bool CNestingPlanList::IsOpen(int plan, const std::vector<uint16_t>& openPlans)
{
    return std::find(openPlans.begin(), openPlans.end(), plan) != openPlans.end();
}

// Compares counts only, so openPlans must hold no plan twice; TakeForOpening sees to that for what
// it adds.
bool CNestingPlanList::CanOpenAll(int planCount, const std::vector<uint16_t>& openPlans)
{
    return static_cast<int>(openPlans.size()) < planCount;
}

std::vector<uint16_t> CNestingPlanList::TakeForOpening(std::vector<int> selectedRows,
                                                       std::vector<uint16_t>& openPlans) const
{
    // The rows arrive as a copy, so sorting them leaves the caller's selection as it was.
    std::sort(selectedRows.begin(), selectedRows.end());
    std::vector<uint16_t> opened;
    for (int row : selectedRows) {
        const int plan = PlanOfRow(row);
        // Skips rows out of range (plan -1) and indexes too large for 16 bits. A row selected
        // twice opens once, since its first turn has already put the plan into openPlans.
        if (plan < 0 || plan > 0xFFFF || IsOpen(plan, openPlans)) continue;
        openPlans.push_back(static_cast<uint16_t>(plan));
        opened.push_back(static_cast<uint16_t>(plan));
    }
    return opened;
}

void CNestingPlanList::RemoveRowOfDeletedPlan(int row)
{
    // The number has to be read before the row is erased.
    const int plan = PlanOfRow(row);
    if (plan < 0) return;
    m_rows.erase(m_rows.begin() + row);
    for (Row& r : m_rows) {
        const int number = std::atoi(r.texts[kNo].c_str());
        // With plan index 2 deleted (number 3), rows 4 and 5 become 3 and 4 while 1 and 2 stay,
        // wherever sorting has put them.
        if (number > plan + 1) r.texts[kNo] = std::to_string(number - 1);
    }
}
