// Cut lines of a cutting plan and their dimension labels, on a page at one
// unit per plan unit with the sheet's lower-left corner at the page origin:
// the trim cuts, which piece a cut is labelled with and on which side, the
// labels moving past each other, and cuts that cross no whole piece.
#include <gtest/gtest.h>

#include "CCutLines.h"
#include "CPrintTexts.h"
#include "PrintFixtures.h"

namespace {

CCut Horizontal(float y, float left, float right) { return CCut(y, y, left, right); }
CCut Vertical(float x, float bottom, float top) { return CCut(top, bottom, x, x); }

struct CutLines : ::testing::Test {
    CScriptedPlatform platform;
    HalfMetrics metrics;
    CPrintCanvas canvas{metrics};
    std::vector<KRect> rects;
    CCutLines lines{canvas, [](float x, float y) { return KPoint{static_cast<int>(x), static_cast<int>(y)}; }, 4.0f,
                    0, rects};

    std::vector<KDrawText> Labels() const { return canvas.List().Of<KDrawText>(); }
    // Cut lines, without the leaders and arrowheads (those are short).
    int LongLines() const
    {
        int n = 0;
        for (const KDrawLine& l : canvas.List().Of<KDrawLine>())
            if (std::abs(l.to.x - l.from.x) + std::abs(l.to.y - l.from.y) > 200) ++n;
        return n;
    }
};

TEST_F(CutLines, TrimCutIsLabelledWithTheDetectionDistance)
{
    // 3 inside the top edge: a trim; 10 inside the bottom one: not a trim, but
    // it runs across the whole sheet, so the passes draw it.
    lines.Draw({Horizontal(997, 0, 2000), Horizontal(10, 0, 2000)}, 2000, 1000);
    EXPECT_EQ(LongLines(), 2);
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "    5");
    EXPECT_EQ(labels[0].alignX, KTextAlignX::Left);  // above the line, reading upwards
    EXPECT_EQ(labels[0].escapement, 900);
    // The second measures the piece below it, less the kerf.
    EXPECT_EQ(labels[1].text, "    6");
    EXPECT_EQ(labels[1].alignX, KTextAlignX::Right);  // below
}

TEST_F(CutLines, LabelTakesTheSmallerPieceLessTheKerf)
{
    struct Case {
        CCut cut;
        float L, W;
        const char* text;
        KTextAlignX align;
        int escapement;
    };
    const Case cases[] = {
        {Horizontal(600, 0, 3000), 3000, 2000, "  596", KTextAlignX::Right, 900},  // below
        {Horizontal(1000, 0, 3000), 3000, 2000, "  996", KTextAlignX::Left, 900},  // equal: the upper one
        {Vertical(1000, 0, 1000), 2000, 1000, "  996", KTextAlignX::Left, 0},      // equal: the right one
        {Vertical(300, 0, 1000), 2000, 1000, "  296", KTextAlignX::Right, 0},      // the left one
    };
    for (const Case& c : cases) {
        canvas.Clear();
        rects.clear();
        CCutLines one(canvas, [](float x, float y) { return KPoint{static_cast<int>(x), static_cast<int>(y)}; }, 4.0f,
                      0, rects);
        one.Draw({c.cut}, c.L, c.W);
        SCOPED_TRACE(c.text);
        const auto labels = Labels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].text, c.text);
        EXPECT_EQ(labels[0].alignX, c.align);
        EXPECT_EQ(labels[0].escapement, c.escapement);
        EXPECT_EQ(rects.size(), 1u);
    }
}

TEST_F(CutLines, LabelMovesAlongItsCutPastWhatItWouldCoverOrIsLeftOut)
{
    // Above a cut at 600 from 0 to 1000: 5 characters, 110 long, 30 wide
    // about the middle (485 to 515).
    const KRect line{0, 600, 1000, 600};
    rects = {{480, 700, 520, 650}};
    lines.PrintCutDimension(line, 100, CCutLines::Side::Above);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[1], (KRect{522, 710, 552, 600}));
    EXPECT_EQ(Labels().at(0).at, (KPoint{522, -605}));
    // A second label of the same cut moves past both.
    lines.PrintCutDimension(line, 100, CCutLines::Side::Above);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[2].left, 554);

    // Something covering the whole line: it runs off the end twice and is left out.
    rects = {{0, 800, 1000, 500}};
    const size_t before = Labels().size();
    lines.PrintCutDimension(line, 100, CCutLines::Side::Above);
    EXPECT_EQ(rects.size(), 1u);
    EXPECT_EQ(Labels().size(), before);
}

TEST_F(CutLines, VerticalLabelMovesDownPastAPartNumber)
{
    const KRect line{500, 1000, 500, 0};
    // Left of the line, about its middle (485 to 515): a number is there.
    rects = {{400, 520, 490, 480}};
    lines.PrintCutDimension(line, 20, CCutLines::Side::Left);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[1].top, 478);
    EXPECT_EQ(rects[1].bottom, 448);
}

TEST_F(CutLines, CutsThatMissTheEdgesByMoreThanHalfAKerfAreNotDrawn)
{
    // Tolerance 2: the first starts 3 in from the left edge.
    lines.Draw({Horizontal(400, 3, 2000), Horizontal(600, 1, 2000), Vertical(1000, 600, 1000)}, 2000, 1000);
    EXPECT_EQ(LongLines(), 2);
    // The vertical cut halves the piece above 600: labelled with the right half.
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1].text, "  996");
}

} // namespace
