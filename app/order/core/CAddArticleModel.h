#pragma once
// Adding a saved article to the order being edited, without windows: a name
// that is new in the order, one material for all its parts, a replacement
// for each edging material it uses, then its lines appended under that name
// and an article record of multiplicity 1.
//
// Edging materials are kept as full catalogue indexes, so an article whose
// edging lies above index 255 keeps it.
#include <functional>
#include <string>
#include <vector>

#include "COrderEditHost.h"
#include "RcrStringIds.h"
#include "Records.h"

class CAddArticleModel {
public:
    static constexpr int kMsgSelectMaterial = StrId::MsgSelectMaterial;
    static constexpr int kCaption = StrId::ArticleEditModelCaption;  // "Editing Article"

    // The article's lines (`m_articleParts`); its name is that of the first.
    explicit CAddArticleModel(std::vector<COrder> lines);

    std::string m_strArticle;
    // Step 1: the material box's text and the material it names (-1: none).
    std::string m_strMaterial;
    int m_nMaterial = -1;
    // Step 2: distinct edging indexes of the edged sides, in order of first
    // use, and the index replacing each.
    std::vector<int> m_arPrevEdge;
    std::vector<int> m_arNewEdge;

    // Gives the article a name not yet among `orderArticles` (compared
    // without letter case, as the order editor's list finds a row): while
    // the name is taken, `askName` is offered the next free proposal
    // ("Desk_1", "Desk_2", ...) and may change it; false when it cancels.
    bool ResolveName(const std::vector<std::string>& orderArticles,
                     const std::function<bool(std::string& name)>& askName);

    // Step 1's OK: the material named exactly by the box's text; false (after
    // message 224) when there is none.
    bool TakeMaterial(const std::string& text);

    // The lines as they go into the order: material, replaced edging,
    // article name; numbers and everything else as in the article.
    std::vector<COrder> LinesForOrder() const;

    // Appends the article record and the lines.
    void AddTo(IOrderEditHost& order, std::vector<CManufactured>& articles) const;

private:
    std::vector<COrder> m_lines;
};
