/*
 * Groups the caller's part lines by article into a check-box tree and writes the chosen edging
 * back into those same lines. Each part node carries its line's index in the shared vector, and
 * Apply takes such indexes, so lines must not be inserted, removed or reordered between building
 * the tree and applying. The vector is held by pointer and must outlive the model.
 */
#include "CEdgesOfPartsModel.h"

#include "ArticleName.h"
#include "COrderEditCatalogue.h"
#include "COrderEditModel.h"
#include "KCaptionMessage.h"

CEdgesOfPartsModel::CEdgesOfPartsModel(bool order, std::vector<CManufactured> articles, std::vector<COrder>& parts)
    : m_bOrder(order ? 1 : 0), m_arArticles(std::move(articles)), m_pParts(&parts)
{
}

std::string CEdgesOfPartsModel::PartText(const COrder& line, const KUnitSettings& units) const
{
    std::string text = line.m_szNumber + " - " + line.m_szName + " [" +
                       LengthText(line.m_fLength, UnitKind::Size, units) + " x " +
                       LengthText(line.m_fWidth, UnitKind::Size, units);
    if (m_bOrder) text += ", " + line.GetMaterialStr();
    return text + "]";
}

std::vector<CCheckNode> CEdgesOfPartsModel::BuildTree(const KUnitSettings& units) const
{
    std::vector<std::string> names;
    if (m_bOrder) names.push_back(COrderEditModel::LooseArticle());
    for (const CManufactured& a : m_arArticles) names.push_back(a.m_szName);
    std::vector<CCheckNode> roots;
    for (const std::string& name : names) {
        CCheckNode top;
        top.text = name;
        for (size_t i = 0; i < m_pParts->size(); ++i) {
            const COrder& line = (*m_pParts)[i];
            // A line whose article matches none of the names gets no node, while a name without
            // lines still gets an empty one.
            if (!SameArticleName(line.m_szManufactured, name)) continue;
            CCheckNode part;
            part.text = PartText(line, units);
            part.data = static_cast<int>(i);
            top.children.push_back(part);
        }
        roots.push_back(top);
    }
    return roots;
}

std::array<int, 4> CEdgesOfPartsModel::SideEdges(int line) const
{
    std::array<int, 4> out{-1, -1, -1, -1};
    if (line < 0 || static_cast<size_t>(line) >= m_pParts->size()) return out;
    const COrder& l = (*m_pParts)[static_cast<size_t>(line)];
    for (size_t k = 0; k < 4; ++k)
        if (l.m_abEdge[k] && !OrderEditCatalogue::EdgeName(l.m_anEdge[k]).empty()) out[k] = l.m_anEdge[k];
    return out;
}

bool CEdgesOfPartsModel::Apply(const std::vector<int>& lines, const std::array<int, 4>& sides)
{
    if (lines.empty()) {
        KMessageBoxCaption(kMsgTickParts, kCaption, MsgIcon::Information);
        return false;
    }
    for (int i : lines) {
        // Indexes outside the vector are passed over, and the result is still true.
        if (i < 0 || static_cast<size_t>(i) >= m_pParts->size()) continue;
        COrder& l = (*m_pParts)[static_cast<size_t>(i)];
        for (size_t k = 0; k < 4; ++k) {
            // All four sides are overwritten on each line: sides {3, -1, -1, -1} edges side 0 with
            // material 3 and clears the flags of the other three.
            l.m_abEdge[k] = sides[k] >= 0 ? 1 : 0;
            if (sides[k] >= 0) l.m_anEdge[k] = sides[k];
        }
    }
    return true;
}
