// The plan layout without a window: which primitives a small plan gives and
// where, the label fitting with its fallbacks, the dimension texts, the
// caption, edging marks of straight and turned parts, and the mouse figure.
// Texts are measured by a fixed-pitch stub: every character is 0.6 of the
// height wide, so every position below can be worked out by hand.
#include <gtest/gtest.h>

#include <memory>

#include "CPlanLayout.h"
#include "CScriptedPlatform.h"
#include "PlanDocFakes.h"

namespace {

class StubMetrics : public KTextMetrics {
public:
    // `cellShort`: a font asked for by its cell comes out this much lower.
    explicit StubMetrics(int cellShort = 0) : m_cellShort(cellShort) {}
    int CharAdvance(int height) const override { return std::abs(height) * 6 / 10; }
    int LineHeight(int height) const override { return height > 0 ? height - m_cellShort : -height; }

private:
    int m_cellShort;
};

COrder Line(const char* article, const char* number, float length, float width,
            std::array<int32_t, 4> edges = {})
{
    COrder o;
    o.m_szManufactured = article;
    o.m_szNumber = number;
    o.m_fLength = length;
    o.m_fWidth = width;
    o.m_abEdge = edges;
    return o;
}

CCut PlanRect(float left, float bottom, float length, float width)
{
    return CCut(bottom + width, bottom, left, left + length);
}

// A sheet of 1000 x 500 in a client of 1100 x 600 pixels at one pixel per
// logical unit: the scale is 1 and the margin 50, so a plan point (x, y) is
// the device point (x + 50, 550 - y).
struct PlanLayout : ::testing::Test {
    CScriptedPlatform platform;
    CFakeDocStore store;
    CPlanGeometry geo;
    std::unique_ptr<CVornakDocData> doc;
    std::vector<CCut> rects;
    std::array<int, CCart::kMaxDtl> selected{};
    std::array<uint8_t, CCart::kMaxDtl> fibre{};
    CPlanDrawSettings settings{true, true, true, true, {.sizeDigits = 1, .thickDigits = 1}, "", ""};
    CPlanStyle style = CPlanStyle::Current();
    StubMetrics metrics;

    PlanLayout()
    {
        store.lines = {Line("Cupboard", "12", 400, 200, {1, 0, 0, 0}), Line("- not in article -", "7", 300, 100)};
        store.routes = {{}};
    }
    // A plan of the given parts (line, x, y, length, width) on the sheet.
    void Plan(std::vector<CDtl> parts)
    {
        store.plans = {MakePlan(1000, 500, parts)};
        doc = std::make_unique<CVornakDocData>(store, 0);
        rects.clear();
        for (const CDtl& d : parts) rects.push_back(PlanRect(d.m_fX, d.m_fY, d.m_fLength, d.m_fWidth));
        geo.SetDeviceResolution(1, 1);
        geo.SetSheet(1000, 500);
        geo.FitToWindow(1100, 600);
        geo.SetClientSize(1100, 600);
        geo.SetViewReady(true);
        CPlanScaleOptions options;
        geo.PrepareScale(&options, {});
    }
    KDrawList LayOut(const KTextMetrics& m, float ppu = 1)
    {
        CPlanLayout layout(geo, ppu, *doc, {&rects, &selected, &fibre}, settings, style, m);
        layout.LayOutPlan();
        return layout.TakeList();
    }
    KDrawList LayOut() { return LayOut(metrics); }
};

std::vector<std::string> Texts(const KDrawList& list)
{
    std::vector<std::string> out;
    for (const KDrawText& t : list.Of<KDrawText>()) out.push_back(t.text);
    return out;
}

const KDrawText* FindText(const KDrawList& list, const std::string& text)
{
    for (const KDrawItem& item : list.Items())
        if (const auto* t = std::get_if<KDrawText>(&item); t && t->text == text) return t;
    return nullptr;
}

} // namespace

