#pragma once
// "Status of Order" without its window: the order's part lines by article,
// filtered to all, not nested or nested lines, the quantities of the shown
// line and the order totals; and the advanced view's sums of the sheets the
// plans use, the edging per edging material and the length of cuts. Both
// only read the order (the edging totals of the catalogue are refreshed).
#include <cstdint>
#include <string>
#include <vector>

#include "Records.h"

class CVornakApp;

class CStatusOrderModel {
public:
    static constexpr int kShowAll = 0;
    static constexpr int kShowNotNested = 1;
    static constexpr int kShowNested = 2;
    // Expansion of a top-level node.
    static constexpr uint8_t kUnknown = 0;
    static constexpr uint8_t kCollapsed = 1;
    static constexpr uint8_t kExpanded = 2;

    // Set by the command.
    std::vector<CManufactured> m_arArticles;
    int m_nMultiplicity = 0;
    int64_t m_nPartCount = 0;
    int m_nPlanCount = 0;
    int m_nShow = -1;

    std::vector<COrder> m_parts;         // the lines that pass the filter
    std::vector<uint8_t> m_arExpanded;   // loose-parts node first, then each article

    // The part fields.
    float m_fThick = 0;
    std::string m_strFibre;
    int m_nQuantity = 0;
    int64_t m_nTotal = 0;  // the line's total quantity
    int64_t m_nNotNested = 0;

    // What the command sets from the application object.
    void SetFromOrder(const CVornakApp& app);
    // The first filling: every line, one unknown expansion per top-level node.
    void Init(const std::vector<COrder>& lines);
    // A new filter: the lines that pass it, the part fields of the first one.
    void SetFilter(int show, const std::vector<COrder>& lines);
    // Shows line k of m_parts in the part fields (nothing outside them).
    void ShowLine(int k);

    struct PartNode {
        std::string text;
        int line = 0;  // index in m_parts
    };
    struct TopNode {
        std::string text;
        bool expanded = false;
        std::vector<PartNode> parts;
    };
    // The tree: "- not in article -", then every article, each with the
    // lines of its name (exactly) in m_parts order.
    std::vector<TopNode> Tree() const;
    // After a node was expanded or collapsed: one flag per top-level node.
    void SetExpanded(const std::vector<bool>& expanded);

    // Texts of the fields: thickness as the tree shows it on selection.
    std::string ThickText() const;
    static std::string PartText(const COrder& line);

private:
    static bool Passes(int show, const COrder& line);
};

// The advanced view, computed from the application object.
class CStatusOrderAdvModel {
public:
    struct SheetRow {
        std::string material;  // size and material
        int64_t quantity = 0;
    };
    struct EdgeRow {
        std::string name;
        std::string length;  // length and number of edged sides
    };
    std::vector<CCart> m_groups;   // one plan per sheet size, thickness and material
    std::vector<SheetRow> m_sheets;
    std::vector<EdgeRow> m_edges;
    double m_fCutLength = 0;       // total length of cuts of all plans x their quantities

    // Groups the plans, sums the cut lengths and recomputes the edging
    // consumption of the order (which the catalogue keeps).
    void Compute(CVornakApp& app);
    std::string CutLengthText() const;
    static std::string SheetText(const CCart& group);
    static std::string EdgeColumnTitle();
};
