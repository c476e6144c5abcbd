#pragma once
// What the "Add Sheets" and "Add Rests" dialogs share, free of any window:
// the entered records (T is CSheet or CSheetWaste, which derives from it),
// the rows that show them, header sorting and the group change. How a row
// finds its record is each dialog's own.
#include <string>
#include <vector>

#include "ListSortRules.h"
#include "Records.h"
#include "StockSort.h"

// Which properties a group change copies from the entered record.
struct CSheetChangeFlags {
    bool length = true;
    bool width = true;
    bool amount = false;
    bool thick = false;
    bool fibre = false;
    bool material = true;
};

// The rows as the dialog sees them, whatever the record.
class CAddStockRows {
public:
    virtual ~CAddStockRows() = default;

    int m_nMode = 0;

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    virtual std::string CellText(int row, int column) const = 0;
    // The sheet part of a row's record and the record's index; -1 none.
    virtual int GetSheet(int row, CSheet* out) const = 0;
    // Removes the rows with their records.
    virtual void Delete(const std::vector<int>& rows) = 0;

    // Header click: columns 0-3 by whole-number value, 4 and 5 by text; the
    // direction alternates; rows keep their records.
    void Sort(int column)
    {
        if (column < 0 || column > 5) return;
        const bool ascending = ListSortRules::TakeDirection(m_bSortAscending);
        const std::vector<int> order =
            StockSort::RowOrder(RowCount(), column <= 3, ascending, [&](int r) { return CellText(r, column); });
        std::vector<int> rows;
        for (int old : order) rows.push_back(m_rows[static_cast<size_t>(old)]);
        m_rows = rows;
    }

protected:
    std::vector<int> m_rows;  // what ties each row to its record
    bool m_bSortAscending = true;
};

template <class T>
class CAddStockModel : public CAddStockRows {
public:
    std::vector<T> m_arRecord;  // the result

    // nRow == RowCount(): appends a row and its record; else rewrites the
    // record of row nRow.
    virtual void InsertItem(int nRow, const T& item) = 0;
    // The record of a row and its index; -1 beyond the last row.
    virtual int GetItem(int row, T* out) const = 0;

    // Group change: every row in `rows` gets the flagged properties of `item`.
    void GroupChange(const std::vector<int>& rows, const T& item, const CSheetChangeFlags& flags)
    {
        for (int row : rows) {
            T t;
            if (GetItem(row, &t) < 0) continue;
            CSheet& s = t;
            if (flags.length) s.m_fLength = item.m_fLength;
            if (flags.width) s.m_fWidth = item.m_fWidth;
            if (flags.amount) s.m_nAmount = item.m_nAmount;
            if (flags.thick) s.m_fThick = item.m_fThick;
            if (flags.fibre) s.m_nFibre = item.m_nFibre;
            if (flags.material) s.m_nMaterial = item.m_nMaterial;
            InsertItem(row, t);
        }
    }

    int GetSheet(int row, CSheet* out) const override
    {
        T t;
        const int index = GetItem(row, &t);
        if (index >= 0 && out) *out = t;
        return index;
    }
};
