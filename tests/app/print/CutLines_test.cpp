// Cut lines of a cutting plan and their dimension labels, on a page at one
// unit per plan unit with the sheet's lower-left corner at the page origin:
// the trim cuts, which piece a cut is labelled with and on which side, the
// labels moving past each other, and cuts that cross no whole piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CCutLines.h"
#include "CPrintTexts.h"
#include "PrintFixtures.h"

namespace {

CCut Horizontal(float y, float left, float right) { return CCut(y, y, left, right); }
CCut Vertical(float x, float bottom, float top) { return CCut(top, bottom, x, x); }

CCuttingValues Kerf(float kerf)
{
    CCuttingValues v;
    v.m_fWidCut = kerf;
    return v;
}

KPoint Unit(float x, float y) { return KPoint{static_cast<int>(x), static_cast<int>(y)}; }

// Lengths with `digits` decimals.
KUnitSettings Decimals(int digits)
{
    KUnitSettings units;
    units.sizeDigits = digits;
    return units;
}

struct CutLines : ::testing::Test {
    CScriptedPlatform platform;
    HalfMetrics metrics;
    CPrintCanvas canvas{metrics};
    std::vector<KRect> rects;
    CCutLines lines{canvas, Unit, Kerf(4.0f), Decimals(0), rects};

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

TEST_F(CutLines, TrimCutsAreKnownByTheMaterialsTrimsAndLabelledWithThem)
{
    // Trims 10 with kerf 4.4 put the trim cuts 7.8 inside the edges; the
    // first cut of the trimmed piece is measured from the trim line.
    CCuttingValues v = Kerf(4.4f);
    v.m_fDistBorderTop = v.m_fDistBorderBottom = v.m_fDistBorderLeft = v.m_fDistBorderRight = 10;
    CCutLines trimmed(canvas, Unit, v, Decimals(1), rects);
    trimmed.Draw({Horizontal(2062.2f, 0, 2800), Horizontal(7.8f, 0, 2800), Vertical(7.8f, 0, 2070),
                  Vertical(2792.2f, 0, 2070), Vertical(491, 7.8f, 2062.2f)},
                 2800, 2070);
    EXPECT_EQ(LongLines(), 5);
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(labels[i].text, " 10.0") << i;
    EXPECT_EQ(labels[0].alignX, KTextAlignX::Left);  // above the top line, reading upwards
    EXPECT_EQ(labels[0].escapement, 900);
    EXPECT_EQ(labels[4].text, "478.8");

    // Without trims on the material a cut near the edge is an ordinary one.
    canvas.Clear();
    rects.clear();
    lines.Draw({Horizontal(600, 0, 2000), Horizontal(10, 0, 2000)}, 2000, 1000);
    EXPECT_EQ(LongLines(), 2);
    ASSERT_EQ(Labels().size(), 2u);
    EXPECT_EQ(Labels()[0].text, "    6");
    EXPECT_EQ(Labels()[1].text, "  396");

    // A plan on a rest that the route did not trim keeps its edges.
    canvas.Clear();
    rects.clear();
    CCutLines onRest(canvas, Unit, v, Decimals(1), rects);
    onRest.Draw({Horizontal(2062.2f, 0, 2800)}, 2800, 2070, true);
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_EQ(Labels()[0].text, "  3.4");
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
        CCutLines one(canvas, Unit, Kerf(4.0f), Decimals(0), rects);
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

TEST_F(CutLines, CutsTheWalkDoesNotReachAreDrawnAfterItWithTheirPieces)
{
    // Tolerance 2: the first starts 3 in from the left edge, so no piece of
    // the walk has it right across; it comes last, measured from the cuts
    // next to it (the edge 0 below, 600 above: the upper piece, 196).
    lines.Draw({Horizontal(400, 3, 2000), Horizontal(600, 1, 2000), Vertical(1000, 600, 1000)}, 2000, 1000);
    EXPECT_EQ(LongLines(), 3);
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 3u);
    // The vertical cut halves the piece above 600: labelled with the right half.
    EXPECT_EQ(labels[1].text, "  996");
    EXPECT_EQ(labels[2].text, "  196");
    EXPECT_EQ(labels[2].alignX, KTextAlignX::Left);  // above, reading upwards
}

} // namespace

namespace {

// A guillotine layout of `levels` levels in the trimmed sheet: each level
// splits its piece across (alternately along and across the sheet) at an
// uneven fraction, one kerf between the pieces; the last level holds a
// part, some a little short of their piece so that the route cuts them free
// on their own.
void Layout(CCart& plan, float x, float y, float w, float h, int level, int levels, float kerf, int& n)
{
    if (level == levels) {
        const bool shortOne = n % 3 == 1;
        AddPart(plan, Placed(0, x, y, shortOne ? w * 0.8f : w, h));
        ++n;
        return;
    }
    const float fraction = 0.37f + 0.06f * static_cast<float>(level % 3);
    if (level % 2 == 0) {
        const float a = std::floor(w * fraction * 10) / 10 + 0.3f;
        Layout(plan, x, y, a, h, level + 1, levels, kerf, n);
        Layout(plan, x + a + kerf, y, w - a - kerf, h, level + 1, levels, kerf, n);
    } else {
        const float a = std::floor(h * fraction * 10) / 10 + 0.7f;
        Layout(plan, x, y, w, a, level + 1, levels, kerf, n);
        Layout(plan, x, y + a + kerf, w, h - a - kerf, level + 1, levels, kerf, n);
    }
}

// The sizes a cut's label may give: the piece between it and a parallel cut
// that runs along all of it (within half a kerf), or an untrimmed edge, less
// the kerf. Which one depends on the order the pieces are cut in.
std::vector<std::string> PieceLabels(const CCut& c, const std::vector<CCut>& route, float L, float W, float kerf,
                                     bool trimmed)
{
    const bool horizontal = c.m_fTop == c.m_fBottom;
    const float at = horizontal ? c.m_fTop : c.m_fLeft;
    const float t = kerf / 2 + 0.01f;
    std::vector<float> bounds;
    if (!trimmed) bounds = {0, horizontal ? W : L};
    for (const CCut& o : route) {
        if ((o.m_fTop == o.m_fBottom) != horizontal || &o == &c) continue;
        const bool along = horizontal ? o.m_fLeft <= c.m_fLeft + t && c.m_fRight - t <= o.m_fRight
                                      : o.m_fBottom <= c.m_fBottom + t && c.m_fTop - t <= o.m_fTop;
        if (along) bounds.push_back(horizontal ? o.m_fTop : o.m_fLeft);
    }
    std::vector<std::string> labels;
    for (float p : bounds)
        if (std::fabs(p - at) > 0.01f)
            labels.push_back(LengthText(std::fabs(p - at) - kerf, UnitKind::Size, Decimals(1)));
    return labels;
}

} // namespace

TEST(CutLinesOfARoute, EveryCutIsDrawnAtItsPlaceWithItsDimension)
{
    CScriptedPlatform platform;
    CDataBase db;
    HalfMetrics metrics;
    const float L = 2800, W = 2070;
    for (int levels = 3; levels <= 5; ++levels)
        for (float trim : {0.0f, 5.0f, 10.0f, 15.0f})
            for (float kerf : {0.0f, 3.2f, 4.4f}) {
                SCOPED_TRACE(testing::Message() << levels << " levels, trims " << trim << ", kerf " << kerf);
                db.m_arMaterial = {CMaterial("Oak", 0, trim, trim, trim, trim, kerf, 0, 0, 2, 0, 0, 0)};
                db.m_bCutEdgeWaste = 1;
                CCart plan = Sheet(L, W);
                plan.m_nMaterial = 0;
                int n = 0;
                Layout(plan, trim, trim, L - 2 * trim, W - 2 * trim, 0, levels, kerf, n);
                std::vector<CCut> route;
                plan.CalcMar(&route);
                ASSERT_GE(route.size(), static_cast<size_t>(n));

                CPrintCanvas canvas(metrics);
                std::vector<KRect> rects;
                const CCuttingValues values = db.CuttingValuesOf(0);
                CCutLines(canvas, Unit, values, Decimals(1), rects).Draw(route, L, W);

                const auto drawn = canvas.List().Of<KDrawLine>();
                const auto labels = canvas.List().Of<KDrawText>();
                EXPECT_EQ(labels.size(), route.size());
                std::vector<std::string> texts;
                for (const KDrawText& t : labels) texts.push_back(t.text);
                for (const CCut& c : route) {
                    // The list holds y downwards.
                    const KPoint a = Unit(c.m_fLeft, -c.m_fTop), b = Unit(c.m_fRight, -c.m_fBottom);
                    const bool there = std::any_of(drawn.begin(), drawn.end(), [&](const KDrawLine& l) {
                        return l.from == a && l.to == b;
                    });
                    EXPECT_TRUE(there) << "cut " << c.m_fLeft << ',' << c.m_fBottom << ' ' << c.m_fRight << ','
                                       << c.m_fTop;
                    const bool horizontal = c.m_fTop == c.m_fBottom;
                    const bool isTrim = trim > 0 && (horizontal ? c.m_fLeft == 0 && c.m_fRight == L
                                                                : c.m_fBottom == 0 && c.m_fTop == W);
                    const std::vector<std::string> allowed =
                        isTrim ? std::vector<std::string>{LengthText(trim, UnitKind::Size, Decimals(1))}
                               : PieceLabels(c, route, L, W, kerf, trim > 0);
                    const bool labelled = std::any_of(allowed.begin(), allowed.end(), [&](const std::string& a) {
                        return std::find(texts.begin(), texts.end(), a) != texts.end();
                    });
                    EXPECT_TRUE(labelled) << "no label for the cut " << c.m_fLeft << ',' << c.m_fBottom << ' '
                                          << c.m_fRight << ',' << c.m_fTop;
                }
            }
}
