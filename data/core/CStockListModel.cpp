/*
 * Lists the stock of a chosen material and moves records between the list, the buffer and the
 * database. Choosing a material runs FillList, which rebuilds the rows and their shown copies;
 * adding, deleting and sorting then update the list without a new listing. Rows and copies must
 * stay one to one: the index held by a row is the only link to its copy. A numeric sort moves
 * rows, a text sort moves copies.
 */
#include "CStockListModel.h"

#include <algorithm>

#include "CDataBase.h"
#include "KCaptionMessage.h"
#include "ListSortRules.h"
#include "RcrStringIds.h"
#include "StockSort.h"

std::vector<int> CStockList::Ascending(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CStockList::RelistKeepingMaterial()
{
    // Read before the refill, which resets the chosen row to -1. A name that is gone from the new
    // list leaves no material chosen.
    const std::string chosen = SelectedMaterialText();
    FillMaterialList();
    SelectMaterialRow(FindMaterialRow(chosen));
}

void CStockList::Init()
{
    m_bSortDescending = false;
    m_bNumericAscending = true;
    m_bMaterialAscending = true;
    ClearRecords();
    m_filter = CStockFilter::Defaults();
    FillMaterialList();
    SelectMaterialRow(0);
}

// ---- Materials ----

void CStockList::FillMaterialList()
{
    m_materials.clear();
    m_materials.push_back(LoadStr(StrId::AllMaterials));
    CMaterial m;
    for (int i = 0; m_db.GetData(i, &m); ++i)
        if (!m.m_strName.empty()) m_materials.push_back(m.m_strName);
    if (m_bSortedMaterials) {
        std::vector<std::string> keys;
        for (const std::string& name : m_materials) keys.push_back(ListSortRules::TextKey(name));
        std::vector<std::string> sorted;
        for (int old : ListSortRules::SortedOrder(keys, true)) sorted.push_back(m_materials[static_cast<size_t>(old)]);
        m_materials = sorted;
    }
    m_nMaterialRow = -1;
}

std::string CStockList::SelectedMaterialText() const
{
    if (m_nMaterialRow < 0 || m_nMaterialRow >= static_cast<int>(m_materials.size())) return {};
    return m_materials[static_cast<size_t>(m_nMaterialRow)];
}

void CStockList::SelectMaterialRow(int row)
{
    // A row outside the list counts as no choice; the stock is listed again in either case.
    m_nMaterialRow = row >= 0 && row < static_cast<int>(m_materials.size()) ? row : -1;
    FillList();
}

int CStockList::FindMaterialRow(const std::string& text) const
{
    for (size_t i = 0; i < m_materials.size(); ++i)
        if (m_materials[i] == text) return static_cast<int>(i);
    return -1;
}

void CStockList::SortMaterials()
{
    const bool ascending = ListSortRules::TakeDirection(m_bMaterialAscending);
    const std::string chosen = SelectedMaterialText();
    std::vector<std::string> keys;
    for (const std::string& name : m_materials) keys.push_back(ListSortRules::TextKey(name));
    std::vector<std::string> sorted;
    for (int old : ListSortRules::SortedOrder(keys, ascending)) sorted.push_back(m_materials[static_cast<size_t>(old)]);
    const int row = m_nMaterialRow;
    m_materials = sorted;
    // Set directly, not through SelectMaterialRow, so the stock rows and their sorting stay as
    // they are.
    if (row >= 0) m_nMaterialRow = FindMaterialRow(chosen);
}

void CStockList::SortNumeric(int column)
{
    const bool ascending = ListSortRules::TakeDirection(m_bNumericAscending);
    const std::vector<int> order =
        StockSort::RowOrder(RowCount(), true, ascending, [&](int r) { return CellText(r, column); });
    std::vector<Row> rows;
    // The order names old rows by new place: {2, 0, 1} brings row 2 to the top. The copies stay
    // put, as each row carries its index along.
    for (int old : order) rows.push_back(m_rows[static_cast<size_t>(old)]);
    m_rows = rows;
}

// ---- Rows of one kind of record ----

template <class T>
void CStockRecords<T>::ClearRecords()
{
    m_arBuffer.clear();
    m_arShown.clear();
}

template <class T>
void CStockRecords<T>::FillList()
{
    m_rows.clear();
    m_arShown.clear();
    const std::string all = LoadStr(StrId::AllMaterials);
    const std::string chosen = SelectedMaterialText();
    bool reported = false;
    T item;
    for (int i = 0; m_db.GetData(i, &item); ++i) {
        if (Hidden(item)) continue;
        CMaterial material;
        if (!m_db.GetData(item.m_nMaterial, &material)) {
            if (!reported) KMessageBoxCaption(StrId::MsgInvalidSheetsFile, m_nCaption, MsgIcon::Stop);
            reported = true;
            // The repair precedes the material and filter tests, so an item that ends up unlisted
            // by them is mended too.
            item.m_nMaterial = 0;
            m_db.ChangeData(item, i, false);
            material = CMaterial();
            m_db.GetData(0, &material);
        }
        if (chosen != all && chosen != material.m_strName) continue;
        if (!m_filter.Passes(item)) continue;
        InsertItem(RowCount(), item);
    }
}

template <class T>
void CStockRecords<T>::InsertItem(int nRow, const T& item)
{
    if (nRow < 0 || nRow > RowCount()) return;
    // With three rows present, the new one gets No 4 and index 3. That index is free only because
    // TakeRow closes the gaps in the copies.
    if (nRow == RowCount()) m_rows.push_back({RowCount() + 1, nRow});
    const size_t index = static_cast<size_t>(RowAt(nRow).index);
    if (index >= m_arShown.size()) m_arShown.resize(index + 1);
    m_arShown[index] = item;
}

template <class T>
void CStockRecords<T>::Copy(const std::vector<int>& rows)
{
    m_arBuffer.clear();
    for (int row : Ascending(rows))
        if (row >= 0 && row < RowCount()) m_arBuffer.push_back(Shown(row));
}

template <class T>
T CStockRecords<T>::TakeRow(int row)
{
    const T shown = Shown(row);
    const int k = RowAt(row).index;
    m_arShown.erase(m_arShown.begin() + k);
    m_rows.erase(m_rows.begin() + row);
    // Closes the gap: after copy 1 of three is erased, the row that held index 2 now holds 1.
    for (Row& r : m_rows)
        if (r.index > k) --r.index;
    return shown;
}

template <class T>
std::vector<T> CStockRecords<T>::RemoveRows(const std::vector<int>& rows)
{
    std::vector<T> removed;
    for (int row : Ascending(rows)) {
        // Each removal moves later rows up by one: for rows 1 and 3, row 3 is at 2 by its turn.
        const int at = row - static_cast<int>(removed.size());
        if (at < 0 || at >= RowCount()) continue;
        removed.push_back(RemoveRow(at));
    }
    return removed;
}

template <class T>
std::vector<int> CStockRecords<T>::AddRecords(std::vector<T> records)
{
    // Runs before the loop, since a listing clears the rows and would make the collected row
    // numbers wrong.
    FillMaterialList();
    SelectMaterialRow(0);
    std::vector<int> added;
    for (T& record : records) AppendToStock(record, &added);
    return added;
}

template <class T>
void CStockRecords<T>::AppendToStock(T& item, std::vector<int>* added)
{
    // Stored first, so that a number drawn by AddData is already in the copy the row shows.
    m_db.AddData(item, false);
    added->push_back(RowCount());
    InsertItem(RowCount(), item);
}

template <class T>
void CStockRecords<T>::SortByText(int column)
{
    // A full copy is needed because InsertItem overwrites the shown copies while the items are
    // still being handed out.
    std::vector<T> items;
    for (int r = 0; r < RowCount(); ++r) items.push_back(Shown(r));
    const std::vector<int> order =
        StockSort::RowOrder(RowCount(), false, !m_bSortDescending, [&](int r) { return CellText(r, column); });
    for (int r = 0; r < RowCount(); ++r) InsertItem(r, items[static_cast<size_t>(order[static_cast<size_t>(r)])]);
    m_bSortDescending = !m_bSortDescending;
}

// The member bodies are in this source file, so each record type used elsewhere needs its
// instantiation here.
template class CStockRecords<CSheet>;
template class CStockRecords<CSheetWaste>;
