/*
 * Holds the entered sheets in m_arRecord and shows them through m_rows, where each entry is the
 * index of a record. Sorting reorders m_rows alone, so a row must be turned into a record through
 * RecordIndex. Adding and rewriting go through InsertItem, and Delete renumbers the indexes; after
 * m_arRecord is filled from outside, ResetRows must rebuild the rows.
 */
#include "CAddSheetsModel.h"

#include <algorithm>

#include "CDataBase.h"
#include "RcrStringIds.h"
#include "StockFormat.h"
#include "UnitSettings.h"
#include "UnitField.h"

CAddSheetsModel::Field CAddSheetsModel::CheckData(float length, float width, float thick, int amount,
                                                  int* messageId)
{
    static const UnitRange lengthRange{0.001f, 12000.0f, true, StrId::MsgBadLength};
    static const UnitRange widthRange{0.001f, 12000.0f, true, StrId::MsgBadWidth};
    static const UnitRange thickRange{0.001f, 60.0f, false, StrId::MsgBadThickness};
    Field failed = kNone;
    int id = 0;
    // The first failure wins: length 0 with width 0 reports kLength. When all four pass, the
    // message id is 0.
    if (!lengthRange.Holds(length)) {
        failed = kLength, id = lengthRange.messageId;
    } else if (!widthRange.Holds(width)) {
        failed = kWidth, id = widthRange.messageId;
    } else if (!thickRange.Holds(thick)) {
        failed = kThick, id = thickRange.messageId;
    } else if (!(amount > 0)) {
        failed = kAmount, id = StrId::MsgBadQuantity;
    }
    if (messageId) *messageId = id;
    return failed;
}

void CAddSheetsModel::ResetRows()
{
    m_rows.clear();
    for (size_t i = 0; i < m_arRecord.size(); ++i) m_rows.push_back(static_cast<int>(i));
}

void CAddSheetsModel::InsertItem(int nRow, const CSheet& sheet)
{
    if (nRow < 0 || nRow > RowCount()) return;
    // Appending uses nRow as the record index, which fits while rows and records are equally many:
    // with m_rows sorted to {2,0,1}, the new row gets index 3.
    if (nRow == RowCount()) {
        m_rows.push_back(nRow);
        // A fresh row's record index is its row number; records beyond the
        // end are made for it.
        if (static_cast<size_t>(nRow) >= m_arRecord.size()) m_arRecord.resize(static_cast<size_t>(nRow) + 1);
    }
    m_arRecord[static_cast<size_t>(RecordIndex(nRow))] = sheet;
}

int CAddSheetsModel::GetItem(int row, CSheet* out) const
{
    if (row < 0 || row >= RowCount()) return -1;
    const int index = RecordIndex(row);
    if (out) *out = m_arRecord[static_cast<size_t>(index)];
    return index;
}

int CAddSheetsModel::AddOrChange(int selectedRow, const CSheet& sheet)
{
    // A row of -1 or past the end becomes RowCount(), which InsertItem takes as an append.
    const int target = selectedRow >= 0 && selectedRow < RowCount() ? selectedRow : RowCount();
    InsertItem(target, sheet);
    return target;
}

void CAddSheetsModel::Delete(const std::vector<int>& rows)
{
    std::vector<int> sorted(rows);
    std::sort(sorted.begin(), sorted.end());
    int removed = 0;
    for (int row : sorted) {
        // The rows already removed lay above this one, so its number drops by their count. This
        // needs ascending order and no repeated row numbers.
        const int at = row - removed;
        if (at < 0 || at >= RowCount()) continue;
        const int index = RecordIndex(at);
        m_rows.erase(m_rows.begin() + at);
        m_arRecord.erase(m_arRecord.begin() + index);
        // Indexes behind the erased record move down by one: with m_rows {2,0,1}, deleting row 1
        // removes record 0 and leaves {1,0}.
        for (int& r : m_rows)
            if (r > index) --r;
        ++removed;
    }
}

std::string CAddSheetsModel::CellText(const CSheet& s, int column)
{
    switch (column) {
    case 0: return LengthText(s.m_fLength, UnitKind::Size, UnitSettings(*pDB));
    case 1: return LengthText(s.m_fWidth, UnitKind::Size, UnitSettings(*pDB));
    case 2: return StockFormat::Int("%3d", s.m_nAmount);
    case 3: return LengthText(s.m_fThick, UnitKind::Thick, UnitSettings(*pDB));
    case 4: return s.GetFibreStr();
    case 5: return s.GetMaterialStr();
    default: return {};
    }
}

std::string CAddSheetsModel::CellText(int row, int column) const
{
    CSheet s;
    if (GetItem(row, &s) < 0) return {};
    return CellText(s, column);
}
