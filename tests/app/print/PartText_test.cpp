// The texts inside a printed part: where the number goes and when it turns
// or loses its article, when the name is left out, and the fallbacks of the
// dimensions. The stub font makes every character half its height wide and
// a line as high as the height: numbers (height 40) 20 a character and 40 a
// line, dimensions (height 30) 15 and 30.
#include <gtest/gtest.h>

#include "CPrintTexts.h"
#include "PrintFixtures.h"

namespace {

struct PartText : ::testing::Test {
    CScriptedPlatform platform;
    HalfMetrics metrics;
    CPrintCanvas canvas{metrics};
    CPrintStyle s;

    PartText()
    {
        s.partNumber = 40;
        s.partSizes = 30;
        s.units.sizeDigits = 0;
    }
    // A cell with its top-left corner at the page's corner.
    std::vector<KDrawText> Print(int w, int h, std::string number, std::string name = {}, float length = 0,
                                 float width = 0, bool cutting = false, std::vector<KRect>* rects = nullptr)
    {
        PrintPartText(canvas, s, {0, 0, w, -h, std::move(number), std::move(name), length, width}, cutting, rects);
        return canvas.List().Of<KDrawText>();
    }
};

TEST_F(PartText, NumberFlatTurnedOrFromTheColon)
{
    s.structPrint = CPrintStyle::kNumbers;
    s.structArrange = 1;
    struct Case {
        int w, h;
        const char* number;
        const char* shown;  // "" none
        int escapement;
        KPoint at;  // in the list's units (y downwards)
    };
    const Case cases[] = {
        // 5 characters = 100: too wide for 100 - 20, long enough along the part.
        {100, 400, "12345", "12345", 900, {10, 10}},
        {200, 400, "12345", "12345", 0, {190, 10}},
        // Too small both ways with its article: the colon and the number.
        {100, 100, "ART:12", ":12", 0, {90, 10}},
        // No colon to fall back on: no number.
        {100, 100, "123456", "", 0, {}},
    };
    for (const Case& c : cases) {
        canvas.Clear();
        const auto texts = Print(c.w, c.h, c.number);
        SCOPED_TRACE(c.number + std::string(" in ") + std::to_string(c.w) + "x" + std::to_string(c.h));
        if (!*c.shown) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.shown);
        EXPECT_EQ(texts[0].escapement, c.escapement);
        EXPECT_EQ(texts[0].at, c.at);
        EXPECT_EQ(texts[0].alignX, KTextAlignX::Right);
    }
}

TEST_F(PartText, LowPartMovesTheCornerNumberToTheMiddleAndDropsTheName)
{
    s.structPrint = CPrintStyle::kNumbers | CPrintStyle::kNames;
    s.structArrange = 1 | (3 << 2);
    // Half of 98 less 1 mm is 39, below the number's line of 40.
    auto texts = Print(400, 98, "7", "Door");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].at, (KPoint{390, 49 - 20}));
    // With room across, the name goes to the lower right corner.
    canvas.Clear();
    texts = Print(400, 200, "7", "Door");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].at, (KPoint{390, 10}));
    EXPECT_EQ(texts[1].text, "Door");
    EXPECT_EQ(texts[1].at, (KPoint{390, 200 - 40 - 10}));
}

TEST_F(PartText, DimensionsFallBackFromTheEdgesToOneLineToTurnedToNone)
{
    s.structPrint = CPrintStyle::kSizes;
    s.structArrange = 1 << 4;  // along the edges at upper left
    struct Case {
        int w, h;
        std::vector<std::string> texts;
        int escapement;
    };
    const Case cases[] = {
        // Both texts fit along the edges: length flat, width turned.
        {400, 300, {"400", " 60"}, 0},
        // The width text (45 + 30 + 20) is longer than 60 high: one line at the top.
        {400, 60, {"400 x  60"}, 0},
        // One line (135 + 20) wider than 90 but not than 300 high: turned.
        {90, 300, {"400 x  60"}, 900},
        // Neither way: left out.
        {90, 90, {}, 0},
    };
    for (const Case& c : cases) {
        canvas.Clear();
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto texts = Print(c.w, c.h, "1", {}, 400, 60);
        ASSERT_EQ(texts.size(), c.texts.size());
        for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].text, c.texts[i]);
        if (!texts.empty()) {
            EXPECT_EQ(texts[0].escapement, c.escapement);
        }
    }
    // The one line at the top is centred without numbers.
    canvas.Clear();
    const auto line = Print(400, 60, "1", {}, 400, 60);
    EXPECT_EQ(line[0].at, (KPoint{200, 10}));
    EXPECT_EQ(line[0].alignX, KTextAlignX::Centre);
}

// Boxes of texts in list units (y downwards), worked out from the stub
// font: flat, or turned a quarter reading upwards (the line to the right).
struct Box {
    int left, top, right, bottom;
};
Box BoxOf(const KDrawText& t)
{
    const int h = static_cast<int>(t.height), len = static_cast<int>(t.text.size()) * h / 2;
    int a = t.escapement == 900 ? -t.at.y : t.at.x;
    if (t.alignX == KTextAlignX::Right) a -= len;
    if (t.alignX == KTextAlignX::Centre) a -= len / 2;
    if (t.escapement == 900) return {t.at.x, -(a + len), t.at.x + h, -a};
    return {a, t.at.y, a + len, t.at.y + h};
}

TEST_F(PartText, NoTextOfAPartRunsOverAnother)
{
    s.structPrint = CPrintStyle::kNumbers | CPrintStyle::kNames | CPrintStyle::kSizes;
    for (unsigned arrange : {45u, 1u | (1u << 2) | (1u << 4), 3u | (3u << 2) | (2u << 4), 2u | (3u << 2) | (5u << 4)}) {
        s.structArrange = arrange;
        for (int w = 60; w <= 400; w += 20)
            for (int h = 60; h <= 600; h += 30) {
                canvas.Clear();
                const auto texts = Print(w, h, "Desk:12", "Door", static_cast<float>(w) * 10.5f, static_cast<float>(h) * 10.5f);
                for (size_t i = 0; i < texts.size(); ++i)
                    for (size_t j = i + 1; j < texts.size(); ++j) {
                        const Box a = BoxOf(texts[i]), b = BoxOf(texts[j]);
                        EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                            << arrange << ": " << w << " x " << h << ": \"" << texts[i].text << "\" over \""
                            << texts[j].text << '"';
                    }
            }
    }
}

TEST_F(PartText, CuttingPlanWritesOnlyTheNumberAndKeepsItsPlace)
{
    s.structPrint = CPrintStyle::kNumbers | CPrintStyle::kSizes | CPrintStyle::kNames;
    std::vector<KRect> rects;
    const auto texts = Print(400, 200, "12", "Door", 400, 200, true, &rects);
    ASSERT_EQ(texts.size(), 1u);
    // Centred on the part, 20 above its middle plus 1.
    const KPoint c{200, -100 + 20 + 1};
    EXPECT_EQ(texts[0].at, (KPoint{c.x, -c.y}));
    EXPECT_EQ(texts[0].alignX, KTextAlignX::Centre);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], (KRect{c.x - 20, c.y, c.x + 20, c.y - 40}));
}

} // namespace
