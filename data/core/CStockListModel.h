#pragma once
// What the "Sheets" and "Rests" dialogs share, free of any window: the
// materials on the left ("-all -" first, then the non-blank materials), the
// stock items of the chosen material that pass the stock filter on the
// right, and the operations that work alike on both lists. Each dialog edits
// its stock array of the database object in memory only; the caller writes
// or re-reads the file.
//
// Every row holds its "No" (the row count plus 1 when it was appended, never
// renumbered) and its index data: the index of its copy in m_arShown. Rows
// are found through the index data, never through the row number.
#include <string>
#include <vector>

#include "CStockFilter.h"
#include "Records.h"

class CDataBase;

class CStockList {
public:
    struct Row {
        int no = 0;
        int index = 0;
    };

    CStockList(CDataBase& db, int captionId) : m_db(db), m_nCaption(captionId) {}
    virtual ~CStockList() = default;
    CStockList(const CStockList&) = delete;
    CStockList& operator=(const CStockList&) = delete;

    CStockFilter m_filter;

    // Opening: sort directions, buffer and copies reset, filter defaults,
    // materials filled, "-all -" chosen and the stock listed.
    void Init();

    // ---- Materials ----
    void FillMaterialList();
    const std::vector<std::string>& Materials() const { return m_materials; }
    int MaterialRow() const { return m_nMaterialRow; }
    std::string SelectedMaterialText() const;
    // Chooses a material row and lists its stock again.
    void SelectMaterialRow(int row);
    // Row whose text equals `text` exactly; -1 when none.
    int FindMaterialRow(const std::string& text) const;
    // Fills the material list again and chooses the same material (by text).
    void RelistKeepingMaterial();
    // Header click on the material list: by text, the direction alternating;
    // the chosen material stays chosen.
    void SortMaterials();

    // ---- Stock rows ----
    // Lists every stock item of the chosen material that passes the filter,
    // in stock order. An item whose material has no catalogue entry is given
    // material 0 in memory, with message 50044 once.
    virtual void FillList() = 0;
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const Row& RowAt(int row) const { return m_rows[static_cast<size_t>(row)]; }
    virtual int ColumnCount() const = 0;
    virtual std::string CellText(int row, int column) const = 0;
    virtual bool BufferEmpty() const = 0;

    // Asks the dialog's delete question; true on OK.
    virtual bool ConfirmDelete() const = 0;
    // Removes the rows and what they show from the stock.
    virtual void Delete(const std::vector<int>& rows) = 0;
    virtual void Copy(const std::vector<int>& rows) = 0;
    virtual void Cut(const std::vector<int>& rows) = 0;
    // Adds the buffer to the stock; returns the new rows.
    virtual std::vector<int> Paste() = 0;
    // Header click on the stock list.
    virtual void Sort(int column) = 0;

    // Row numbers in ascending order, each once.
    static std::vector<int> Ascending(std::vector<int> rows);

protected:
    // Rows move, keeping their "No", index data and shown copies.
    void SortNumeric(int column);
    virtual void ClearRecords() = 0;

    CDataBase& m_db;
    const int m_nCaption;
    bool m_bSortedMaterials = false;   // the material list keeps itself sorted by text
    std::vector<std::string> m_materials;
    int m_nMaterialRow = -1;
    std::vector<Row> m_rows;
    bool m_bSortDescending = false;    // next text sort of the stock list
    bool m_bNumericAscending = true;   // next numeric sort of the stock list
    bool m_bMaterialAscending = true;  // next sort of the material list
};

// The rows of one kind of stock record: sheets (CSheet) or rests (CSheetWaste).
template <class T>
class CStockRecords : public CStockList {
public:
    using CStockList::CStockList;

    std::vector<T> m_arBuffer;  // cut/copy buffer
    std::vector<T> m_arShown;   // copies of the shown items

    void FillList() override;
    bool BufferEmpty() const override { return m_arBuffer.empty(); }
    // nRow == RowCount(): appends a row; else rewrites row nRow in place
    // (its "No" and index data kept).
    void InsertItem(int nRow, const T& item);
    // The shown copy of a row.
    const T& Shown(int row) const { return m_arShown[static_cast<size_t>(RowAt(row).index)]; }
    // Copy: the buffer gets the rows' items, in row order.
    void Copy(const std::vector<int>& rows) override;
    void Delete(const std::vector<int>& rows) override { RemoveRows(rows); }
    // Cut: the rows leave the list and the stock into the buffer, in row order.
    void Cut(const std::vector<int>& rows) override { m_arBuffer = RemoveRows(rows); }
    // Add: the records of the add dialog are stored and appended as rows
    // under "-all -". Returns the new rows.
    std::vector<int> AddRecords(std::vector<T> records);

protected:
    // Takes a row out of the list and what it shows out of the stock.
    // Returns the row's item.
    virtual T RemoveRow(int row) = 0;
    std::vector<T> RemoveRows(const std::vector<int>& rows);
    // Stores the item (a rest without a number draws one) and appends it as
    // a row; the new row goes into `added`.
    void AppendToStock(T& item, std::vector<int>* added);
    // Items that never reach the list, before anything else is looked at.
    virtual bool Hidden(const T&) const { return false; }
    void ClearRecords() override;
    // Takes a row out of the list (not out of the stock); the index data of
    // the rows behind its copy are lowered. Returns the row's copy.
    T TakeRow(int row);
    // Text sort: the items move between the rows, which keep their "No" and
    // index data.
    void SortByText(int column);
};
