// The painter back-end of the laid-out drawings: primitives painted where
// the list puts them, texts turned and aligned, one font a text height kept
// across paints, and the plan view repainting only the rubber band's
// rectangle while it moves.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "CChildFrame.h"
#include "CDataBase.h"
#include "CMainFrame.h"
#include "CPlanDraw.h"
#include "CScriptedPlatform.h"
#include "CVornakDoc.h"
#include "CVornakView.h"
#include "KDrawPainter.h"
#include "PlanDocFakes.h"

namespace {

// The caller passes the painter back-end by reference, so one object can serve several pictures
// and whatever it keeps between them stays with it. The canvas starts white because Inked takes
// white as "nothing painted".
QImage Paint(const KDrawList& list, KDrawPainter& back, QSize size = {200, 200})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    back.Paint(p, list);
    return image;
}

// The bounding box of the pixels that are not white.
QRect Inked(const QImage& image)
{
    // The rectangle starts null, and uniting a null rectangle with another gives the other. The
    // first inked pixel therefore sets the box, and an image left white returns a null rectangle.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white) r |= QRect(x, y, 1, 1);
    return r;
}

constexpr KColour kBlack{0, 0, 0};
constexpr KColour kRed{255, 0, 0};

} // namespace

TEST(DrawPainter, RectangleFillsItsHalfOpenBoxAndItsOutlineRunsOnItsSides)
{
    KDrawPainter back;
    KDrawList fill;
    // The box 10..50 by 20..60 must ink columns 10 to 49 and rows 20 to 59, so its right and
    // bottom sides stay outside the fill. With a pen the sides themselves are drawn, and column 50
    // and row 60 are inked too.
    fill.Add(KDrawRect{{10, 20, 50, 60}, KPen{}, KBrush{BrushKind::Solid, kRed, 0}});
    EXPECT_EQ(Inked(Paint(fill, back)), QRect(QPoint(10, 20), QPoint(49, 59)));
    KDrawList outline;
    outline.Add(KDrawRect{{10, 20, 50, 60}, KPen{PenStyle::Solid, 0, kBlack}, KBrush{}});
    EXPECT_EQ(Inked(Paint(outline, back)), QRect(QPoint(10, 20), QPoint(50, 60)));
}

TEST(DrawPainter, TextsAlignOnTheirPointAndTurnCounterClockwise)
{
    KDrawPainter back;
    auto text = [](int escapement, KTextAlignX x) {
        KDrawText t;
        t.at = {100, 100};
        t.height = 20;
        // Escapement counts tenths of a degree, so the 900 used below is a quarter turn.
        t.escapement = escapement;
        t.alignX = x;
        t.text = "WWWW";
        return t;
    };
    auto paint = [&](const KDrawText& t) {
        KDrawList list;
        list.Add(t);
        return Paint(list, back);
    };
    const QRect left = Inked(paint(text(0, KTextAlignX::Left)));
    EXPECT_GE(left.left(), 100);
    EXPECT_GE(left.top(), 100);  // the point is the text's top
    const QRect centre = Inked(paint(text(0, KTextAlignX::Centre)));
    EXPECT_LT(centre.left(), 100);
    EXPECT_GT(centre.right(), 100);
    // The tolerance of 3 pixels leaves room for the blank space beside the glyphs, which need not
    // be the same at both ends of the text.
    EXPECT_NEAR(centre.center().x(), 100, 3);
    // 90 degrees: reads upwards, the glyphs standing to the right of the point.
    const QRect up = Inked(paint(text(900, KTextAlignX::Left)));
    EXPECT_LE(up.bottom(), 100);
    EXPECT_GE(up.left(), 100);
    EXPECT_GT(up.height(), up.width());
    // Opaque: the box behind the text in its background colour.
    KDrawText opaque = text(0, KTextAlignX::Left);
    opaque.opaque = true;
    opaque.background = kRed;
    // The pixel tested is the text's own point, the top left corner of the box for a left-aligned
    // text that is not turned.
    EXPECT_EQ(paint(opaque).pixelColor(100, 100), QColor(255, 0, 0));
}

