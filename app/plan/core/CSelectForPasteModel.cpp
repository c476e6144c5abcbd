/*
 * Splits order lines between a list of chosen copies and a list of lines that still have copies to
 * choose, then turns the choice into clipboard indexes. The constructor fills both lists; the add
 * and remove handlers move rows, refresh the fields through ShowLine and, when one list runs out,
 * send the focus to the other. Rows keep the line's full m_nAmRemain, so what is left is found by
 * subtracting CountSelected. The caller's clipboard changes in OnOK alone.
 */
#include "CSelectForPasteModel.h"

#include <algorithm>

#include "CPartClip.h"
#include "NumberText.h"

CSelectForPasteModel::CSelectForPasteModel(const std::vector<COrder>& lines, const RClip& clip) : m_lines(lines)
{
    // Stale entries are dropped from a copy, so the caller's clipboard stays as it was. The
    // indexing of m_lines below relies on each index left naming a line.
    RClip chosen = clip;
    DropStaleClipEntries(chosen, m_lines);
    for (uint16_t index : chosen.m_arIndex) m_arSelected.push_back(m_lines[index]);
    // Selected has to be filled by now, since CountSelected reads it. A line with 3 copies
    // remaining and 2 selected gets a row here; with 3 selected it gets none.
    for (const COrder& line : m_lines)
        if (line.m_nAmRemain > 0 && line.m_nAmRemain > CountSelected(line)) m_arRemained.push_back(line);

    // Until a row is current, the fields show the first line still lacking copies.
    const auto first = std::find_if(m_lines.begin(), m_lines.end(), [](const COrder& l) { return l.m_nAmRemain > 0; });
    if (first != m_lines.end()) {
        const int selected = CountSelected(*first);
        ShowLine(*first, selected, first->m_nAmRemain - selected);
    }

    m_focus = Focus::Remained;
    m_bFocusRequest = true;
    m_bAddEnabled = m_bAddAllEnabled = !m_arRemained.empty();
    m_bRemoveEnabled = false;
    m_bRemoveAllEnabled = !m_arSelected.empty();
    if (!m_arRemained.empty()) OnSelchangeRemained(0);
}

bool CSelectForPasteModel::SameLine(const COrder& a, const COrder& b)
{
    return a.m_szNumber == b.m_szNumber && a.m_szManufactured == b.m_szManufactured;
}

std::string CSelectForPasteModel::RowText(const COrder& row)
{
    return row.m_szNumber + "\t" + FixedText(row.m_fLength, 5, 2) + "\t" + FixedText(row.m_fWidth, 5, 2);
}

int CSelectForPasteModel::CountSelected(const COrder& row) const
{
    return static_cast<int>(
        std::count_if(m_arSelected.begin(), m_arSelected.end(), [&](const COrder& s) { return SameLine(s, row); }));
}

int CSelectForPasteModel::RemainedRowOf(const COrder& row) const
{
    for (size_t r = 0; r < m_arRemained.size(); ++r)
        if (SameLine(m_arRemained[r], row)) return static_cast<int>(r);
    return -1;
}

void CSelectForPasteModel::ShowLine(const COrder& row, int selected, int remained)
{
    m_fThick = row.m_fThick;
    m_strFibre = row.GetFibreStr();
    m_strMaterial = row.GetMaterialStr();
    m_nSelected = selected;
    m_nRemained = remained;
}

// The handlers return early on an empty list, so callers make sure the target list has a row;
// otherwise the request would be raised with m_focus unchanged.
void CSelectForPasteModel::MoveFocus(Focus focus)
{
    m_bFocusRequest = true;
    if (focus == Focus::Remained)
        OnSetfocusRemained();
    else
        OnSetfocusSelected();
}

bool CSelectForPasteModel::TakeFocusRequest()
{
    const bool request = m_bFocusRequest;
    m_bFocusRequest = false;
    return request;
}

void CSelectForPasteModel::OnSelchangeRemained(int row)
{
    if (row < 0 || row >= static_cast<int>(m_arRemained.size())) return;
    m_nCurRemained = row;
    const COrder& line = m_arRemained[static_cast<size_t>(row)];
    // The line's copies in Selected parts are highlighted in turn: the last stays.
    m_nCurSelected = -1;
    for (size_t s = 0; s < m_arSelected.size(); ++s)
        if (SameLine(m_arSelected[s], line)) m_nCurSelected = static_cast<int>(s);
    const int selected = CountSelected(line);
    ShowLine(line, selected, line.m_nAmRemain - selected);
}

void CSelectForPasteModel::OnSelchangeSelected(int row)
{
    if (row < 0 || row >= static_cast<int>(m_arSelected.size())) return;
    m_nCurSelected = row;
    const COrder& line = m_arSelected[static_cast<size_t>(row)];
    m_nCurRemained = RemainedRowOf(line);
    const int selected = CountSelected(line);
    // A line with no Remained row has all its copies selected, so nothing is left.
    const int remained =
        m_nCurRemained >= 0 ? m_arRemained[static_cast<size_t>(m_nCurRemained)].m_nAmRemain - selected : 0;
    ShowLine(line, selected, remained);
}

