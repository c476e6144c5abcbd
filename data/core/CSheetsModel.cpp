#include "CSheetsModel.h"

#include <algorithm>

#include "CDataBase.h"
#include "KCaptionMessage.h"
#include "ListSortRules.h"
#include "RcrStringIds.h"
#include "StockFormat.h"

namespace {

std::vector<int> Ascending(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}
}  // namespace

void CSheetsModel::Init()
{
    m_bSortDescending = false;
    m_bNumericAscending = true;
    m_bMaterialAscending = true;
    m_arBuffer.clear();
    m_arShown.clear();
    m_filter = CStockFilter::Defaults();
    FillMaterialList();
    SelectMaterialRow(0);
}

// ---- Materials ----

void CSheetsModel::FillMaterialList()
{
    m_materials.clear();
    m_materials.push_back(LoadStr(StrId::AllMaterials));
    CMaterial m;
    for (int i = 0; m_db.GetData(i, &m); ++i)
        if (!m.m_strName.empty()) m_materials.push_back(m.m_strName);
    m_nMaterialRow = -1;
}

std::string CSheetsModel::SelectedMaterialText() const
{
    if (m_nMaterialRow < 0 || m_nMaterialRow >= static_cast<int>(m_materials.size())) return {};
    return m_materials[static_cast<size_t>(m_nMaterialRow)];
}

void CSheetsModel::SelectMaterialRow(int row)
{
    m_nMaterialRow = row >= 0 && row < static_cast<int>(m_materials.size()) ? row : -1;
    FillList();
}

int CSheetsModel::FindMaterialRow(const std::string& text) const
{
    for (size_t i = 0; i < m_materials.size(); ++i)
        if (m_materials[i] == text) return static_cast<int>(i);
    return -1;
}

void CSheetsModel::SortMaterials()
{
    const bool ascending = ListSortRules::TakeDirection(m_bMaterialAscending);
    const std::string chosen = SelectedMaterialText();
    std::vector<std::string> keys;
    for (const std::string& name : m_materials) keys.push_back(ListSortRules::TextKey(name));
    std::vector<std::string> sorted;
    for (int old : ListSortRules::SortedOrder(keys, ascending)) sorted.push_back(m_materials[static_cast<size_t>(old)]);
    const int row = m_nMaterialRow;
    m_materials = sorted;
    if (row >= 0) m_nMaterialRow = FindMaterialRow(chosen);
}

// ---- Sheets ----

void CSheetsModel::FillList()
{
    m_rows.clear();
    m_arShown.clear();
    const std::string all = LoadStr(StrId::AllMaterials);
    const std::string chosen = SelectedMaterialText();
    bool reported = false;
    CSheet sheet;
    for (int i = 0; m_db.GetData(i, &sheet); ++i) {
        CMaterial material;
        if (!m_db.GetData(sheet.m_nMaterial, &material)) {
            if (!reported) KMessageBoxCaption(StrId::MsgInvalidSheetsFile, StrId::Sheets, MsgIcon::Stop);
            reported = true;
            sheet.m_nMaterial = 0;
            m_db.ChangeData(sheet, i, false);
            material = CMaterial();
            m_db.GetData(0, &material);
        }
        if (chosen != all && chosen != material.m_strName) continue;
        if (!m_filter.Passes(sheet)) continue;
        InsertItem(RowCount(), sheet);
    }
}

std::string CSheetsModel::CellText(int row, int column) const
{
    if (row < 0 || row >= RowCount()) return {};
    const Row& r = RowAt(row);
    const CSheet& s = m_arShown[static_cast<size_t>(r.index)];
    switch (column) {
    case 0: return StockFormat::Int("%d", r.no);
    case 1: return StockFormat::Length(s.m_fLength);
    case 2: return StockFormat::Length(s.m_fWidth);
    case 3: return StockFormat::Int("%5d", s.m_nAmount);
    case 4: return StockFormat::Thick(s.m_fThick);
    case 5: return s.GetFibreStr();
    case 6: return s.GetMaterialStr();
    default: return {};
    }
}

void CSheetsModel::InsertItem(int nRow, const CSheet& sheet)
{
    if (nRow < 0 || nRow > RowCount()) return;
    if (nRow == RowCount()) m_rows.push_back({RowCount() + 1, nRow});
    const size_t index = static_cast<size_t>(RowAt(nRow).index);
    if (index >= m_arShown.size()) m_arShown.resize(index + 1);
    m_arShown[index] = sheet;
}

int CSheetsModel::GetSheet(int row, CSheet* out) const
{
    if (row < 0 || row >= RowCount()) return -1;
    const CSheet& s = m_arShown[static_cast<size_t>(RowAt(row).index)];
    if (out) *out = s;
    return m_db.GetDataIndex(s);
}

std::vector<int> CSheetsModel::AddRecords(const std::vector<CSheet>& records)
{
    FillMaterialList();
    SelectMaterialRow(0);
    std::vector<int> added;
    for (const CSheet& record : records) {
        m_db.AddData(record, false);
        added.push_back(RowCount());
        InsertItem(RowCount(), record);
    }
    return added;
}

