/*
 * Shows the free rests of a material as table rows and carries out changes, deletion and pasting
 * on them. Cell texts are formatted from the shown copies, with lengths in the units set in the
 * database. Changes are stored under the rest's number and the list is then built again; a paste
 * draws a number per rest and appends rows to the list as it stands.
 */
#include "CWasteModel.h"

#include "CDataBase.h"
#include "KCaptionMessage.h"
#include "RcrStringIds.h"
#include "StockFormat.h"
#include "UnitSettings.h"

CWasteModel::CWasteModel(CDataBase& db) : CStockRecords<CSheetWaste>(db, StrId::Rests)
{
    m_bSortedMaterials = true;
}

std::string CWasteModel::CellText(int row, int column) const
{
    if (row < 0 || row >= RowCount()) return {};
    const CSheetWaste& w = Shown(row);
    switch (column) {
    case 0: return StockFormat::Int("%d", w.m_nNumber);
    case 1: return LengthText(w.m_fLength, UnitKind::Size, UnitSettings(m_db));
    case 2: return LengthText(w.m_fWidth, UnitKind::Size, UnitSettings(m_db));
    case 3: return LengthText(w.m_fThick, UnitKind::Thick, UnitSettings(m_db));
    case 4: return w.GetFibreStr();
    case 5: return w.GetMaterialStr();
    case 6: return w.m_szOrder;
    default: return {};
    }
}

int CWasteModel::GetWaste(int row, CSheetWaste* out) const
{
    // The output record is left untouched for a row outside the list.
    if (row < 0 || row >= RowCount()) return -1;
    if (out) *out = Shown(row);
    return m_db.GetDataIndex(Shown(row));
}

int CWasteModel::NextNumber() const
{
    CSheetWaste scratch;
    scratch.m_nNumber = 0;
    // Without the flag AddData only draws the number.
    m_db.AddData(scratch, false);
    return scratch.m_nNumber;
}

int CWasteModel::ChangeMode(const std::vector<int>& rows) const
{
    for (int row : rows)
        if (row >= 0 && row < RowCount() && !Shown(row).m_szOrder.empty()) return 2;
    return 1;
}

std::vector<int> CWasteModel::Change(const std::vector<int>& rows, const std::vector<CSheetWaste>& records)
{
    // Records pair with the sorted rows, not the order of selection: {4, 1, 1} becomes {1, 4}, so
    // record 0 goes to row 1. A skipped pair uses up its record.
    const std::vector<int> sorted = Ascending(rows);
    std::vector<int> changed;
    for (size_t k = 0; k < sorted.size() && k < records.size(); ++k) {
        const int row = sorted[k];
        if (row < 0 || row >= RowCount()) continue;
        CSheetWaste record = records[k];
        if (record.m_nNumber <= 0) continue;  // would draw a new number
        m_db.AddData(record, false);
        InsertItem(row, record);
        changed.push_back(row);
    }
    RelistKeepingMaterial();
    return changed;
}

bool CWasteModel::ConfirmDelete() const
{
    return KMessageBoxCaption(StrId::MsgConfirmDeleteRests, StrId::Rests, MsgIcon::Question,
                              MsgButtons::OkCancel) == IDOK;
}

CSheetWaste CWasteModel::RemoveRow(int row)
{
    const CSheetWaste shown = TakeRow(row);
    m_db.DeleteData(shown, true, false);
    return shown;
}

std::vector<int> CWasteModel::Paste()
{
    std::vector<int> added;
    // Gives -1 for a text that names no catalogue material; the rests then keep their own.
    const int material = m_db.GetDataIndex(CMaterial(SelectedMaterialText().c_str()));
    // Works on a copy of each rest, so the buffer keeps its orders and numbers and can be pasted
    // again.
    for (CSheetWaste rest : m_arBuffer) {
        rest.m_szOrder.clear();
        // A rest with this field filled would be hidden at the next listing.
        rest.m_szOrderUse.clear();
        if (material >= 0) rest.m_nMaterial = material;
        rest.m_nNumber = 0;
        m_db.AddData(rest, false);  // draws the number
        AppendToStock(rest, &added);  // appends under it
    }
    return added;
}

void CWasteModel::Sort(int column)
{
    if (column >= 0 && column <= 3) SortNumeric(column);
    else if (column >= 4 && column <= 6) SortByText(column);
}
