#pragma once
// The rows of the nesting-plan list dialogs without a window: one row per
// plan of the current order with its texts, the columns, the sorting, and
// the choice of plans to open. A row's first text is its plan's number (the
// plan index + 1); every operation finds a row's plan by that text, so the
// rows may be sorted in any order without losing their plans.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "LengthText.h"
#include "Records.h"

class CNestingPlanList {
public:
    static constexpr int kColumns = 9;
    enum Column { kNo, kLength, kWidth, kQuantity, kThickness, kFiber, kMaterial, kParts, kUse };

    struct ColumnInfo {
        int titleId;   // string id of the header
        bool right;    // right-aligned (else left)
        int percent;   // share of the usable list width
        bool numeric;  // sorted by number (else by text)
    };
    static const std::array<ColumnInfo, kColumns>& Columns();

    struct Row {
        std::array<std::string, kColumns> texts;
    };

    // Builds the rows from the plans, in order. A plan whose material index
    // lies outside the material catalogue gets material 0 in `plans`, and the
    // warning that the file is invalid is shown once; true when that happened.
    bool Load(std::vector<CCart>& plans);

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const Row& RowAt(int row) const { return m_rows[static_cast<size_t>(row)]; }
    // The plan index a row shows (the number of its first column - 1); -1
    // for a row out of range.
    int PlanOfRow(int row) const;
    // The row that shows a plan; -1 when none does.
    int RowOfPlan(int plan) const;

    // Sorts by one column (by number or by text, as the column says); the
    // direction alternates with every sort, whatever the column, descending
    // first, as in every sortable list. Equal keys keep their order.
    void Sort(int column);

    // The texts of one plan's row; `number` is the value of the first column.
    static Row FormatRow(int number, const CCart& plan, const KUnitSettings& units);

    // ---- Opening plans ----
    static bool IsOpen(int plan, const std::vector<uint16_t>& openPlans);
    // "Open All" is offered while fewer plans are open than the order has.
    static bool CanOpenAll(int planCount, const std::vector<uint16_t>& openPlans);
    // The plans of the selected rows (row indexes, taken in list order) that
    // are not open yet: each is added to `openPlans`; the added ones are
    // returned in that order.
    std::vector<uint16_t> TakeForOpening(std::vector<int> selectedRows, std::vector<uint16_t>& openPlans) const;

    // ---- Deleting plans ----
    // Removes a row after its plan was deleted: every row numbered above that
    // plan's number shows its number less one, as the plans moved down.
    void RemoveRowOfDeletedPlan(int row);

private:
    std::vector<Row> m_rows;
    bool m_bSortAscending = false;  // direction of the next sort
};