std::vector<int> CSheetsModel::Change(const std::vector<int>& rows, const std::vector<CSheet>& records)
{
    const std::vector<int> sorted = Ascending(rows);
    std::vector<int> changed;
    for (size_t k = 0; k < sorted.size() && k < records.size(); ++k) {
        const int row = sorted[k];
        const int index = GetSheet(row, nullptr);
        if (index < 0 && (row < 0 || row >= RowCount())) continue;
        if (index >= 0) ReplaceInStock(row, index, records[k]);
        InsertItem(row, records[k]);
        changed.push_back(row);
    }
    const std::string chosen = SelectedMaterialText();
    FillMaterialList();
    SelectMaterialRow(FindMaterialRow(chosen));
    return changed;
}

void CSheetsModel::ReplaceInStock(int row, int stock, const CSheet& sheet)
{
    CSheet shown;
    GetSheet(row, &shown);
    CSheet record;
    m_db.GetData(stock, &record);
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

bool CSheetsModel::ConfirmDelete()
{
    return KMessageBoxCaption(StrId::MsgConfirmDeleteSheet, StrId::Sheets, MsgIcon::Question,
                              MsgButtons::OkCancel) == IDOK;
}

CSheet CSheetsModel::RemoveRow(int row)
{
    CSheet shown;
    const int stock = GetSheet(row, &shown);
    const int k = RowAt(row).index;
    m_arShown.erase(m_arShown.begin() + k);
    m_rows.erase(m_rows.begin() + row);
    for (Row& r : m_rows)
        if (r.index > k) --r.index;
    if (stock >= 0) {
        // A row stands for the sheets it shows. After an Add or Paste merged
        // into an equal record, the record holds more than this row: only the
        // row's own quantity leaves the stock.
        CSheet record;
        m_db.GetData(stock, &record);
        if (record.m_nAmount > shown.m_nAmount) {
            record.m_nAmount -= shown.m_nAmount;
            m_db.ChangeData(record, stock, false);
        } else {
            m_db.DeleteData(shown, true, false);
        }
    }
    return shown;
}

void CSheetsModel::Delete(const std::vector<int>& rows)
{
    int removed = 0;
    for (int row : Ascending(rows)) {
        const int at = row - removed;
        if (at < 0 || at >= RowCount()) continue;
        RemoveRow(at);
        ++removed;
    }
}

void CSheetsModel::Copy(const std::vector<int>& rows)
{
    m_arBuffer.clear();
    for (int row : Ascending(rows)) {
        CSheet s;
        if (row >= 0 && row < RowCount()) {
            GetSheet(row, &s);
            m_arBuffer.push_back(s);
        }
    }
}

void CSheetsModel::Cut(const std::vector<int>& rows)
{
    m_arBuffer.clear();
    int removed = 0;
    for (int row : Ascending(rows)) {
        const int at = row - removed;
        if (at < 0 || at >= RowCount()) continue;
        m_arBuffer.push_back(RemoveRow(at));
        ++removed;
    }
}

std::vector<int> CSheetsModel::Paste()
{
    std::vector<int> added;
    const int material = m_db.GetDataIndex(CMaterial(SelectedMaterialText().c_str()));
    for (CSheet sheet : m_arBuffer) {
        if (material >= 0) sheet.m_nMaterial = material;
        m_db.AddData(sheet, false);
        added.push_back(RowCount());
        InsertItem(RowCount(), sheet);
    }
    return added;
}

// ---- Sorting ----

void CSheetsModel::Sort(int column)
{
    if (column >= 0 && column <= 4) SortNumeric(column);
    else if (column == 5 || column == 6) SortByMaterial(column);
}

void CSheetsModel::SortNumeric(int column)
{
    const bool ascending = ListSortRules::TakeDirection(m_bNumericAscending);
    std::vector<double> keys;
    for (int r = 0; r < RowCount(); ++r)
        keys.push_back(ListSortRules::Key16(ListSortRules::AtolValue(CellText(r, column))));
    std::vector<Row> rows;
    for (int old : ListSortRules::SortedOrder(keys, ascending)) rows.push_back(m_rows[static_cast<size_t>(old)]);
    m_rows = rows;
}

void CSheetsModel::SortByMaterial(int column)
{
    // The sheets move between the rows, which keep their "No" and index data.
    std::vector<std::string> keys;
    std::vector<CSheet> sheets;
    for (int r = 0; r < RowCount(); ++r) {
        keys.push_back(ListSortRules::TextKey(CellText(r, column)));
        sheets.push_back(m_arShown[static_cast<size_t>(RowAt(r).index)]);
    }
    const std::vector<int> order = ListSortRules::SortedOrder(keys, !m_bSortDescending);
    for (int r = 0; r < RowCount(); ++r) InsertItem(r, sheets[static_cast<size_t>(order[static_cast<size_t>(r)])]);
    m_bSortDescending = !m_bSortDescending;
}
