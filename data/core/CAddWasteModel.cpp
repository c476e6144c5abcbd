/*
 * Holds the entered rests and ties each list row to its record by the rest's number, not its
 * position: m_rows stores numbers, and RecordOf looks them up in m_arRecord. This needs different
 * numbers within the list. CheckData tests an entry and shows the messages; AddOrChange and
 * GroupChange store through InsertItem. m_nMode sets how much is checked: the stock's numbers
 * count in mode 0 only, and mode 2 skips the material.
 */
#include "CAddWasteModel.h"

#include <algorithm>

#include "CDataBase.h"
#include "KCaptionMessage.h"
#include "RcrStringIds.h"
#include "StockFormat.h"
#include "UnitSettings.h"

namespace {

bool Has(const std::vector<int>& rows, int row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }
}  // namespace

CAddWasteModel::Field CAddWasteModel::CheckRanges(int number, float length, float width, float thick,
                                                  int* messageId)
{
    int id = 0;
    Field failed = kNone;
    if (number < 1 || number > kNumberMax) {
        failed = kNumber, id = StrId::MsgNumberRange;
    } else {
        // Quantity 1 passes the sheet check's amount test, so the default case means that nothing
        // failed.
        switch (CAddSheetsModel::CheckData(length, width, thick, 1, &id)) {
        case CAddSheetsModel::kLength: failed = kLength; break;
        case CAddSheetsModel::kWidth: failed = kWidth; break;
        case CAddSheetsModel::kThick: failed = kThick; break;
        default: break;
        }
    }
    if (messageId) *messageId = id;
    return failed;
}

bool CAddWasteModel::IsNumberFree(int number, const std::vector<int>& selected, bool exceptSelected) const
{
    CSheetWaste key;
    key.m_nNumber = number;
    // Outside mode 0 every number counts as free. In mode 0 the stock is searched first, then the
    // list; with exceptSelected, a selected row numbered 6 does not clash with itself, but 7 is
    // refused if another row has it.
    if (m_nMode == 0 && m_db.GetDataIndex(key) >= 0) return false;
    if (selected.size() > 1 || m_nMode != 0) return true;
    for (int r = 0; r < RowCount(); ++r)
        if (RowNumber(r) == number && !(exceptSelected && Has(selected, r))) return false;
    return true;
}

CAddWasteModel::Field CAddWasteModel::CheckData(const CSheetWaste& rest, const std::vector<int>& selected) const
{
    int message = 0;
    if (!selected.empty()) {
        // The number test comes before the question, so the user is not asked to confirm a change
        // that its number would rule out.
        if (selected.size() == 1 && !IsNumberFree(rest.m_nNumber, selected, true)) {
            KMessageBoxCaption(StrId::MsgRestNumberTaken, StrId::Rests, MsgIcon::Information);
            return kNumber;
        }
        if (KMessageBoxCaption(StrId::MsgChangeSelected, StrId::Rests, MsgIcon::Question,
                               MsgButtons::OkCancel) != IDOK)
            return kCancelled;
        // The rows keep their numbers; the sizes they take must still be
        // sizes a rest can have.
        const Field failed = CheckRanges(1, rest.m_fLength, rest.m_fWidth, rest.m_fThick, &message);
        if (failed != kNone) KMessageBoxCaption(message, StrId::Rests, MsgIcon::Exclamation);
        return failed != kNone ? failed : CheckMaterial(rest);
    }
    if (!IsNumberFree(rest.m_nNumber, selected, false)) {
        KMessageBoxCaption(StrId::MsgRestNumberTaken, StrId::Rests, MsgIcon::Information);
        return kNumber;
    }
    const Field failed = CheckRanges(rest.m_nNumber, rest.m_fLength, rest.m_fWidth, rest.m_fThick, &message);
    if (failed != kNone) KMessageBoxCaption(message, StrId::Rests, MsgIcon::Exclamation);
    return failed != kNone ? failed : CheckMaterial(rest);
}

CAddWasteModel::Field CAddWasteModel::CheckMaterial(const CSheetWaste& rest) const
{
    // A rest of a stock needs a material of the catalogue: an unknown index
    // would be taken for a damaged file when the stock is read again.
    if (m_nMode == 2) return kNone;
    CMaterial m;
    // The index is tested before the lookup, and a blank name counts as no material, just as
    // FillMaterials leaves it out of the box.
    if (rest.m_nMaterial >= 0 && m_db.GetData(rest.m_nMaterial, &m) && !m.m_strName.empty()) return kNone;
    KMessageBoxCaption(StrId::MsgNoSuchMaterial, StrId::Rests, MsgIcon::Exclamation);
    return kMaterial;
}

void CAddWasteModel::ResetRows()
{
    m_rows.clear();
    for (const CSheetWaste& w : m_arRecord) m_rows.push_back(w.m_nNumber);
}

