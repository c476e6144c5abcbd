/*
 * Shows stock sheets as table rows and carries changes, deletions and pastes of those rows back to
 * the database. A row refers to a copy in m_arShown, and GetSheet finds the matching stock record
 * by that copy's content. Because one stock record may hold more pieces than a row shows, edits
 * and deletions compare the two amounts before touching the stock.
 */
#include "CSheetsModel.h"

#include <algorithm>

#include "CDataBase.h"
#include "KCaptionMessage.h"
#include "ListSortRules.h"
#include "RcrStringIds.h"
#include "StockFormat.h"
#include "UnitSettings.h"

CSheetsModel::CSheetsModel(CDataBase& db) : CStockRecords<CSheet>(db, StrId::Sheets) {}

std::string CSheetsModel::CellText(int row, int column) const
{
    if (row < 0 || row >= RowCount()) return {};
    const Row& r = RowAt(row);
    // Row order and storage order differ, so a row reaches its sheet through its index and not
    // through its position.
    const CSheet& s = m_arShown[static_cast<size_t>(r.index)];
    switch (column) {
    case 0: return StockFormat::Int("%d", r.no);
    case 1: return LengthText(s.m_fLength, UnitKind::Size, UnitSettings(m_db));
    case 2: return LengthText(s.m_fWidth, UnitKind::Size, UnitSettings(m_db));
    case 3: return StockFormat::Int("%5d", s.m_nAmount);
    case 4: return LengthText(s.m_fThick, UnitKind::Thick, UnitSettings(m_db));
    case 5: return s.GetFibreStr();
    case 6: return s.GetMaterialStr();
    default: return {};
    }
}

// The copy is filled even when the stock lookup gives a negative index; only a row outside the
// list leaves it untouched.
int CSheetsModel::GetSheet(int row, CSheet* out) const
{
    if (row < 0 || row >= RowCount()) return -1;
    const CSheet& s = m_arShown[static_cast<size_t>(RowAt(row).index)];
    if (out) *out = s;
    return m_db.GetDataIndex(s);
}

std::vector<int> CSheetsModel::Change(const std::vector<int>& rows, const std::vector<CSheet>& records)
{
    // Records are matched to the sorted rows, so records[0] belongs to sorted[0], not to rows[0].
    // Surplus rows or records are ignored.
    const std::vector<int> sorted = Ascending(rows);
    std::vector<int> changed;
    for (size_t k = 0; k < sorted.size() && k < records.size(); ++k) {
        const int row = sorted[k];
        const int index = GetSheet(row, nullptr);
        // A negative index alone does not skip the row: a listed sheet without a stock record is
        // still replaced in the list, and only a row that does not exist is passed over.
        if (index < 0 && (row < 0 || row >= RowCount())) continue;
        // This must come before InsertItem, because ReplaceInStock reads the old sheet, with its
        // amount, from the same row.
        if (index >= 0) ReplaceInStock(row, index, records[k]);
        InsertItem(row, records[k]);
        changed.push_back(row);
    }
    RelistKeepingMaterial();
    return changed;
}

void CSheetsModel::ReplaceInStock(int row, int stock, const CSheet& sheet)
{
    CSheet shown;
    GetSheet(row, &shown);
    CSheet record;
    m_db.GetData(stock, &record);
    // With 10 in the record and 4 in the row, 6 stay in the old record and the new sheet is added
    // separately; with 4 in both, the record is overwritten.
    if (record.m_nAmount > shown.m_nAmount) {
        // The row shows only part of a merged record: that part becomes the
        // new sheet, the rest of the record stays as it was.
        record.m_nAmount -= shown.m_nAmount;
        m_db.ChangeData(record, stock, false);
        m_db.AddData(sheet, false);
    } else {
        m_db.ChangeData(sheet, stock, false);
    }
}

bool CSheetsModel::ConfirmDelete() const
{
    return KMessageBoxCaption(StrId::MsgConfirmDeleteSheet, StrId::Sheets, MsgIcon::Question,
                              MsgButtons::OkCancel) == IDOK;
}

CSheet CSheetsModel::RemoveRow(int row)
{
    // The stock index is found while the row is still in the list, since GetSheet needs the row to
    // look it up.
    const int stock = GetSheet(row, nullptr);
    const CSheet shown = TakeRow(row);
    if (stock >= 0) {
        // A row stands for the sheets it shows. After an Add or Paste merged
        // into an equal record, the record holds more than this row: only the
        // row's own quantity leaves the stock.
        CSheet record;
        m_db.GetData(stock, &record);
        // A record of 10 behind a row of 4 keeps 6; a record of 4 is deleted whole.
        if (record.m_nAmount > shown.m_nAmount) {
            record.m_nAmount -= shown.m_nAmount;
            m_db.ChangeData(record, stock, false);
        } else {
            m_db.DeleteData(shown, true, false);
        }
    }
    return shown;
}

std::vector<int> CSheetsModel::Paste()
{
    std::vector<int> added;
    // Pasted sheets take the material selected in the list; if the catalogue gives no index for
    // it, each keeps the material it was copied with.
    const int material = m_db.GetDataIndex(CMaterial(SelectedMaterialText().c_str()));
    // The loop works on copies, so the buffer keeps its original materials for another paste.
    for (CSheet sheet : m_arBuffer) {
        if (material >= 0) sheet.m_nMaterial = material;
        AppendToStock(sheet, &added);
    }
    return added;
}

// ---- Sorting ----

void CSheetsModel::Sort(int column)
{
    if (column >= 0 && column <= 4) SortNumeric(column);
    else if (column == 5 || column == 6) SortByText(column);
}