void CSelectForPasteModel::OnSetfocusRemained()
{
    if (m_arRemained.empty()) return;
    m_focus = Focus::Remained;
    m_bAddEnabled = m_bAddAllEnabled = true;
    m_bRemoveEnabled = m_bRemoveAllEnabled = false;
}

void CSelectForPasteModel::OnSetfocusSelected()
{
    if (m_arSelected.empty()) return;
    m_focus = Focus::Selected;
    m_bAddEnabled = m_bAddAllEnabled = false;
    m_bRemoveEnabled = m_bRemoveAllEnabled = true;
}

void CSelectForPasteModel::OnAdd()
{
    const int r = m_nCurRemained;
    if (r < 0 || r >= static_cast<int>(m_arRemained.size())) return;
    const COrder line = m_arRemained[static_cast<size_t>(r)];
    m_arSelected.push_back(line);
    // The numbers are those of the line added, whatever the fields showed.
    const int selected = CountSelected(line);
    const int remained = line.m_nAmRemain - selected;
    if (remained >= 1) {
        ShowLine(line, selected, remained);
        return;
    }
    // The line's last copy is taken, so its row goes. With m_nAmRemain 2, the first add shows 1
    // and 1 and returns above; the second leaves 0 and gets here.
    m_arRemained.erase(m_arRemained.begin() + r);
    if (m_arRemained.empty()) {
        m_nCurRemained = -1;
        m_nCurSelected = 0;
        const COrder& first = m_arSelected.front();
        ShowLine(first, first.m_nAmRemain, 0);
        MoveFocus(Focus::Selected);
        return;
    }
    // The row above takes the highlight, or the new first row when row 0 was erased.
    OnSelchangeRemained(r > 0 ? r - 1 : 0);
}

void CSelectForPasteModel::OnAddAll()
{
    m_arSelected.clear();
    m_arRemained.clear();
    // Selected is rebuilt from the order lines, not from the Remained rows: a line lacking 3
    // copies gives 3 equal rows. The test also keeps a negative count from becoming a huge size_t.
    for (const COrder& line : m_lines)
        if (line.m_nAmRemain > 0) m_arSelected.insert(m_arSelected.end(), static_cast<size_t>(line.m_nAmRemain), line);
    m_nCurRemained = -1;
    m_nCurSelected = -1;
    if (m_arSelected.empty()) return;
    m_nCurSelected = 0;
    const COrder& first = m_arSelected.front();
    ShowLine(first, first.m_nAmRemain, 0);
    MoveFocus(Focus::Selected);
}

void CSelectForPasteModel::OnRemove()
{
    const int s = m_nCurSelected;
    if (s < 0 || s >= static_cast<int>(m_arSelected.size())) return;
    // Taken by value, because the erase below would leave a reference on another row or past the
    // end.
    const COrder line = m_arSelected[static_cast<size_t>(s)];
    m_arSelected.erase(m_arSelected.begin() + s);
    // One row stands for the whole line, so it is added just when the line has none yet, and at
    // the end rather than in order position.
    if (RemainedRowOf(line) < 0) m_arRemained.push_back(line);
    if (!m_arSelected.empty()) {
        m_nCurSelected = s > 0 ? s - 1 : 0;
        const COrder& current = m_arSelected[static_cast<size_t>(m_nCurSelected)];
        const int selected = CountSelected(current);
        ShowLine(current, selected, current.m_nAmRemain - selected);
        return;
    }
    m_nCurSelected = -1;
    m_nCurRemained = 0;
    // Remained has a row here: the line just removed either had one already or got one above.
    const COrder& first = m_arRemained.front();
    ShowLine(first, 0, first.m_nAmRemain);
    MoveFocus(Focus::Remained);
}

void CSelectForPasteModel::OnRemoveAll()
{
    m_arSelected.clear();
    m_arRemained.clear();
    for (const COrder& line : m_lines)
        if (line.m_nAmRemain > 0) m_arRemained.push_back(line);
    m_nCurSelected = -1;
    m_nCurRemained = -1;
    if (m_arRemained.empty()) return;
    m_nCurRemained = 0;
    const COrder& first = m_arRemained.front();
    ShowLine(first, 0, first.m_nAmRemain);
    MoveFocus(Focus::Remained);
}

void CSelectForPasteModel::OnOK(RClip& clip) const
{
    clip.ClearClip();
    // Each copy goes to the first line of its number and article that still
    // lacks one, so the entries never ask a line for more than it has left;
    // a line the 16-bit entries cannot name is passed over.
    std::vector<int> taken(m_lines.size(), 0);
    for (const COrder& row : m_arSelected) {
        for (size_t i = 0; i < m_lines.size() && i <= 0xFFFF; ++i) {
            // With equal lines at 0 and 1 lacking 2 and 1 copies, three Selected rows give the
            // entries 0, 0, 1; a fourth would find both lines full and add nothing.
            if (!SameLine(m_lines[i], row) || taken[i] >= m_lines[i].m_nAmRemain) continue;
            ++taken[i];
            clip.m_arIndex.push_back(static_cast<uint16_t>(i));
            break;
        }
    }
    clip.m_nCount = static_cast<int>(clip.m_arIndex.size());
}