TEST(DrawPainter, AHundredsOfLabelsPlanMakesOneFontATextHeight)
{
    CScriptedPlatform platform;
    CFakeDocStore store;
    store.lines = {COrder{}};
    store.lines[0].m_szManufactured = "Cupboard";
    store.lines[0].m_szNumber = "12";
    std::vector<CDtl> parts;
    // Twenty parts a row and fifteen rows: part 299 lies at x = 19 * 140 = 2660 and y = 14 * 130 =
    // 1820, and ends at 2790 by 1940, still on the 2800 x 2070 sheet.
    for (int i = 0; i < 300; ++i) parts.push_back(MakePart(0, (i % 20) * 140.0f, (i / 20) * 130.0f, 130, 120));
    store.plans = {MakePlan(2800, 2070, parts)};
    CVornakDocData doc(store, 0);
    std::vector<CCut> rects;
    // The arguments of CCut run top, bottom, left, right. One rectangle is added for each part in
    // the order of the parts, so that an index means the same in both lists.
    for (const CDtl& d : parts) rects.emplace_back(d.m_fY + d.m_fWidth, d.m_fY, d.m_fX, d.m_fX + d.m_fLength);
    CPlanGeometry geo;
    const float ppu = CPlanGeometry::PixelsPerUnitForDpi(96);
    geo.SetDeviceResolution(ppu, ppu);
    geo.SetSheet(2800, 2070);
    geo.FitToWindow(1200, 900);
    geo.SetClientSize(1200, 900);
    geo.SetViewReady(true);
    CPlanScaleOptions options;
    geo.PrepareScale(&options, {});

    QImage image(1200, 900, QImage::Format_RGB32);
    KDrawPainter back;
    // The second paint goes through the same back-end: fonts made anew for a paint or for a label
    // would push the count past 2.
    for (int paint = 0; paint < 2; ++paint) {
        // The painter lives for one round, since an image takes a single active painter at a time
        // and the next round begins another on it.
        QPainter p(&image);
        const CPlanDrawSettings settings{true, true, true, true, {.sizeDigits = 1, .thickDigits = 1}, "", ""};
        CPlanDraw(p, geo, ppu, doc, {&rects, nullptr, nullptr}, settings, &back).Draw();
    }
    // The names and the caption in one height, the dimensions in another.
    EXPECT_EQ(back.Fonts().Count(), 2);
}

namespace {

// Records the rectangles the view is asked to paint.
class PaintSpy : public QObject {
public:
    std::vector<QRect> rects;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        // Returning false lets the event go on to the view, which still paints itself.
        return false;
    }
};

// sendEvent delivers the event before it returns, so the event can live on the stack and the view
// has handled it when the next line runs. A release reports no button as still held.
void Mouse(QWidget* w, QEvent::Type type, QPoint at)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

TEST(PlanViewBand, MovingTheRubberBandRepaintsOnlyTheOldAndNewBand)
{
    CScriptedPlatform platform;
    CFakeDocStore store;
    store.lines = {COrder{}};
    store.plans = {MakePlan(2800, 2070, {MakePart(0, 10, 10, 1200, 600)})};
    store.routes = {{}};
    pDB->m_bScaleCommon = 0;
    pDB->m_bScaleFit = 0;
    CMainFrame main;
    main.resize(1280, 960);
    main.show();
    CChildFrame* f = CChildFrame::OpenPlan(&main, store, 0);
    QCoreApplication::processEvents();
    CVornakView* view = f->View();
    // Painting now gets the first full paint out of the way, so that it is not counted as the
    // band's work later.
    view->repaint();
    // The view must be much wider than the band, or a repaint of the whole view could pass the
    // limits checked below.
    ASSERT_GT(view->width(), 300);

    PaintSpy spy;
    view->installEventFilter(&spy);
    view->OnScaleWindow();
    Mouse(view, QEvent::MouseButtonPress, {20, 30});
    Mouse(view, QEvent::MouseMove, {60, 50});
    QCoreApplication::processEvents();
    // The first move has drawn the old band; its rectangles are dropped so that just the second
    // move is measured.
    spy.rects.clear();
    Mouse(view, QEvent::MouseMove, {90, 70});
    QCoreApplication::processEvents();
    ASSERT_FALSE(spy.rects.empty());
    QRect painted;
    for (const QRect& r : spy.rects) painted |= r;
    // The old band (20,30)-(60,50) and the new (20,30)-(90,70), a few pixels
    // wider for the outline.
    EXPECT_TRUE(painted.contains(QRect(QPoint(20, 30), QPoint(91, 71)))) << painted.x() << " " << painted.y()
                                                                        << " " << painted.width() << " "
                                                                        << painted.height();
    // Each side may lie up to 5 pixels outside the two bands: 90 + 5, 70 + 5, 20 - 5 and 30 - 5. A
    // repaint of the whole view would reach past x = 300.
    EXPECT_LE(painted.right(), 95);
    EXPECT_LE(painted.bottom(), 75);
    EXPECT_GE(painted.left(), 15);
    EXPECT_GE(painted.top(), 25);

    view->removeEventFilter(&spy);
    // Dropping the edits keeps the close from asking about saving. The deferred deletes are then
    // run by hand, while the store and the platform still exist.
    f->Document()->DiscardEdits();
    main.MdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
