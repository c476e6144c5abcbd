// Colour names of the colour combo box and its rows, and the link control's
// binding, colours, fitting and opening-error texts.
#include <gtest/gtest.h>

#include "CColorList.h"
#include "CHyperLinkModel.h"
#include "CScriptedPlatform.h"

namespace {
// Packs red into the lowest byte, green into the second and blue into the third, so Rgb(10, 20,
// 30) is 0x1E140A. Nothing masks the arguments, so each must lie in 0 to 255 or it would spill
// into its neighbour.
constexpr uint32_t Rgb(int r, int g, int b) { return static_cast<uint32_t>(r | (g << 8) | (b << 16)); }
}  // namespace

TEST(CColorList, ColoursWithoutANameAreNamedByGreyOrRgb)
{
    CScriptedPlatform platform;
    CColorList list;
    struct Case {
        uint32_t colour;
        std::string name;
    };
    // The grey percentage measures darkness, not brightness: level 11 lies (255 - 11) / 255 =
    // 95.7% of the way to black and reads "Gray 96%". Level 8 would come to 97% but is already
    // named "Black", so near-black greys share the name of pure black.
    const Case cases[] = {
        {Rgb(128, 128, 128), "Gray 50%"}, {Rgb(192, 192, 192), "Gray 25%"}, {Rgb(255, 255, 255), "White"},
        {Rgb(0, 0, 0), "Black"},          {Rgb(8, 8, 8), "Black"},          {Rgb(11, 11, 11), "Gray 96%"},
        {Rgb(10, 20, 30), "rgb(10,20,30)"},
    };
    for (const Case& c : cases) EXPECT_EQ(list.GetColorName(c.colour), c.name) << std::hex << c.colour;
    // The same colour read "rgb(10,20,30)" in the loop above; a name supplied with the colour
    // takes precedence over the generated one.
    list.AddColor(Rgb(10, 20, 30), "Navy-ish");
    EXPECT_EQ(list.GetColorName(Rgb(10, 20, 30)), "Navy-ish");
}

TEST(CColorList, AdvancedRowStaysLastAndMarksItsSelection)
{
    CScriptedPlatform platform;
    CColorList list;
    EXPECT_EQ(list.RowCount(), 0);
    list.AddColor(Rgb(255, 0, 0));
    list.AddColor(Rgb(0, 255, 0));
    // Two colours give three rows, because the "Advanced..." row is counted too. It was absent
    // from the count of the empty list.
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.GetName(0), "rgb(255,0,0)");
    EXPECT_EQ(list.GetName(2), "Advanced...");
    EXPECT_EQ(list.CurColorOfRow(2), CColorList::kAdvanced);
    EXPECT_EQ(list.CurColorOfRow(1), Rgb(0, 255, 0));
    // Rows outside the list yield 0, which is also the value of black, so a caller can't tell a
    // bad row from black by the result.
    EXPECT_EQ(list.CurColorOfRow(-1), 0u);
    EXPECT_EQ(list.GetColor(5), 0u);
    EXPECT_EQ(list.RowForColor(Rgb(1, 2, 3)), 0);  // not listed: row 0
    EXPECT_EQ(list.RowForColor(0), 2);             // black never added: the "Advanced..." entry
    EXPECT_EQ(list.FindColor(0), -1);
}

TEST(CHyperLinkModel, TextAndTargetFillEachOther)
{
    CHyperLinkModel withTarget;
    withTarget.m_strURL = "https://example.org/";
    // An empty text takes the target as its caption; in the second half the target is empty and is
    // taken from the text instead.
    EXPECT_EQ(withTarget.Bind(""), "https://example.org/");
    CHyperLinkModel withText;
    EXPECT_EQ(withText.Bind("https://vettamo.example/"), "https://vettamo.example/");
    EXPECT_EQ(withText.m_strURL, "https://vettamo.example/");
}

TEST(CHyperLinkModel, ColourFollowsHoverThenVisited)
{
    CHyperLinkModel link;
    EXPECT_EQ(link.TextColour(), CHyperLinkModel::kDefaultLink);
    link.Clicked(true);
    EXPECT_EQ(link.TextColour(), CHyperLinkModel::kDefaultVisited);
    // The link is still visited here, which shows that hovering outranks the visited colour.
    link.m_bHover = true;
    EXPECT_EQ(link.TextColour(), CHyperLinkModel::kSystemHighlight);
    link.m_bHover = false;
    link.Clicked(false);  // a failed click clears the visited state
    EXPECT_EQ(link.TextColour(), CHyperLinkModel::kDefaultLink);
}

TEST(CHyperLinkModel, FitKeepsTheAlignedEdge)
{
    const KRect window{10, 20, 110, 60};
    const KSize text{40, 10};
    // The 100 by 40 window shrinks to the 40 by 10 text. Left alignment keeps x = 10, right
    // alignment gives 110 - 40 = 70, and centring gives 10 + (100 - 40) / 2 = 40. The last
    // argument centres vertically as well: 20 + (40 - 10) / 2 = 35 instead of the top edge 20.
    EXPECT_EQ(CHyperLinkModel::Fit(window, text, CHyperLinkModel::kLeft, false), (KRect{10, 20, 50, 30}));
    EXPECT_EQ(CHyperLinkModel::Fit(window, text, CHyperLinkModel::kRight, false), (KRect{70, 20, 110, 30}));
    EXPECT_EQ(CHyperLinkModel::Fit(window, text, CHyperLinkModel::kCenter, true), (KRect{40, 35, 80, 45}));
}

TEST(CHyperLinkModel, ErrorTextsByCode)
{
    const std::string head = "Unable to open hyperlink:\n\n";
    EXPECT_EQ(CHyperLinkModel::ErrorText(26), head + "A sharing violation occurred. ");
    EXPECT_EQ(CHyperLinkModel::ErrorText(1), head + "Unknown Error (1) occurred.");
    // A code without a text of its own is printed as a number, and a negative one keeps its sign.
    EXPECT_EQ(CHyperLinkModel::ErrorText(4), head + "Unknown Error (4) occurred.");
    EXPECT_EQ(CHyperLinkModel::ErrorText(-3), head + "Unknown Error (-3) occurred.");
    EXPECT_EQ(CHyperLinkModel::ErrorText(31), head + "There is no application associated\nwith the given filename extension.");
}
