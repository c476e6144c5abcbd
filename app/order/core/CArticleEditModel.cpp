#include "CArticleEditModel.h"

#include <algorithm>
#include <cmath>

#include "KCaptionMessage.h"
#include "ListSortRules.h"
#include "korvbzf.h"

namespace {

constexpr int kMsgNumberTaken = 191;
constexpr int kMsgSelectFirst = 192;
constexpr int kMsgChangeSelected = 193;
constexpr int kMsgDeletePart = 221;

int Ask(int id, MsgIcon icon, MsgButtons buttons, const std::string& extra = {})
{
    return KMessageBoxCaption(id, CArticleEditModel::kCaption, icon, buttons, 0, extra);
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
    if (const auto [id, field] = COrderEditModel::LimitMessage(fields); id != 0) {
        Ask(id, MsgIcon::Exclamation, MsgButtons::Ok);
        out.focus = field;
        return out;
    }
    auto takenByOther = [&](const std::vector<int>& except) {
        for (size_t i = 0; i < m_lines.size(); ++i)
            if (m_lines[i].m_szNumber == fields.number &&
                std::find(except.begin(), except.end(), static_cast<int>(i)) == except.end())
                return true;
        return false;
    };
    if (selected.empty() && takenByOther({})) {
        Ask(kMsgNumberTaken, MsgIcon::Information, MsgButtons::Ok, LoadStr(kMsgSelectFirst));
        return out;
    }
    if (selected.size() == 1 && takenByOther(selected)) {
        Ask(kMsgNumberTaken, MsgIcon::Information, MsgButtons::Ok);
        return out;
    }
    if (!selected.empty() && Ask(kMsgChangeSelected, MsgIcon::Question, MsgButtons::OkCancel) != IDOK) {
        out.clearSelection = true;
        return out;
    }
    auto fill = [&](COrder line, const COrderEditProps& take) {
        if (take.length) line.m_fLength = fields.length;
        if (take.width) line.m_fWidth = fields.width;
        if (take.thick) line.m_fThick = fields.thick;
        if (take.quantity) line.m_nAmount = static_cast<int16_t>(fields.quantity);
        if (take.fibre) line.m_byFibre = static_cast<uint8_t>(fields.fibre);
        if (take.edges)
            for (size_t k = 0; k < 4; ++k) {
                line.m_abEdge[k] = fields.edges[k] >= 0 ? 1 : 0;
                if (fields.edges[k] >= 0) line.m_anEdge[k] = fields.edges[k];
            }
        line.m_nMaterial = -1;
        line.m_szManufactured = m_strArticle;
        return line;
    };
    if (selected.size() >= 2) {
        COrderEditProps take;
        take.material = true;
        if (!m_askProperties || !m_askProperties(take)) return out;
        for (int i : selected)
            if (i >= 0 && static_cast<size_t>(i) < m_lines.size())
                m_lines[static_cast<size_t>(i)] = fill(m_lines[static_cast<size_t>(i)], take);
        out.changed = true;
        return out;
    }
    const COrderEditProps all{true, true, true, true, true, true, true};
    COrder line = selected.empty() ? COrder() : m_lines[static_cast<size_t>(selected[0])];
    line = fill(line, all);
    line.m_szNumber = fields.number;
    line.m_szName = COrderEditModel::CutName(fields.name);
    out.changed = true;
    if (!selected.empty()) {
        m_lines[static_cast<size_t>(selected[0])] = line;
        return out;
    }
    m_lines.push_back(line);
    out.newLine = true;
    out.nextNumber = fields.number;
    GetNextNumber(&out.nextNumber);
    return out;
}

bool CArticleEditModel::DeleteLines(std::vector<int> selected)
{
    if (selected.empty()) return false;
    if (Ask(kMsgDeletePart, MsgIcon::Question, MsgButtons::OkCancel) != IDOK) return false;
    std::sort(selected.rbegin(), selected.rend());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    for (int i : selected)
        if (i >= 0 && static_cast<size_t>(i) < m_lines.size()) m_lines.erase(m_lines.begin() + i);
    return true;
}

void CArticleEditModel::AddFrom(const std::vector<COrder>& lines)
{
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
    for (const COrder& line : m_lines)
        keys.push_back(ListSortRules::TextKey(column == 5 ? line.GetFibreStr() : line.m_szNumber));
    const std::vector<int> order = ListSortRules::SortedOrder(keys, !m_bSortPartsDesc);
    std::vector<COrder> sorted;
    for (int i : order) sorted.push_back(m_lines[static_cast<size_t>(i)]);
    m_lines = std::move(sorted);
    m_bSortPartsDesc = !m_bSortPartsDesc;
}

std::vector<std::string> CArticleEditModel::RowTexts(const COrder& line, int digitSize, int digitThick)
{
    std::vector<std::string> t = COrderEditModel::RowTexts(line, digitSize, digitThick);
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
    const double s = std::min(sx, sy);
    r.empty = false;
    r.left = 5;
    r.bottom = height - 5;
    r.right = r.left + static_cast<int>(std::trunc(length * s));
    r.top = r.bottom - static_cast<int>(std::trunc(partWidth * s));
    return r;
}