int CAddWasteModel::RecordOf(int number) const
{
    for (size_t i = 0; i < m_arRecord.size(); ++i)
        if (m_arRecord[i].m_nNumber == number) return static_cast<int>(i);
    return -1;
}

void CAddWasteModel::InsertItem(int nRow, const CSheetWaste& rest)
{
    if (nRow < 0 || nRow > RowCount()) return;
    if (nRow == RowCount()) {
        m_rows.push_back(rest.m_nNumber);
        m_arRecord.push_back(rest);
        return;
    }
    // The record is found by the row's old number, so m_rows may be updated only afterwards. When
    // row number 7 is rewritten as 9, both the record and m_rows must change, or the row would no
    // longer find its record.
    const int record = RecordOf(RowNumber(nRow));
    if (record < 0) return;
    m_arRecord[static_cast<size_t>(record)] = rest;
    m_rows[static_cast<size_t>(nRow)] = rest.m_nNumber;
}

int CAddWasteModel::GetItem(int row, CSheetWaste* out) const
{
    if (row < 0 || row >= RowCount()) return -1;
    const int record = RecordOf(RowNumber(row));
    if (record >= 0 && out) *out = m_arRecord[static_cast<size_t>(record)];
    return record;
}

CSheetWaste CAddWasteModel::NewRest(int number, float length, float width, float thick, int fibre, int material)
{
    CSheetWaste w;
    w.m_fLength = length;
    w.m_fWidth = width;
    w.m_fThick = thick;
    w.m_nFibre = fibre;
    w.m_nMaterial = material;
    w.m_nAmount = 1;
    w.m_nNumber = number;
    w.m_szOrder.clear();
    w.m_szOrderUse.clear();
    w.m_nCart = -1;
    w.m_fX = w.m_fY = -1;
    return w;
}

int CAddWasteModel::AddOrChange(int selectedRow, const CSheetWaste& rest)
{
    if (selectedRow < 0 || selectedRow >= RowCount()) {
        InsertItem(RowCount(), rest);
        return RowCount() - 1;
    }
    // Starts from the stored record, so its number and order fields survive; the number in `rest`
    // is ignored here.
    CSheetWaste w;
    if (GetItem(selectedRow, &w) < 0) return selectedRow;
    w.m_fLength = rest.m_fLength;
    w.m_fWidth = rest.m_fWidth;
    w.m_fThick = rest.m_fThick;
    w.m_nFibre = rest.m_nFibre;
    w.m_nMaterial = rest.m_nMaterial;
    InsertItem(selectedRow, w);
    return selectedRow;
}

void CAddWasteModel::GroupChange(const std::vector<int>& rows, const CSheetWaste& rest, CSheetChangeFlags flags)
{
    flags.amount = false;
    // flags is a copy, so the caller's flags stay as they were. In mode 2 only length and width
    // can change.
    if (m_nMode == 2) flags.thick = flags.fibre = flags.material = false;
    CAddStockModel::GroupChange(rows, rest, flags);
}

int CAddWasteModel::NextFreeNumber(int from) const
{
    // Steps past numbers in the stock and in the list: from 5, with 5 in the stock and 6 in the
    // list, gives 7. Outside mode 0 it returns `from` at once.
    int number = from;
    while (!IsNumberFree(number, {}, false)) ++number;
    return number;
}

void CAddWasteModel::Delete(const std::vector<int>& rows)
{
    // Numbers are collected before anything is erased, because erasing shifts the rows. With
    // m_rows {8,3,5}, rows 0 and 2 give 8 and 5 and leave {3}, whatever order the rows come in.
    std::vector<int> numbers;
    for (int row : rows)
        if (row >= 0 && row < RowCount()) numbers.push_back(RowNumber(row));
    for (int number : numbers) {
        const auto row = std::find(m_rows.begin(), m_rows.end(), number);
        if (row != m_rows.end()) m_rows.erase(row);
        const int record = RecordOf(number);
        if (record >= 0) m_arRecord.erase(m_arRecord.begin() + record);
    }
}

std::string CAddWasteModel::CellText(int row, int column) const
{
    CSheetWaste w;
    if (GetItem(row, &w) < 0) return {};
    // Columns 0 to 3 must stay numeric, since Sort compares them by value and the last two as
    // text.
    switch (column) {
    case 0: return StockFormat::Int("%3d", w.m_nNumber);
    case 1: return LengthText(w.m_fLength, UnitKind::Size, UnitSettings(m_db));
    case 2: return LengthText(w.m_fWidth, UnitKind::Size, UnitSettings(m_db));
    case 3: return LengthText(w.m_fThick, UnitKind::Thick, UnitSettings(m_db));
    case 4: return w.GetFibreStr();
    case 5: return w.GetMaterialStr();
    default: return {};
    }
}
