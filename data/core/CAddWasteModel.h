#pragma once
// The records of the "Add Rests" dialog, free of any window: the list of
// entered rests with each row tied to its record by the rest number, the
// checks of the number and the sizes, single and group changes and deleting
// rows. The dialog changes nothing in the database; its result is m_arRecord.
#include <string>
#include <vector>

#include "CAddSheetsModel.h"

class CDataBase;

class CAddWasteModel : public CAddStockModel<CSheetWaste> {
public:
    enum Field { kNumber, kLength, kWidth, kThick, kMaterial, kCancelled, kNone = -1 };

    explicit CAddWasteModel(const CDataBase& db) : m_db(db) {}

    // m_nMode: 0 add, 1 change, 2 change of rests produced by a plan.

    static constexpr int kNumberMax = 9999;

    // The first entry outside its range, or kNone; `messageId` its message
    // (194 number 1 to 9999, then 187, 188, 189 for the sizes).
    static Field CheckRanges(int number, float length, float width, float thick, int* messageId = nullptr);

    // May `number` be given to the row being entered? In the add mode no
    // stock rest (reserved ones included) may have it; with several rows
    // selected or in a change mode any number will do; else no row (but the
    // selected ones, with `exceptSelected`) may hold it.
    bool IsNumberFree(int number, const std::vector<int>& selected, bool exceptSelected) const;
    // The checks of Add/Change, with their messages (caption "Rests"). With
    // rows selected: the number of a single selected row, then question 193
    // (Cancel gives kCancelled: the dialog clears the selection), then the
    // sizes that will be taken. Without: the number, then every range. Then
    // the material: a name typed that is not in the catalogue is refused
    // (message 53010), except for rests of a plan, which keep theirs.
    Field CheckData(const CSheetWaste& rest, const std::vector<int>& selected) const;

    int RowNumber(int row) const { return m_rows[static_cast<size_t>(row)]; }
    // One row per record, in record order (the dialog's opening).
    void ResetRows();
    // nRow == RowCount(): appends a row and a record; else rewrites the
    // record of row nRow.
    void InsertItem(int nRow, const CSheetWaste& rest) override;
    // The record of a row (the first with the row's number) and its index;
    // -1 beyond the last row.
    int GetItem(int row, CSheetWaste* out) const override;

    // Add (no row selected) or change the one selected row: the row's record
    // takes the sizes, fibre and material and keeps its number, order names
    // and plan. Returns the target row.
    int AddOrChange(int selectedRow, const CSheetWaste& rest);
    // Group change of the rows: the flagged properties of `rest`; in mode 2
    // length and width only. The quantity is never applied.
    void GroupChange(const std::vector<int>& rows, const CSheetWaste& rest, CSheetChangeFlags flags);
    // The first number at or above `from` that IsNumberFree allows with no
    // row selected.
    int NextFreeNumber(int from) const;
    // Removes the rows with their records.
    void Delete(const std::vector<int>& rows) override;

    // Columns No, Length, Width, Thickness, Fiber, Material.
    std::string CellText(int row, int column) const override;

    // A rest entered by hand: quantity 1, no order names, no plan.
    static CSheetWaste NewRest(int number, float length, float width, float thick, int fibre, int material);

private:
    int RecordOf(int number) const;
    Field CheckMaterial(const CSheetWaste& rest) const;

    const CDataBase& m_db;  // m_rows holds the rest number of each row
};
