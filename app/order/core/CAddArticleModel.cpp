/*
 * Turns the lines of a saved article into lines for the order being edited. The constructor
 * collects the edging indexes in use; ResolveName, TakeMaterial and edits to m_arNewEdge then
 * settle name, material and edging, and AddTo writes the result. The stored m_lines stay
 * unchanged, because LinesForOrder applies the choices to a copy.
 */
#include "CAddArticleModel.h"

#include <algorithm>

#include "COrderEditCatalogue.h"
#include "KCaptionMessage.h"
#include "TextCase.h"
#include "korvbzf.h"

CAddArticleModel::CAddArticleModel(std::vector<COrder> lines) : m_lines(std::move(lines))
{
    if (!m_lines.empty()) m_strArticle = m_lines.front().m_szManufactured;
    for (const COrder& line : m_lines)
        for (size_t k = 0; k < 4; ++k) {
            // The edging index of a side counts only while its m_abEdge flag is set, so a leftover
            // index on an unedged side is not offered for replacement.
            if (!line.m_abEdge[k]) continue;
            const int edge = line.m_anEdge[k];
            if (std::find(m_arPrevEdge.begin(), m_arPrevEdge.end(), edge) == m_arPrevEdge.end())
                m_arPrevEdge.push_back(edge);
        }
    // Starts as a one-to-one mapping. Both vectors must keep the same length, since LinesForOrder
    // uses a position found in one as an index into the other.
    m_arNewEdge = m_arPrevEdge;
}

bool CAddArticleModel::ResolveName(const std::vector<std::string>& orderArticles,
                                   const std::function<bool(std::string& name)>& askName)
{
    auto taken = [&](const std::string& name) {
        return std::any_of(orderArticles.begin(), orderArticles.end(),
                           [&](const std::string& a) { return EqualNoCase(a, name); });
    };
    std::string proposal = m_strArticle + "_1";
    while (taken(m_strArticle)) {
        while (taken(proposal)) GetNextNumber(&proposal);
        std::string name = proposal;
        if (!askName || !askName(name)) return false;
        m_strArticle = name;
        // The outer loop tests the answer again; if it is taken too, the next proposal counts on
        // from what was typed instead of from the article's first name.
        proposal = name;
    }
    return true;
}

bool CAddArticleModel::TakeMaterial(const std::string& text)
{
    m_strMaterial = text;
    m_nMaterial = OrderEditCatalogue::MaterialIndex(text);
    if (m_nMaterial >= 0) return true;
    KMessageBoxCaption(kMsgSelectMaterial, kCaption, MsgIcon::Information);
    return false;
}

std::vector<COrder> CAddArticleModel::LinesForOrder() const
{
    std::vector<COrder> out = m_lines;
    for (COrder& line : out) {
        line.m_nMaterial = static_cast<int16_t>(m_nMaterial);
        for (size_t k = 0; k < 4; ++k) {
            if (!line.m_abEdge[k]) continue;
            const auto at = std::find(m_arPrevEdge.begin(), m_arPrevEdge.end(), line.m_anEdge[k]);
            if (at != m_arPrevEdge.end()) line.m_anEdge[k] = m_arNewEdge[static_cast<size_t>(at - m_arPrevEdge.begin())];
        }
        line.m_szManufactured = m_strArticle;
    }
    return out;
}

void CAddArticleModel::AddTo(IOrderEditHost& order, std::vector<CManufactured>& articles) const
{
    CManufactured article;
    article.m_szName = m_strArticle;
    article.m_nAmount = 1;
    articles.push_back(article);
    for (const COrder& line : LinesForOrder()) order.SetOrderPart(-1, line);
}
