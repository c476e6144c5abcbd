/*
 * Turns one nesting plan into a list of drawing primitives in device units. LayOutPlan runs the
 * passes in painting order: fills and texts come first, then the outlines, route and edging marks
 * that lie over them. The passes reckon in logical units and leave the conversion to small helpers
 * that go through the geometry. Labels and the caption depend on the font sign and widths that
 * MeasureCharWidths stores, so it has to run before them. A pass that writes text sets
 * m_textBackground first, since MakeText copies it into the text.
 */
#include "CPlanLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "CDataBase.h"
#include "CNestingPlanListPreview.h"
#include "CPlanViewport.h"
#include "CVornakApp.h"
#include "KPlatform.h"
#include "UnitSettings.h"
#include "korvbzf.h"

namespace {

KPoint ToK(CPlanPoint p) { return {p.x, p.y}; }

} // namespace

// ---- settings and style ----

CPlanDrawSettings CPlanDrawSettings::FromParams()
{
    CPlanDrawSettings s;
    if (!pDB) return s;
    s.bRests = pDB->m_bWasteView != 0;
    s.bSizes = pDB->m_bSizeView != 0;
    s.bRoute = pDB->m_bMarView != 0;
    s.bEdges = pDB->m_bEdgeView != 0;
    s.units = UnitSettings(*pDB);
    s.sizeUnit = GetUnitStr(pDB->m_nUnits, pDB->m_nUnitSize, kDataSize);
    s.thickUnit = GetUnitStr(pDB->m_nUnits, pDB->m_nUnitThick, kDataThick);
    return s;
}

CPlanStyle CPlanStyle::FromApp(const CVornakApp& a)
{
    CPlanStyle s;
    s.penOutline = a.m_penOutline;
    s.brushSheet = a.m_brushSheet;
    s.brushRest = a.m_brushRest;
    s.clrRest = a.m_clrRest;
    s.clrWhite = a.m_clrWhite;
    s.penNull = a.m_penNull;
    // Forced to the null style whatever the application's pen holds: an unselected part is filled
    // without a border and gets its line later from LayOutOutlines.
    s.penNull.style = PenStyle::Null;
    s.penSelected = a.m_penSelected;
    s.penPart = a.m_penPart;
    s.brushFibreLength = a.m_brushFibreLength;
    s.brushFibreAny = a.m_brushFibreAny;
    s.brushNoFibre = a.m_brushNoFibre;
    s.brushSelFibreLength = a.m_brushSelFibreLength;
    s.brushSelFibreAny = a.m_brushSelFibreAny;
    s.brushSelNoFibre = a.m_brushSelNoFibre;
    s.penRoute = a.m_penRoute;
    s.penEdging = a.m_penEdging[0];
    for (size_t i = 0; i < s.penEdgings.size(); ++i) s.penEdgings[i] = a.m_penEdging[i];
    return s;
}

// Both sets are built once, on first need, and live until the program ends, so a CPlanLayout may
// keep the returned reference. Pens the application changes after that do not reach the cached
// copy. A caller given the fallback can get fromApp on a later call.
const CPlanStyle& CPlanStyle::Current()
{
    if (pApp && pApp->HasDrawingObjects()) {
        static const CPlanStyle fromApp = FromApp(*pApp);
        return fromApp;
    }
    // No application object has made its set yet (window tests): the same
    // set as the start-up makes, from an application object of our own.
    static const CPlanStyle fallback = [] {
        CVornakApp app;
        app.CreateDrawingObjects();
        return FromApp(app);
    }();
    return fallback;
}

const KBrush& CPlanStyle::PartBrush(int fibre, bool selected) const
{
    // A Widthwise part is nested with length and width swapped, so it
    // shows the same hatch as a Lengthwise one.
    switch (fibre) {
    case 0:
    case 1: return selected ? brushSelFibreLength : brushFibreLength;
    case 2: return selected ? brushSelFibreAny : brushFibreAny;
    default: return selected ? brushSelNoFibre : brushNoFibre;
    }
}

// ---- the small drawings of the dialogs ----