TEST_F(PlanLayout, SmallPlanGivesItsPrimitivesInDrawingOrder)
{
    store.rests = {MakeRest(0, store.orderName, 600, 300, 400, 200)};
    store.routes = {{CCut(500, 0, 500, 500)}};  // one cut across at x = 500
    Plan({MakePart(0, 0, 0, 400, 200)});
    selected[0] = 1;
    const KDrawList list = LayOut();
    ASSERT_EQ(CPlanGeometry::RoundPoint(geo.PlanToLogicalF(0, 0)), (CPlanPoint{50, 50}));

    // Kinds in order: sheet, rest and its two dimensions, part and its name
    // and two dimensions, caption, outline, route, the edge of side 0.
    std::vector<size_t> kinds;
    for (const KDrawItem& item : list.Items()) kinds.push_back(item.index());
    const size_t R = 0, L = 1, P = 2, T = 3;
    EXPECT_EQ(kinds, (std::vector<size_t>{R, R, T, T, R, T, T, T, T, P, L, L}));

    // The geometry's clipping gives a fill one unit more on the right and
    // one less at the bottom.
    const auto rectangles = list.Of<KDrawRect>();
    EXPECT_EQ(rectangles[0], (KDrawRect{{50, 50, 1051, 549}, style.penOutline, style.brushSheet}));
    EXPECT_EQ(rectangles[1], (KDrawRect{{650, 50, 1051, 249}, style.penOutline, style.brushRest}));
    EXPECT_EQ(rectangles[2], (KDrawRect{{50, 350, 451, 549}, style.penSelected, style.brushSelFibreLength}));
    EXPECT_EQ(list.Of<KDrawPolyline>()[0],
              (KDrawPolyline{{{50, 350}, {450, 350}, {450, 550}, {50, 550}, {50, 350}}, style.penSelected}));
    const auto lines = list.Of<KDrawLine>();
    EXPECT_EQ(lines[0], (KDrawLine{{550, 50}, {550, 550}, style.penRoute}));
    // Side 0 of a part lying along its length: 1 mm below its top.
    EXPECT_EQ(lines[1], (KDrawLine{{50, 360}, {450, 360}, style.penEdging}));

    // Texts sit on their item's colour.
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"400.0", "200.0", "Cupboard:12", "400.0", "200.0",
                                                     "[1000.0 x 500.0 x 16.0 - Chipboard]"}));
    const auto texts = list.Of<KDrawText>();
    for (int i : {0, 1}) EXPECT_EQ(texts[i].background, style.clrRest);
    for (int i : {2, 3, 4}) EXPECT_EQ(texts[i].background, style.clrWhite);
    EXPECT_EQ(texts[5].background, style.clrWindow);
    for (const KDrawText& t : texts) {
        EXPECT_TRUE(t.opaque);
        EXPECT_TRUE(t.cellHeight);
        EXPECT_EQ(t.alignY, KTextAlignY::Top);
    }
}

TEST_F(PlanLayout, SwitchedOffPartsOfThePictureAreLeftOut)
{
    store.rests = {MakeRest(0, store.orderName, 600, 300, 400, 200)};
    store.routes = {{CCut(500, 0, 500, 500)}};
    Plan({MakePart(0, 0, 0, 400, 200)});
    settings = {false, false, false, false, {.sizeDigits = 1, .thickDigits = 1}, "", ""};
    const KDrawList list = LayOut();
    EXPECT_EQ(list.Of<KDrawRect>().size(), 2u);  // sheet and part
    EXPECT_TRUE(list.Of<KDrawLine>().empty());
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"Cupboard:12", "[1000.0 x 500.0 x 16.0 - Chipboard]"}));
}

TEST_F(PlanLayout, CaptionAboveTheSheetsTopLeftCorner)
{
    Plan({});
    const KDrawList list = LayOut();
    const KDrawText* caption = FindText(list, "[1000.0 x 500.0 x 16.0 - Chipboard]");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->at, (KPoint{50, 0}));  // 5 mm above the sheet's top at y = 50
    EXPECT_EQ(caption->alignX, KTextAlignX::Left);
    EXPECT_EQ(caption->escapement, 0);
    EXPECT_FLOAT_EQ(caption->height, 35);
}

