#pragma once
// The Nesting Plan Specification of one plan: title and information block, the
// table of the part lines on the plan, and the table of the rests it makes.
// Its pages are planned from the figures alone, so any page can be drawn on
// its own and comes out the same.
#include <vector>

#include "CPrintStyle.h"
#include "CPrintSource.h"
#include "CPrintTexts.h"
#include "KDrawList.h"

struct CPlanSpecPage {
    static constexpr int kFirst = 9990;      // as first row: title, block, table from row 0
    static constexpr int kRestsOnly = 9991;  // as first row: only the rests table
    static constexpr int kEnd = 9996;        // as end row: the table ends here
    static constexpr int kEndRests = 9997;   // as end row: the table ends, the rests follow
    int first = 0;
    int end = 0;
    bool operator==(const CPlanSpecPage&) const = default;
};

// The page plan of `rows` part lines and `rests` rests on pages `height`
// high, with the line heights of the heading, the table header and a row;
// rows end above the footer.
std::vector<CPlanSpecPage> PlanSpecPagePlan(int rows, int rests, int height, int dh, int th, int dt);

// A part line of the plan with the number of its parts placed on it.
struct CPlanSpecRow {
    int line = 0;
    int onPlan = 0;
};
// In the order of their first placement.
std::vector<CPlanSpecRow> PlanSpecRows(const CCart& plan);

std::vector<KDrawList> LayoutPlanSpec(const CPrintSource& source, int plan, const CPrintStyle& s,
                                      const KTextMetrics& metrics, const CPageFrame& frame);
