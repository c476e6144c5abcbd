/*
 * Fills one tree with the saved articles and moves ticked parts between it and a second tree.
 * Within a side, `articles` and `tree` run in parallel, and each part node's `data` is the
 * position of its line in `lines`. Load builds these links and Move has to renumber them on both
 * sides with every part it transfers, so that SelectedLines matches what the selection tree shows.
 */
#include "CAddFromArticlesModel.h"

#include <algorithm>

#include "CDataBase.h"
#include "KPlatform.h"
#include "UnitSettings.h"

void CAddFromArticlesModel::Load()
{
    m_basic = {};
    m_sel = {};
    const KUnitSettings units = UnitSettings(*pDB);
    std::vector<std::string> names;
    pDB->GetFileList("kvi", names);
    for (const std::string& name : names) {
        std::vector<COrder> lines;
        // The lines are asked for only after the file was read. On failure the loop goes on before
        // anything is added to m_basic, so its three lists stay in step.
        if (!pDB->ReadOrderData(name, CDataBase::kModeArticle) || pDB->GetOrderData(lines) < 0) {
            KMessageBox(kMsgNotRead, MsgIcon::Information, MsgButtons::Ok, 0, name);
            continue;
        }
        CCheckNode node;
        node.text = name;
        for (const COrder& line : lines) {
            CCheckNode part;
            part.text = PartText(line, units);
            // Taken before the push_back, so it is the index the line is about to get.
            part.data = static_cast<int>(m_basic.lines.size());
            m_basic.lines.push_back(line);
            node.children.push_back(part);
        }
        m_basic.articles.push_back(name);
        m_basic.tree.push_back(node);
    }
}

std::string CAddFromArticlesModel::PartText(const COrder& line, const KUnitSettings& units)
{
    return line.m_szNumber + " - " + line.m_szName + " [" + LengthText(line.m_fThick, UnitKind::Thick, units) +
           " x " + LengthText(line.m_fLength, UnitKind::Size, units) + " x " +
           LengthText(line.m_fWidth, UnitKind::Size, units) + "]";
}

void CAddFromArticlesModel::MoveChecked(bool toSelection)
{
    if (toSelection)
        Move(m_basic, m_sel);
    else
        Move(m_sel, m_basic);
}

void CAddFromArticlesModel::Move(CArticleTreeSide& from, CArticleTreeSide& to)
{
    size_t p = 0;
    while (p < from.tree.size()) {
        CCheckNode& top = from.tree[p];
        size_t c = 0;
        while (c < top.children.size()) {
            if (!top.children[c].ticked) {
                ++c;
                // `c` advances only past unticked parts; after a transfer the next part slides
                // into the same position and is looked at there.
                continue;
            }
            const int index = top.children[c].data;
            // A copy, because the source element is erased below while the line's article name and
            // contents are still needed.
            const COrder line = from.lines[static_cast<size_t>(index)];
            // The destination article node, created at the end when missing.
            auto at = std::find(to.articles.begin(), to.articles.end(), line.m_szManufactured);
            if (at == to.articles.end()) {
                to.articles.push_back(line.m_szManufactured);
                CCheckNode node;
                node.text = line.m_szManufactured;
                node.expanded = true;
                to.tree.push_back(node);
                at = to.articles.end() - 1;
            }
            CCheckNode part = top.children[c];
            part.ticked = false;
            // The node copied from the source still holds the source index; it is replaced by the
            // line's position at the end of the destination.
            part.data = static_cast<int>(to.lines.size());
            to.lines.push_back(line);
            CCheckNode& dest = to.tree[static_cast<size_t>(at - to.articles.begin())];
            dest.children.push_back(part);
            dest.ticked = false;
            // The source loses the line; later references move down.
            from.lines.erase(from.lines.begin() + index);
            // All articles of the side share one `lines` vector, so every node is visited, not
            // just those of `top`. After erasing index 2, nodes holding 3 and 4 become 2 and 3,
            // while 0 and 1 stay.
            for (CCheckNode& t : from.tree)
                for (CCheckNode& n : t.children)
                    if (n.data > index) --n.data;
            top.children.erase(top.children.begin() + static_cast<std::ptrdiff_t>(c));
        }
        if (top.children.empty()) {
            from.tree.erase(from.tree.begin() + static_cast<std::ptrdiff_t>(p));
            // The name goes together with its node, as a position in one list is used to index the
            // other. `p` stays, since the next article has moved into its place.
            from.articles.erase(from.articles.begin() + static_cast<std::ptrdiff_t>(p));
        } else {
            top.ticked = false;
            ++p;
        }
    }
}