// The name "Cupboard:12" is 11 x 21 = 231 wide: across the part where it
// fits, else upright along it, else the number from the colon on, else none.
TEST_F(PlanLayout, PartNameFitsAcrossUprightOrFallsBackToItsNumber)
{
    struct Case {
        const char* what;
        float length, width;       // the part on the sheet at (100, 100)
        const char* text;          // nullptr: no name
        KPoint at;
        int escapement;
    };
    const Case cases[] = {
        {"wide", 400, 200, "Cupboard:12", {350, 333}, 0},      // centre (350, 250), 1.7 mm up
        {"narrow and tall", 100, 300, "Cupboard:12", {183, 300}, 900},  // reads upwards
        {"small", 150, 150, ":12", {225, 358}, 0},
        {"even the number is too long", 60, 60, nullptr, {}, 0},
        {"too low for a name", 400, 45, nullptr, {}, 0},
    };
    settings.bSizes = false;
    for (const Case& c : cases) {
        Plan({MakePart(0, 100, 100, c.length, c.width)});
        const std::vector<KDrawText> texts = LayOut().Of<KDrawText>();
        ASSERT_FALSE(texts.empty()) << c.what;
        const std::vector<KDrawText> names(texts.begin(), texts.end() - 1);  // the caption is last
        if (!c.text) {
            EXPECT_TRUE(names.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(names.size(), 1u) << c.what;
        EXPECT_EQ(names[0].text, c.text) << c.what;
        EXPECT_EQ(names[0].at, c.at) << c.what;
        EXPECT_EQ(names[0].escapement, c.escapement) << c.what;
        EXPECT_EQ(names[0].alignX, KTextAlignX::Centre) << c.what;
        EXPECT_FLOAT_EQ(names[0].height, 35) << c.what;
    }
}

TEST_F(PlanLayout, LoosePartIsLabelledWithItsNumberOnly)
{
    Plan({MakePart(1, 100, 100, 300, 100)});
    settings.bSizes = false;
    EXPECT_EQ(Texts(LayOut()).front(), "7");
    EXPECT_EQ(CPlanLayout::PartLabel(store.lines[0]), "Cupboard:12");
}

// Dimensions in 30 high texts of 18 per character: "400.0" is 90 wide.
TEST_F(PlanLayout, DimensionsAlongTheLowerAndLeftSidesWhereTheyFit)
{
    struct Case {
        const char* what;
        int line;
        float length, width;  // the part at (100, 100)
        std::vector<std::pair<std::string, KPoint>> dims;  // length, then width
        std::vector<int> escapements;
    };
    const Case cases[] = {
        // Length 5 mm in from the left, 4.5 mm above the bottom; width upright
        // 1 mm in from the left, 5 mm above the bottom.
        {"roomy", 1, 300, 300, {{"300.0", {200, 405}}, {"300.0", {160, 400}}}, {0, 900}},
        // 90 + 50 >= 130 across: the length is centred, as the part is tall.
        {"length centred", 1, 130, 300, {{"130.0", {215, 405}}, {"300.0", {160, 400}}}, {0, 900}},
        // 110 high: the width goes upright at the middle of the left side.
        {"width centred", 1, 300, 110, {{"300.0", {200, 405}}, {"110.0", {160, 395}}}, {0, 900}},
        // The name "Cupboard:12" (231) leaves less than 80 beside it: no width;
        // it crowds the length too, and the part is not tall.
        {"crowded by the name", 0, 240, 100, {}, {}},
    };
    for (const Case& c : cases) {
        Plan({MakePart(c.line, 100, 100, c.length, c.width)});
        std::vector<KDrawText> dims;
        for (const KDrawText& t : LayOut().Of<KDrawText>())
            if (t.height == 30) dims.push_back(t);
        ASSERT_EQ(dims.size(), c.dims.size()) << c.what;
        for (size_t i = 0; i < dims.size(); ++i) {
            EXPECT_EQ(dims[i].text, c.dims[i].first) << c.what << " " << i;
            EXPECT_EQ(dims[i].at, c.dims[i].second) << c.what << " " << i;
            EXPECT_EQ(dims[i].escapement, c.escapements[i]) << c.what << " " << i;
        }
    }
}

TEST_F(PlanLayout, FontOfCharacterHeightsWhenTheCellComesOutLow)
{
    Plan({MakePart(0, 100, 100, 400, 200)});
    const StubMetrics low(5);  // a 35 cell measures 30
    for (const KDrawText& t : LayOut(low).Of<KDrawText>()) EXPECT_FALSE(t.cellHeight) << t.text;
    // On a device of two pixels a unit the texts are twice as high.
    for (const KDrawText& t : LayOut(metrics, 2).Of<KDrawText>())
        EXPECT_TRUE(t.height == 70 || t.height == 60) << t.text << " " << t.height;
}

TEST_F(PlanLayout, EdgesOfATurnedPartFollowItsLinesSides)
{
    // Line 0 (400 x 200) has an edge on side 0: along the top of a part
    // lying straight, along the left of one lying turned (200 along x).
    Plan({MakePart(0, 100, 100, 200, 400)});
    EXPECT_EQ(LayOut().Of<KDrawLine>(), (std::vector<KDrawLine>{{{160, 50}, {160, 450}, style.penEdging}}));
    Plan({MakePart(0, 100, 100, 400, 200)});
    EXPECT_EQ(LayOut().Of<KDrawLine>(), (std::vector<KDrawLine>{{{150, 260}, {550, 260}, style.penEdging}}));
    // A part reaching out of the client keeps its mark inside it.
    Plan({MakePart(0, 800, 100, 400, 200)});
    EXPECT_EQ(LayOut().Of<KDrawLine>(), (std::vector<KDrawLine>{{{850, 260}, {1100, 260}, style.penEdging}}));
}

TEST_F(PlanLayout, MouseFigureAndTheRectangleItCovers)
{
    Plan({});
    CMouseFigure band;
    band.hasRect = true;
    band.rectFirst = {300, 100};
    band.rectSecond = {100, 400};
    CPlanLayout layout(geo, 1, *doc, {}, settings, style, metrics);
    layout.LayOutMouseFigure(band);
    // Logical y 100..400 is device 500..200; the outline runs through both corners.
    EXPECT_EQ(layout.List().Of<KDrawRect>(),
              (std::vector<KDrawRect>{{{100, 200, 301, 501}, style.penRubberBand, KBrush{}}}));
    EXPECT_EQ(CPlanLayout::FigureBounds(band), (CPlanRect{100, 400, 300, 100}));

    CMouseFigure moved;
    moved.strokes = {{{10, 20}, {30, 5}}, {{50, 60}}};
    EXPECT_EQ(CPlanLayout::FigureBounds(moved), (CPlanRect{10, 60, 50, 5}));
    EXPECT_EQ(CPlanLayout::FigureBounds(CMouseFigure{}), std::nullopt);
}

TEST_F(PlanLayout, PlacedOnAPageEveryPrimitiveMoves)
{
    // One unit a logical unit: the plan comes out in 0.1 mm, as on a page.
    store.routes = {{CCut(500, 0, 500, 500)}};
    Plan({MakePart(0, 0, 0, 400, 200)});
    const KDrawList plan = LayOut();
    KDrawList page;
    page.Append(plan, {0, 0});
    page.Append(plan, {100, 2000});
    ASSERT_EQ(page.Items().size(), 2 * plan.Items().size());
    const auto rects = page.Of<KDrawRect>();
    EXPECT_EQ(rects[rects.size() / 2].rect, (KRect{150, 2050, 1151, 2549}));  // the sheet
    const auto texts = page.Of<KDrawText>();
    EXPECT_EQ(texts.back().at, (KPoint{150, 2000}));  // the caption
    const auto lines = page.Of<KDrawLine>();
    EXPECT_EQ(lines[lines.size() / 2].from, (KPoint{650, 2050}));
    const auto outlines = page.Of<KDrawPolyline>();
    EXPECT_EQ(outlines.back().points.front(), (KPoint{150, 2350}));
}

TEST(PlanLayoutText, CharactersOfUtf8Texts)
{
    EXPECT_EQ(CPlanLayout::CharCount(""), 0);
    EXPECT_EQ(CPlanLayout::CharCount("Shelf:3"), 7);
    EXPECT_EQ(CPlanLayout::CharCount("\xd0\x9f\xd0\xbe\xd0\xbb\xd0\xba\xd0\xb0:3"), 7);  // "Полка:3"
}

TEST_F(PlanLayout, CaptionOfASmallWindowStaysInsideTheWindow)
{
    // Here the margin above the sheet is 10 pixels, less than the caption's
    // 5 mm: the caption moves down to the window's top instead of out of it.
    Plan({});
    geo.FitToWindow(220, 120);
    geo.SetClientSize(220, 120);
    CPlanScaleOptions options;
    geo.PrepareScale(&options, {});
    ASSERT_EQ(geo.PlanToDevice(0, 500).y, 10);
    const KDrawList drawn = LayOut();  // the caption points into it
    const KDrawText* caption = FindText(drawn, "[1000.0 x 500.0 x 16.0 - Chipboard]");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->at, (KPoint{10, 0}));
    // Zoomed into the sheet's middle the caption goes off with the sheet's top.
    ASSERT_TRUE(geo.ZoomAtPoint({110, 60}));
    geo.PrepareScale(&options, {});
    const KDrawList zoomed = LayOut();
    const KDrawText* off = FindText(zoomed, "[1000.0 x 500.0 x 16.0 - Chipboard]");
    ASSERT_NE(off, nullptr);
    EXPECT_LT(off->at.y, 0);
}

TEST_F(PlanLayout, CaptionNamesTheUnits)
{
    Plan({});
    settings.sizeUnit = "mm";
    settings.thickUnit = "mm";
    EXPECT_NE(FindText(LayOut(), "[1000.0 x 500.0 x 16.0 mm - Chipboard]"), nullptr);
    settings.sizeUnit = "cm";
    EXPECT_NE(FindText(LayOut(), "[1000.0 x 500.0 cm x 16.0 mm - Chipboard]"), nullptr);
}

// The caption keeps the decimals the lists show: a damaged parameter file's
// 8 stay 8 (no cut to 6), and more than 9 are 9.
TEST_F(PlanLayout, CaptionDecimalsAsTheListsShowThem)
{
    Plan({});
    settings.units.sizeDigits = 8;
    settings.units.thickDigits = 100;
    EXPECT_NE(FindText(LayOut(), "[1000.00000000 x 500.00000000 x 16.000000000 - Chipboard]"), nullptr);
}

TEST(PlanPreviews, ThePlanBesideThePlanListIsItsSheetAndItsParts)
{
    const CCart plan = MakePlan(1000, 500, {MakePart(0, 0, 0, 400, 200), MakePart(0, 500, 250, 200, 100)});
    const std::vector<KDrawRect> rects = CPlanLayout::LayOutPlanPreview(plan, 210, 110).Of<KDrawRect>();
    ASSERT_EQ(rects.size(), 3u);
    // 0.2 pixels a unit, 5 pixels off the left and bottom edges.
    EXPECT_EQ(rects[0].rect, (KRect{5, 5, 206, 106}));
    EXPECT_EQ(rects[0].brush.colour, (KColour{255, 255, 255}));
    EXPECT_EQ(rects[1].rect, (KRect{5, 65, 86, 106}));
    EXPECT_EQ(rects[2].rect, (KRect{105, 35, 146, 56}));
    EXPECT_EQ(rects[2].brush.colour, (KColour{250, 170, 50}));
    EXPECT_TRUE(CPlanLayout::LayOutPlanPreview(plan, 8, 8).Empty());
}

TEST(PlanPreviews, OnePartOfTheEditorsIsFilledByItsFibreWithItsEdgesInside)
{
    CPartPreviewStyle style;
    style.fibre = {KBrush{BrushKind::Horizontal}, KBrush{BrushKind::Vertical}, KBrush{BrushKind::DiagCross},
                   KBrush{BrushKind::Solid}};
    const KDrawList list = CPlanLayout::LayOutPartPreview({5, 10, 105, 60}, 1, {true, false, false, true}, style);
    const std::vector<KDrawRect> rects = list.Of<KDrawRect>();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].rect, (KRect{5, 10, 106, 61}));
    EXPECT_EQ(rects[0].brush.kind, BrushKind::Vertical);
    const std::vector<KDrawLine> lines = list.Of<KDrawLine>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, (KPoint{5, 15}));   // top, 5 inside
    EXPECT_EQ(lines[0].to, (KPoint{105, 15}));
    EXPECT_EQ(lines[1].from, (KPoint{100, 10}));  // right
    EXPECT_EQ(lines[1].pen, style.edge);
    // A fibre code out of range takes the brush of parts without fibre.
    EXPECT_EQ(CPlanLayout::LayOutPartPreview({0, 0, 9, 9}, 7, {}, style).Of<KDrawRect>()[0].brush.kind, BrushKind::Solid);
    // Without the application's set: plain lines, no fill.
    EXPECT_EQ(CPartPreviewStyle::FromApp(nullptr).fibre[0].kind, BrushKind::None);
}
