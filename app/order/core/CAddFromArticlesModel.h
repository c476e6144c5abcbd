#pragma once
// "Add from Articles" without its window: every saved article with its part
// lines in the basic list, ticked parts moved into the selection and back.
// Each side keeps its article names, its lines and its tree, whose part
// nodes name their lines by index in that side's lines.
#include <string>
#include <vector>

#include "CCheckTree.h"
#include "LengthText.h"
#include "RcrStringIds.h"
#include "Records.h"

struct CArticleTreeSide {
    std::vector<std::string> articles;
    std::vector<COrder> lines;
    std::vector<CCheckNode> tree;  // one top-level node per entry of `articles`
};

class CAddFromArticlesModel {
public:
    static constexpr int kMsgNotRead = StrId::MsgNotRead;  // "The article could not be read: " + name

    CArticleTreeSide m_basic;
    CArticleTreeSide m_sel;

    // The articles of the database folder; one that cannot be read is told
    // by name and left out (none of its lines, none of another's).
    void Load();
    // Moves the ticked part nodes of one side to the other.
    void MoveChecked(bool toSelection);
    // What the caller takes after OK.
    const std::vector<COrder>& SelectedLines() const { return m_sel.lines; }

    // "No - name [thick x length x width]".
    static std::string PartText(const COrder& line, const KUnitSettings& units);

private:
    static void Move(CArticleTreeSide& from, CArticleTreeSide& to);
};