CPartPreviewStyle CPartPreviewStyle::FromApp(const CVornakApp* app)
{
    CPartPreviewStyle s;
    if (!app) return s;
    s.part = app->m_penPart;
    // Indexed by fibre code, so the order matters. Code 1 has a hatch of its own here, whereas
    // PartBrush draws it like code 0.
    s.fibre = {app->m_brushFibreLength, app->m_brushFibreWidth, app->m_brushFibreAny, app->m_brushNoFibre};
    s.edge = app->m_penSelected;
    return s;
}

KDrawList CPlanLayout::LayOutPlanPreview(const CCart& plan, int width, int height)
{
    static constexpr KPen kPen{PenStyle::Solid, 0, KColour{0, 0, 0}};
    static constexpr KBrush kSheet{BrushKind::Solid, KColour{255, 255, 255}, 0};
    static constexpr KBrush kPart{BrushKind::Solid, KColour{250, 170, 50}, 0};
    KDrawList list;
    // The first rectangle from Layout is taken as the sheet and those after it as parts, so this
    // depends on Layout's order.
    bool sheet = true;
    // The preview's rectangles hold their right and bottom sides; a drawn
    // rectangle ends before them.
    for (const CNestingPlanListPreview::Rect& r : CNestingPlanListPreview::Layout(plan, width, height)) {
        list.Add(KDrawRect{{r.left, r.top, r.right + 1, r.bottom + 1}, kPen, sheet ? kSheet : kPart});
        sheet = false;
    }
    return list;
}

KDrawList CPlanLayout::LayOutPartPreview(const KRect& r, int fibre, const std::array<bool, 4>& edged,
                                         const CPartPreviewStyle& style)
{
    constexpr int kInset = 5;
    KDrawList list;
    // The sides of r are inclusive, hence the added 1: a right side of 99 gives an end of 100. A
    // fibre code outside 0..3 takes entry 3, which keeps the index inside the array.
    list.Add(KDrawRect{{r.left, r.top, r.right + 1, r.bottom + 1}, style.part,
                       style.fibre[static_cast<size_t>(fibre >= 0 && fibre < 4 ? fibre : 3)]});
    if (edged[0]) list.Add(KDrawLine{{r.left, r.top + kInset}, {r.right, r.top + kInset}, style.edge});
    if (edged[1]) list.Add(KDrawLine{{r.left, r.bottom - kInset}, {r.right, r.bottom - kInset}, style.edge});
    if (edged[2]) list.Add(KDrawLine{{r.left + kInset, r.top}, {r.left + kInset, r.bottom}, style.edge});
    if (edged[3]) list.Add(KDrawLine{{r.right - kInset, r.top}, {r.right - kInset, r.bottom}, style.edge});
    return list;
}

// ---- the layout ----

CPlanLayout::CPlanLayout(const CPlanGeometry& geometry, float pixelsPerUnit, const CVornakDocData& doc,
                         const CPlanDrawState& state, const CPlanDrawSettings& settings,
                         const CPlanStyle& style, const KTextMetrics& metrics)
    : m_geo(geometry), m_ppu(pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f), m_doc(doc), m_state(state),
      m_set(settings), m_style(style), m_metrics(metrics)
{
}

// The tolerance grows with the lengths because float rounding does. For 600 against 600.004 it is
// about 0.001 + 0.006 = 0.007, so the part counts as straight; 400 against 600 is far beyond it
// and counts as turned. A square part counts as straight either way.
bool CPlanLayout::IsTurned(float extentX, float lineLength)
{
    const float tolerance = 1e-3f + 1e-5f * std::max(std::fabs(extentX), std::fabs(lineLength));
    return std::fabs(extentX - lineLength) > tolerance;
}

std::string CPlanLayout::PartLabel(const COrder& line)
{
    if (!line.IsLoose()) return line.m_szManufactured + ":" + line.m_szNumber;
    return line.m_szNumber;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). A two-byte letter such as C3
