#pragma once
// "Edges of Parts" without its window: the part lines of an order (with the
// loose parts' node) or of one article grouped by article in a check-box
// tree, the edging each side of a part shows, and Apply, which gives the
// chosen edging to every ticked part of the caller's lines in place.
#include <array>
#include <string>
#include <vector>

#include "CCheckTree.h"
#include "LengthText.h"
#include "RcrStringIds.h"
#include "Records.h"

class CEdgesOfPartsModel {
public:
    static constexpr int kMsgTickParts = StrId::MsgTickParts;
    static constexpr int kCaption = StrId::EdgingMaterial;  // "Edging material"

    CEdgesOfPartsModel(bool order, std::vector<CManufactured> articles, std::vector<COrder>& parts);

    int m_bOrder = 0;
    std::vector<CManufactured> m_arArticles;
    std::vector<COrder>* m_pParts = nullptr;

    std::vector<CCheckNode> BuildTree(const KUnitSettings& units) const;
    std::string PartText(const COrder& line, const KUnitSettings& units) const;
    // Catalogue index shown on each side of line `line`; -1 for "- no edge -"
    // (not edged, or an index that names no named edging material).
    std::array<int, 4> SideEdges(int line) const;
    // `sides`: -1 "- no edge -" (the side loses its edging, the index stays),
    // else the catalogue index. False, after message 245, when `lines` is
    // empty.
    bool Apply(const std::vector<int>& lines, const std::array<int, 4>& sides);
};
