// Golden dumps of whole pages: a plan with a part and a rest, and a cutting
// plan with its route, each on a small page, primitive by primitive.
#include <gtest/gtest.h>

#include "CPrintDocument.h"
#include "PrintFixtures.h"

namespace {

struct GoldenPages : ::testing::Test {
    PrintOrder order;
    HalfMetrics metrics;
    CPrintStyle s;

    GoldenPages()
    {
        // A sheet of 1000 x 500 with one part of 600 x 400 and a rest beside it.
        CCart plan = Sheet(1000, 500);
        AddPart(plan, Placed(0, 0, 0, 600, 400));
        order.AddPlan(plan, {CCut(500, 0, 604, 604), CCut(404, 404, 0, 604)});
        CSheetWaste rest;
        rest.m_nNumber = 3;
        rest.m_nCart = 0;
        rest.m_szOrder = "Kitchen";
        rest.m_fX = 604;
        rest.m_fY = 0;
        rest.m_fLength = 396;
        rest.m_fWidth = 500;
        order.store.rests.push_back(rest);
        s.printScale = 0;
        s.units.sizeDigits = 0;
    }
    std::string Page(int kind, unsigned content)
    {
        s.structPrint = content;
        CPrintJobData job{kind, {0}, 1, "Kitchen", "12/19/26", "05:30:00"};
        return Dump(CPrintDocument(job, order.source, s, metrics, 1200, 900).Page(1));
    }
};

TEST_F(GoldenPages, Plan)
{
    // At 1 : 9 the sheet lies 44 from the left and 100 below the top; the
    // part's number at its upper right corner, its dimensions along the
    // lower left edges; the rest crossed, with its number; the caption, the
    // material down the right side and the scale under the sheet.
    EXPECT_EQ(Page(kPrintPlans, CPrintStyle::kNumbers | CPrintStyle::kSizes | CPrintStyle::kRests |
                                    CPrintStyle::kScale | CPrintStyle::kMaterial),
              R"(rect 44,99,1156,654
rect 44,211,712,654
poly 44,211 711,211 711,655 44,655 44,211
rect 715,99,1155,655
line 715,655 1155,99
line 715,99 1155,655
text 1145,109 h40 R "3"
text 760,610 h35 L "396"
text 725,610 h35 L e900 "500"
text 701,221 h40 R "7"
text 89,610 h35 L "600"
text 54,610 h35 L e900 "400"
text 44,50 h40 L "Nesting plan No1 Q-ty: 1"
text 1195,110 h35 L e2700 "Chipboard"
text 1155,660 h30 R "1 : 9"
text 50,10 h30 L ""
rect 869,0,1191,61 r10
text 1179,10 h40 R "Order:  Kitchen"
text 10,875 h25 L "Date:12/19/26  Time:05:30:00"
text 1190,875 h25 R "Nested and printed in Korvo Q-Plan system"
text 600,865 h35 C "1"
)");
}

TEST_F(GoldenPages, CuttingPlan)
{
    // Numbers in blue and centred; the vertical cut first (no horizontal
    // one crosses the sheet), labelled with the right piece less the kerf of
    // 4; then the horizontal cut of the piece left of it, labelled above.
    EXPECT_EQ(Page(kPrintCuttingPlans, CPrintStyle::kNumbers | CPrintStyle::kRests), R"(rect 44,99,1156,654
text 935,356 h40 C blue "3"
text 377,412 h40 C blue "7"
line 715,99 715,655
text 720,362 h30 L "  392"
line 825,392 715,392
line 725,388 715,392
line 725,396 715,392
line 44,206 715,206
text 364,201 h30 L e900 "   92"
line 394,91 394,206
line 390,196 394,206
line 398,196 394,206
text 44,50 h40 L "Nesting plan No1 Q-ty: 1"
text 50,10 h30 L ""
rect 869,0,1191,61 r10
text 1179,10 h40 R "Order:  Kitchen"
text 10,875 h25 L "Date:12/19/26  Time:05:30:00"
text 1190,875 h25 R "Nested and printed in Korvo Q-Plan system"
text 600,865 h35 C "1"
)");
}

} // namespace
