#pragma once
// The "Sheets" dialog, free of any window: the materials on the left, the
// stock sheets of the chosen material that pass the stock filter on the
// right, and the operations on them. It edits the sheet stock of the
// database object in memory only; the caller writes or re-reads the file.
//
// Every row holds its "No" (the row count plus 1 when it was appended, never
// renumbered) and its index data: the index of its copy in m_arShown. Rows
// are found through the index data, never through the row number.
#include <string>
#include <vector>

#include "CStockFilter.h"
#include "Records.h"

class CDataBase;

class CSheetsModel {
public:
    struct Row {
        int no = 0;
        int index = 0;
    };

    explicit CSheetsModel(CDataBase& db) : m_db(db) {}

    CStockFilter m_filter;
    std::vector<CSheet> m_arBuffer;  // cut/copy buffer
    std::vector<CSheet> m_arShown;   // copies of the shown sheets

    // Opening: sort direction, buffer and copies reset, filter defaults,
    // materials filled, "-all -" chosen and the sheets listed.
    void Init();

    // ---- Materials (row 0 "-all -", then the non-blank materials) ----
    void FillMaterialList();
    const std::vector<std::string>& Materials() const { return m_materials; }
    int MaterialRow() const { return m_nMaterialRow; }
    std::string SelectedMaterialText() const;
    // Chooses a material row and lists its sheets again.
    void SelectMaterialRow(int row);
    // Row whose text equals `text` exactly; -1 when none.
    int FindMaterialRow(const std::string& text) const;
    // Header click on the material list: by text, the direction alternating;
    // the chosen material stays chosen.
    void SortMaterials();

    // ---- Sheets ----
    // Lists every stock sheet of the chosen material that passes the filter,
    // in stock order, numbered 1, 2, ... A sheet whose material has no
    // catalogue entry is given material 0 in memory, with message 50044 once.
    void FillList();
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const Row& RowAt(int row) const { return m_rows[static_cast<size_t>(row)]; }
    std::string CellText(int row, int column) const;
    // nRow == RowCount(): appends a row; else rewrites row nRow in place
    // (its "No" and index data kept).
    void InsertItem(int nRow, const CSheet& sheet);
    // The shown copy of a row and the index of the equal stock sheet (-1 none).
    int GetSheet(int row, CSheet* out) const;

    // Add: the records of the add dialog are merged into the stock and
    // appended as rows under "-all -". Returns the new rows.
    std::vector<int> AddRecords(const std::vector<CSheet>& records);
    // Change: the k-th selected row's sheet is replaced by the k-th record.
    // Returns the rows to select again.
    std::vector<int> Change(const std::vector<int>& rows, const std::vector<CSheet>& records);
    // Asks message 50033; true on OK.
    static bool ConfirmDelete();
    // Removes the rows and the sheets they show from the stock.
    void Delete(const std::vector<int>& rows);
    void Copy(const std::vector<int>& rows);
    void Cut(const std::vector<int>& rows);
    // Adds the buffer to the stock under the chosen material (its own under
    // "-all -"); the buffer stays filled. Returns the new rows.
    std::vector<int> Paste();

    // Header click: columns 0-4 by whole-number value, 5 and 6 by text.
    void Sort(int column);

private:
    // Takes a row out; the stock loses the sheets the row shows. Returns
    // the row's sheet.
    CSheet RemoveRow(int row);
    // Change of one row: the sheets the row shows become `sheet`.
    void ReplaceInStock(int row, int stock, const CSheet& sheet);
    void SortNumeric(int column);
    void SortByMaterial(int column);

    CDataBase& m_db;
    std::vector<std::string> m_materials;
    int m_nMaterialRow = -1;
    std::vector<Row> m_rows;
    bool m_bSortDescending = false;    // next text sort of the sheet list
    bool m_bNumericAscending = true;   // next numeric sort of the sheet list
    bool m_bMaterialAscending = true;  // next sort of the material list
};