// A9 counts once, because A9 & C0 is 80.
int CPlanLayout::CharCount(std::string_view text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::optional<CPlanRect> CPlanLayout::FigureBounds(const CMouseFigure& figure)
{
    if (figure.Empty()) return std::nullopt;
    std::optional<CPlanRect> r;
    auto add = [&r](KPoint p) {
        if (!r) r = CPlanRect{p.x, p.y, p.x, p.y};
        r->left = std::min(r->left, p.x);
        r->right = std::max(r->right, p.x);
        r->bottom = std::min(r->bottom, p.y);
        r->top = std::max(r->top, p.y);
    };
    if (figure.hasRect) {
        add(figure.rectFirst);
        add(figure.rectSecond);
    }
    for (const auto& stroke : figure.strokes)
        for (KPoint p : stroke) add(p);
    return r;
}

bool CPlanLayout::Selected(int i) const
{
    return m_state.selected && (*m_state.selected)[i] != 0;
}

// Limit for the loops that read a part's rectangle together with its entry in m_dtl, selected or
// fibre. The smaller count wins: 5 parts with 3 rectangles give 3. A null partRects gives 0, which
// is why the loops dereference it without a test of their own.
int CPlanLayout::PartCount() const
{
    if (!m_state.partRects) return 0;
    return std::clamp(std::min<int>(m_doc.m_plan.m_nAmDtl, static_cast<int>(m_state.partRects->size())), 0,
                      CCart::kMaxDtl);
}

void CPlanLayout::LayOutPlan()
{
    LayOutSheet();
    MeasureCharWidths();
    if (m_set.bRests) LayOutRests();
    LayOutParts();
    if (m_set.bCaption) LayOutCaption();
    // After the fills and labels, since a neighbour's fill or an opaque text background could
    // otherwise cover a part's border.
    LayOutOutlines();
    if (m_set.bRoute) LayOutRoute();
    if (m_set.bEdges) LayOutEdges();
}

void CPlanLayout::Rect(const CCut& planRect, const KPen& pen, const KBrush& brush)
{
    const std::optional<CPlanRect> clipped = m_geo.ClipPlanRect(planRect);
    if (!clipped) return;
    const CPlanRect d = m_geo.LogicalToDevice(*clipped);
    m_list.Add(KDrawRect{{d.left, d.top, d.right, d.bottom}, pen, brush});
}

void CPlanLayout::Line(CPlanPoint from, CPlanPoint to, const KPen& pen)
{
    m_list.Add(KDrawLine{ToK(m_geo.LogicalToDevice(from)), ToK(m_geo.LogicalToDevice(to)), pen});
}

void CPlanLayout::Text(int height, int escapement, std::string text, CPlanPoint at, KTextAlignX align)
{
    m_list.Add(MakeText(height, escapement, std::move(text), at, align));
}

// The height loses its sign here: its size is scaled by m_ppu and the sign survives as cellHeight.
// The escapement is mirrored, so 2700 in logical space becomes 900 on the device, and the final
// modulo keeps 0 at 0. The point is the top of the text.
KDrawText CPlanLayout::MakeText(int height, int escapement, std::string text, CPlanPoint at, KTextAlignX align) const
{
    KDrawText t;
    t.at = ToK(m_geo.LogicalToDevice(at));
    t.height = static_cast<float>(std::abs(height)) * m_ppu;
    t.cellHeight = height > 0;
    // The device flips the logical y axis, and with it the sense of turning.
    t.escapement = (3600 - escapement % 3600) % 3600;
    t.alignX = align;
    t.alignY = KTextAlignY::Top;
    t.opaque = true;
    t.background = m_textBackground;
    t.text = std::move(text);
    return t;
}

void CPlanLayout::MeasureCharWidths()
{
    // A font asked for by its cell that comes out lower than asked is a
    // font whose heights are character heights: ask for those instead.
    if (m_metrics.LineHeight(kNameHeight) < kNameHeight) {
        // The sign is multiplied into the heights passed to Text and MakeText, so that glyphs are
        // drawn with the same kind of height their widths were measured with.
        m_nSign = -1;
        m_nW35 = m_metrics.CharAdvance(-kNameHeight);
        m_nW30 = m_metrics.CharAdvance(-kSizeHeight);
    } else {
        m_nSign = 1;
        m_nW35 = m_metrics.CharAdvance(kNameHeight);
        m_nW30 = m_metrics.CharAdvance(kSizeHeight);
    }
}

void CPlanLayout::LayOutSheet()
{
    Rect(m_geo.GetSheet(), m_style.penOutline, m_style.brushSheet);
}

void CPlanLayout::LayOutRests()
{
    m_textBackground = m_style.clrRest;
    for (const CCut& rest : m_doc.m_rests) {
        Rect(rest, m_style.penOutline, m_style.brushRest);
        // Rests pass an empty name, so their label consists of the dimensions alone, and of
        // nothing when bSizes is off.
        if (m_set.bLabels)
            LayOutLabel(m_geo.PlanRectToLogical(rest), {}, rest.m_fRight - rest.m_fLeft, rest.m_fTop - rest.m_fBottom);
    }
}

void CPlanLayout::LayOutParts()
{
    const int count = PartCount();
    for (int i = 0; i < count; ++i) {
        const bool selected = Selected(i);
        const CCut& rect = (*m_state.partRects)[i];
        Rect(rect, selected ? m_style.penSelected : m_style.penNull,
             m_style.PartBrush(m_state.fibre ? (*m_state.fibre)[i] : 0, selected));
        if (!m_set.bLabels) continue;
        const CDtl& d = m_doc.m_plan.m_dtl[i];
        // A part whose order line is not found keeps its fill and dimensions but gets no name.
        const COrder* line = m_doc.Store().GetOrderLine(d.m_nId);
        m_textBackground = m_style.clrWhite;
        LayOutLabel(m_geo.PlanRectToLogical(rect), line ? PartLabel(*line) : std::string(), d.m_fLength,
                    d.m_fWidth);
    }
}

// Tries the name level, then upright, and reports through nw the width it takes up, for
// LayOutDimensions to avoid. An upright name reports a fixed 55; if neither way fits, nw stays as
// it was. At an advance of 18, 8 characters need 144, so a width of 144 is refused and 145
// accepted.
bool CPlanLayout::TryName(const std::string& name, const CPlanRect& r, int* nw)
{
    const int W = r.Width();
    const int H = r.Height();
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    const int tw = CharCount(name) * m_nW35;
    if (tw < W) {
        Text(m_nSign * kNameHeight, 0, name, {cx, cy + 17}, KTextAlignX::Centre);
        *nw = tw;
        return true;
    }
    if (tw < H) {
        // Upright along the part, the glyphs standing to the right of the point.
        Text(m_nSign * kNameHeight, 2700, name, {cx - 17, cy}, KTextAlignX::Centre);
        *nw = 55;
        return true;
    }
    return false;
}

void CPlanLayout::LayOutLabel(const CPlanRect& r, const std::string& name, float length, float width)
{
    int nw = 0;
    if (r.Height() > 45 && !name.empty()) {
        // Too long either way: the part number from the article's colon on.
        const size_t colon = name.find(':');
        // A name "A12:7" that fits neither way is tried again as ":7". A colon at position 0 is
        // left out because the shortened text would be the same one.
        if (!TryName(name, r, &nw) && colon != std::string::npos && colon > 0)
            TryName(name.substr(colon), r, &nw);
    }
    if (m_set.bSizes) LayOutDimensions(r, length, width, nw);
}

void CPlanLayout::LayOutDimensions(const CPlanRect& r, float length, float width, int nw)
{
    const int W = r.Width();
    const int H = r.Height();
    const int cx = (r.left + r.right) / 2;
    // At H = 131 a level name centred at 65 reaches down to 65 + 17 - 35 = 47, just above the
    // length text, whose top is at 45. From that height on the two no longer meet.
    const bool tall = H > 130;
    const int n = WholeDigits(std::max(CPlanViewport::Trunc(length), CPlanViewport::Trunc(width)));
    const int height = m_nSign * kSizeHeight;
    std::string len = LengthText(length, UnitKind::Size, n, m_set.units);
    const int tw = CharCount(len) * m_nW30;
    if (tw < W) {
        // With W = 400, a name 100 wide starts 150 from the left and a length of tw = 90 ends at
        // 50 + 90 = 140, so it is not crowded. A name 140 wide starts at 130 and crowds it; the
        // length is then dropped unless the part is tall.
        if (tw + 50 < W) {
            // Along the lower side from the left, unless the name crowds it.
            const bool crowded = cx - nw / 2 < r.left + 50 + tw || H < 50;
            if (tall || !crowded) Text(height, 0, std::move(len), {r.left + 50, r.bottom + 45}, KTextAlignX::Left);
        } else if (tall) {
            Text(height, 0, std::move(len), {cx, r.bottom + 45}, KTextAlignX::Centre);
        }
    }
    // The upright width text needs 80 units beyond the name: with an upright name, nw = 55, the
    // part must be wider than 135. Without a name the limit is 80.
    if (nw + 80 >= W) return;
    std::string wid = LengthText(width, UnitKind::Size, n, m_set.units);
    const int th = CharCount(wid) * m_nW30;
    if (th >= H) return;
    if (th + 50 < H)
        Text(height, 2700, std::move(wid), {r.left + 10, r.bottom + 50}, KTextAlignX::Left);
    else
        Text(height, 2700, std::move(wid), {r.left + 10, (r.top + r.bottom) / 2}, KTextAlignX::Centre);
}

void CPlanLayout::LayOutCaption()
{
    const CCart& plan = m_doc.m_plan;
    const CCut& sheet = m_geo.GetSheet();
    const int n = WholeDigits(std::max(CPlanViewport::Trunc(sheet.m_fRight), CPlanViewport::Trunc(sheet.m_fTop)));
    // The units follow the figures: once after all three when they agree.
    auto unit = [](const std::string& name) { return name.empty() ? std::string() : " " + name; };
    // With equal names the unit is written after the thickness alone; with cm and mm, cm follows
    // the width and mm the thickness.
    const bool oneUnit = m_set.sizeUnit == m_set.thickUnit;
    std::string caption = "[" + LengthText(plan.m_fLength, UnitKind::Size, n, m_set.units) + " x " +
                          LengthText(plan.m_fWidth, UnitKind::Size, n, m_set.units) +
                          (oneUnit ? "" : unit(m_set.sizeUnit)) + " x " +
                          LengthText(plan.m_fThick, UnitKind::Thick, m_set.units) + unit(m_set.thickUnit) + " - " +
                          m_doc.Store().GetMaterialName(plan.m_nMaterial) + "]";
    const CPlanPoint at = CPlanGeometry::RoundPoint(m_geo.PlanToLogicalF(sheet.m_fLeft, sheet.m_fTop));
    m_textBackground = m_style.clrWindow;
    // Made with MakeText instead of Text so that its position can still be corrected before it
    // joins the list. The text hangs from 50 above the sheet's top and is 35 high, which leaves
    // about 15 units of gap.
    KDrawText placed = MakeText(m_nSign * kNameHeight, 0, std::move(caption), {at.x, at.y + 50}, KTextAlignX::Left);
    // A window whose margin is lower than the caption shows the caption at
    // its top rather than cut off above it, while the sheet's top is in view.
    if (placed.at.y < 0 && m_geo.LogicalToDevice(at).y >= 0) placed.at.y = 0;
    m_list.Add(std::move(placed));
}

void CPlanLayout::LayOutOutlines()
{
    const int count = PartCount();
    for (int i = 0; i < count; ++i) {
        const CCut& r = (*m_state.partRects)[i];
        // Corners clamped into the client, so that a part reaching out of
        // the view keeps its border at the view's edge.
        KDrawPolyline outline{{}, Selected(i) ? m_style.penSelected : m_style.penPart};
        outline.points.reserve(5);
        for (auto [x, y] : {std::pair{r.m_fLeft, r.m_fTop}, {r.m_fRight, r.m_fTop}, {r.m_fRight, r.m_fBottom},
                            {r.m_fLeft, r.m_fBottom}, {r.m_fLeft, r.m_fTop}})
            outline.points.push_back(ToK(m_geo.LogicalToDevice(m_geo.PlanToLogicalClamped(x, y))));
        m_list.Add(std::move(outline));
    }
}

void CPlanLayout::LayOutRoute()
{
    for (const CCut& cut : m_doc.m_route)
        Line(CPlanGeometry::RoundPoint(m_geo.PlanToLogicalF(cut.m_fLeft, cut.m_fTop)),
             CPlanGeometry::RoundPoint(m_geo.PlanToLogicalF(cut.m_fRight, cut.m_fBottom)), m_style.penRoute);
}

CPlanPoint CPlanLayout::ClampRound(float x, float y) const
{
    const CPlanRect client = m_geo.GetLogicalClient();
    return CPlanGeometry::RoundPoint({std::clamp(x, static_cast<float>(client.left), static_cast<float>(client.right)),
                                      std::clamp(y, static_cast<float>(client.bottom), static_cast<float>(client.top))});
}

void CPlanLayout::LayOutEdges()
{
    const int count = PartCount();
    for (int i = 0; i < count; ++i)
        if (const COrder* line = m_doc.Store().GetOrderLine(m_doc.m_plan.m_dtl[i].m_nId))
            LayOutEdgesOf((*m_state.partRects)[i], *line);
}

void CPlanLayout::LayOutEdgesOf(const CCut& part, const COrder& line)
{
    constexpr float k = 10;  // 1 mm inside the part
    const bool turned = IsTurned(part.m_fRight - part.m_fLeft, line.m_fLength);
    const CPlanGeometry::PointF lb = m_geo.PlanToLogicalF(part.m_fLeft, part.m_fBottom);
    const CPlanGeometry::PointF rt = m_geo.PlanToLogicalF(part.m_fRight, part.m_fTop);
    const float L = lb.x, B = lb.y, R = rt.x, T = rt.y;
    struct Seg {
        float x1, y1, x2, y2;
    };
    // The line's sides 0..3 (along its length at the top and the bottom,
    // along its width at the left and the right), as the part lies.
    const std::array<Seg, 4> straight = {Seg{L, T - k, R, T - k}, Seg{L, B + k, R, B + k},
                                         Seg{L + k, B, L + k, T}, Seg{R - k, B, R - k, T}};
    const std::array<Seg, 4> across = {Seg{L + k, T, L + k, B}, Seg{R - k, T, R - k, B},
                                       Seg{R, B + k, L, B + k}, Seg{R, T - k, L, T - k}};
    for (int side = 0; side < 4; ++side) {
        if (!line.m_abEdge[side]) continue;
        Seg s = turned ? across[side] : straight[side];
        if (m_set.bEdgeEndsInset) {
            // Shortened by k at both ends, along the segment's own direction.
            const float dx = s.x2 > s.x1 ? k : (s.x2 < s.x1 ? -k : 0);
            const float dy = s.y2 > s.y1 ? k : (s.y2 < s.y1 ? -k : 0);
            // Some segments of the turned case run downwards or leftwards, which is why dx and dy
            // carry a sign: x from 6000 to 0 with k = 10 becomes 5990 to 10.
            s = {s.x1 + dx, s.y1 + dy, s.x2 - dx, s.y2 - dy};
        }
        Line(ClampRound(s.x1, s.y1), ClampRound(s.x2, s.y2), EdgePen(line.m_anEdge[side]));
    }
}

// In the legend {12, 7, 30} edging 7 is at position 1 and takes the second pen. Positions wrap
// around the five pens, so the sixth material shares the first one. Without a legend, or for an
// edging not in it, penEdging is used.
const KPen& CPlanLayout::EdgePen(int edging) const
{
    if (!m_state.edgingLegend) return m_style.penEdging;
    const auto& legend = *m_state.edgingLegend;
    const auto it = std::find(legend.begin(), legend.end(), edging);
    if (it == legend.end()) return m_style.penEdging;
    return m_style.penEdgings[static_cast<size_t>(it - legend.begin()) % m_style.penEdgings.size()];
}

void CPlanLayout::LayOutMouseFigure(const CMouseFigure& figure)
{
    if (figure.Empty()) return;
    auto device = [&](KPoint p) { return ToK(m_geo.LogicalToDevice(CPlanPoint{p.x, p.y})); };
    if (figure.hasRect) {
        // The band's outline runs through both corners.
        const KPoint a = device(figure.rectFirst);
        const KPoint b = device(figure.rectSecond);
        // A drag can run in any direction, so the corners are sorted. The 1 is added because a
        // drawn rectangle ends before its right and bottom: corners at x 10 and 40 give 10 to 41.
        m_list.Add(KDrawRect{{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1},
                             m_style.penRubberBand, KBrush{}});
    }
    for (const auto& stroke : figure.strokes) {
        KDrawPolyline line{{}, m_style.penRubberBand};
        line.points.reserve(stroke.size());
        for (KPoint p : stroke) line.points.push_back(device(p));
        m_list.Add(std::move(line));
    }
}
