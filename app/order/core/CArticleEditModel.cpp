/*
 * Edits the lines of one article in memory. Apply adds or changes lines, AddFrom copies lines in,
 * and DeleteLines and SortLines rearrange them; all work directly on m_lines. Lines are addressed
 * by position, so indexes a caller holds are out of date after a deletion or a sort.
 */
#include "CArticleEditModel.h"

#include <algorithm>
#include <cmath>

#include "KCaptionMessage.h"
#include "ListSortRules.h"
#include "korvbzf.h"
#include "RcrStringIds.h"

namespace {

int Ask(int id, MsgIcon icon, MsgButtons buttons)
{
    return KMessageBoxCaption(id, CArticleEditModel::kCaption, icon, buttons);
}

}  // namespace

CArticleEditModel::CArticleEditModel(std::string article, std::vector<COrder> lines)
    : m_strArticle(std::move(article)), m_lines(std::move(lines))
{
}

bool CArticleEditModel::IsNumberFree(const std::string& number) const
{
    return std::none_of(m_lines.begin(), m_lines.end(), [&](const COrder& l) { return l.m_szNumber == number; });
}

COrderEditOutcome CArticleEditModel::Apply(const COrderEditFields& fields, const std::vector<int>& selected)
{
    COrderEditOutcome out;
    if (!OrderLineFields::CheckLimits(fields, kCaption, out)) return out;
    // The number check works on a list of line indexes; here it is given every line, because all
    // of them belong to this one article.
    std::vector<int> all(m_lines.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    if (!OrderLineFields::CheckNumberFree(m_lines, all, fields.number, selected, kCaption)) return out;
    // Up to this point no line has been touched, so a refused check or a declined question leaves
    // the article as it was.
    if (!OrderLineFields::ConfirmChange(selected, kCaption, out)) return out;
    if (selected.size() >= 2) {
        COrderEditProps take;
        // Preset before the question is asked, so the callback receives the material as already
        // chosen and may alter it. Without a callback the group change ends here like a cancelled
        // one.
        take.material = true;
        if (!m_askProperties || !m_askProperties(take)) return out;
        for (int i : selected) {
            if (i < 0 || static_cast<size_t>(i) >= m_lines.size()) continue;
            COrder& line = m_lines[static_cast<size_t>(i)];
            line = OrderLineFields::Fill(line, fields, take, -1);
            // Whatever was taken over, an article's line has no material.
            line.m_nMaterial = -1;
            line.m_szManufactured = m_strArticle;
        }
        out.changed = true;
        return out;
    }
    // An empty selection starts from a blank COrder, a single one from the existing line. That
    // single index must lie within m_lines.
    const COrder line = OrderLineFields::FillAll(
        selected.empty() ? COrder() : m_lines[static_cast<size_t>(selected[0])], fields, -1, m_strArticle);
    out.changed = true;
    if (!selected.empty()) {
        m_lines[static_cast<size_t>(selected[0])] = line;
        return out;
    }
    m_lines.push_back(line);
    OrderLineFields::NoteNewLine(out, fields.number);
    return out;
}

bool CArticleEditModel::DeleteLines(std::vector<int> selected)
{
    if (selected.empty()) return false;
    if (Ask(StrId::MsgDeletePart, MsgIcon::Question, MsgButtons::OkCancel) != IDOK) return false;
    // Erasing from the highest index down keeps the remaining indexes valid: for 1, 3, 3 the order
    // is 3, then 1. Sorting also puts duplicates side by side for unique, so no line is erased
    // twice.
    std::sort(selected.rbegin(), selected.rend());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    for (int i : selected)
        if (i >= 0 && static_cast<size_t>(i) < m_lines.size()) m_lines.erase(m_lines.begin() + i);
    return true;
}

void CArticleEditModel::AddFrom(const std::vector<COrder>& lines)
{
    // The counter lives across the loop and each added line takes its number at once. With 1 and 3
    // in use, two added lines get 2 and 4. `lines` must not be m_lines itself, since push_back
    // would invalidate the iteration.
    std::string number = "1";
    for (COrder line : lines) {
        while (!IsNumberFree(number)) GetNextNumber(&number);
        line.m_szNumber = number;
        line.m_szManufactured = m_strArticle;
        m_lines.push_back(line);
    }
}

void CArticleEditModel::SortLines(int column)
{
    std::vector<std::string> keys;
    // Any column other than 5 sorts by the part number.
    for (const COrder& line : m_lines)
        keys.push_back(ListSortRules::TextKey(column == 5 ? line.GetFibreStr() : line.m_szNumber));
    const std::vector<int> order = ListSortRules::SortedOrder(keys, !m_bSortPartsDesc);
    std::vector<COrder> sorted;
    for (int i : order) sorted.push_back(m_lines[static_cast<size_t>(i)]);
    m_lines = std::move(sorted);
    m_bSortPartsDesc = !m_bSortPartsDesc;
}

std::vector<std::string> CArticleEditModel::RowTexts(const COrder& line, const KUnitSettings& units)
{
    std::vector<std::string> t = COrderEditModel::RowTexts(line, units);
    if (t.size() > 6) t.resize(6);  // no material column
    return t;
}

CPreviewRect CArticleEditModel::Preview(float length, float partWidth, int width, int height)
{
    CPreviewRect r;
    // Also refuses a value that is not a number.
    if (!(length > 0) || !(partWidth > 0) || width <= 10 || height <= 10) return r;
    const double sx = (width - 10) / static_cast<double>(length);
    const double sy = (height - 10) / static_cast<double>(partWidth);
    // One scale for both directions keeps the proportions. For a 1000 x 500 part in 210 x 210
    // pixels the scales are 0.2 and 0.4, so 0.2 is used: left 5, right 205, bottom 205, top 105.
    const double s = std::min(sx, sy);
    r.empty = false;
    r.left = 5;
    r.bottom = height - 5;
    r.right = r.left + static_cast<int>(std::trunc(length * s));
    r.top = r.bottom - static_cast<int>(std::trunc(partWidth * s));
    return r;
}
