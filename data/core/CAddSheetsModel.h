#pragma once
// The records of the "Add Sheets" dialog, free of any window: the list of
// entered sheets with each row tied to its record, the checks of a new
// sheet, single and group changes and deleting rows. The dialog changes
// nothing in the database; its result is m_arRecord.
#include <string>
#include <vector>

#include "CAddStockModel.h"

class CAddSheetsModel : public CAddStockModel<CSheet> {
public:
    enum Field { kLength, kWidth, kThick, kAmount, kNone = -1 };
    struct Range {
        Field field;
        int messageId;
    };

    // m_nMode: 0 add, 1 change.

    // The first entry outside its range, or kNone; `messageId` its message
    // (187 length, 188 width, 189 thickness, 190 quantity). Compared as
    // single-precision values: length and width above 0.001 and at most
    // 12000, thickness 0.001 to 60, quantity above 0.
    static Field CheckData(float length, float width, float thick, int amount, int* messageId = nullptr);

    // Rows in list order; each holds the index of its record.
    int RecordIndex(int row) const { return m_rows[static_cast<size_t>(row)]; }
    // One row per record, in record order (the dialog's opening).
    void ResetRows();
    // nRow == RowCount(): appends a row tied to a new record index; else
    // rewrites the record of row nRow.
    void InsertItem(int nRow, const CSheet& sheet) override;
    // The record of a row, and its index; -1 beyond the last row.
    int GetItem(int row, CSheet* out) const override;

    // Add (no row selected) or change the one selected row; returns the
    // target row.
    int AddOrChange(int selectedRow, const CSheet& sheet);
    // Removes the rows (ascending row numbers) with their records; the
    // remaining rows keep pointing at their own records.
    void Delete(const std::vector<int>& rows) override;

    // Text of a cell (columns Length, Width, Quantity, Thickness, Fiber, Material).
    std::string CellText(int row, int column) const override;
    static std::string CellText(const CSheet& sheet, int column);
};
