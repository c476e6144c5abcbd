#include "CPlanDraw.h"

#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CDataBase.h"
#include "CPlanDrawObjects.h"
#include "CPlanViewport.h"
#include "KPlatform.h"
#include "NumberText.h"

namespace {

int DigitsOf(int value)
{
    return static_cast<int>(std::to_string(std::abs(value)).size());
}

// "%<width>.<digits>f" of a value.
QString Fixed(float value, int width, int digits)
{
    return QString::fromStdString(FixedText(value, width, std::clamp(digits, 0, 6)));
}

int Chars(const QString& s) { return static_cast<int>(s.size()); }

} // namespace

CPlanDrawSettings CPlanDrawSettings::FromParams()
{
    CPlanDrawSettings s;
    if (!pDB) return s;
    s.bRests = pDB->m_bWasteView != 0;
    s.bSizes = pDB->m_bSizeView != 0;
    s.bRoute = pDB->m_bMarView != 0;
    s.bEdges = pDB->m_bEdgeView != 0;
    s.nDigitSize = pDB->m_nDigitSize;
    s.nDigitThick = pDB->m_nDigitThick;
    return s;
}

CPlanDraw::CPlanDraw(QPainter& painter, const CPlanGeometry& geometry, float pixelsPerUnit,
                     const CVornakDocData& doc, const CPlanDrawState& state,
                     const CPlanDrawSettings& settings)
    : m_p(painter), m_geo(geometry), m_ppu(pixelsPerUnit), m_doc(doc), m_state(state),
      m_set(settings), m_text(painter, geometry, pixelsPerUnit)
{
}

bool CPlanDraw::IsTurned(float extentX, float lineLength)
{
    const float tolerance = 1e-3f + 1e-5f * std::max(std::fabs(extentX), std::fabs(lineLength));
    return std::fabs(extentX - lineLength) > tolerance;
}

std::string CPlanDraw::PartLabel(const COrder& line)
{
    if (!line.IsLoose()) return line.m_szManufactured + ":" + line.m_szNumber;
    return line.m_szNumber;
}

bool CPlanDraw::Selected(int i) const
{
    return m_state.selected && (*m_state.selected)[i] != 0;
}

void CPlanDraw::SetBrush(const QBrush& brush)
{
    QBrush b = brush;
    if (b.style() == Qt::TexturePattern) b.setTransform(QTransform::fromScale(m_fPatternScale, m_fPatternScale));
    m_p.setBrush(b);
}

void CPlanDraw::Draw()
{
    const CPlanDrawObjects& o = CPlanDrawObjects::Get();
    m_p.save();
    m_p.setPen(o.penOutline);
    SetBrush(o.brushSheet);
    DrawRect(m_geo.GetSheet());
    m_p.restore();
    MeasureCharWidths();
    if (m_set.bRests) DrawRests();
    DrawParts();
    DrawCaption();
    DrawOutlines();
    if (m_set.bRoute) DrawRoute();
    if (m_set.bEdges) DrawEdges();
}

void CPlanDraw::DrawRect(const CCut& rect)
{
    const std::optional<CPlanRect> clipped = m_geo.ClipPlanRect(rect);
    if (!clipped) return;
    const CPlanRect d = m_geo.LogicalToDevice(*clipped);
    m_p.drawRect(QRect(QPoint(d.left, d.top), QPoint(d.right - 1, d.bottom - 1)));
}

void CPlanDraw::MeasureCharWidths()
{
    // A fixed-pitch font: one space gives every character's width.
    const QString space(QLatin1Char(' '));
    const CPlanTextExtent e35 = m_text.Measure(35, space);
    if (e35.cy < 35) {
        m_nSign = -1;
        m_nW35 = m_text.Measure(-35, space).cx;
        m_nW30 = m_text.Measure(-30, space).cx;
    } else {
        m_nSign = 1;
        m_nW35 = e35.cx;
        m_nW30 = m_text.Measure(30, space).cx;
    }
}

void CPlanDraw::DrawRests()
{
    const CPlanDrawObjects& o = CPlanDrawObjects::Get();
    m_p.save();
    m_p.setPen(o.penOutline);
    SetBrush(o.brushRest);
    for (const CCut& rest : m_doc.m_rests) {
        DrawRect(rest);
        m_p.save();
        m_p.setBrush(Qt::NoBrush);
        m_textBackground = &o.clrRest;
        DrawLabel(m_geo.PlanRectToLogical(rest), {}, rest.m_fRight - rest.m_fLeft, rest.m_fTop - rest.m_fBottom,
                  m_nW35, m_nW30, m_nSign);
        m_p.restore();
    }
    m_p.restore();
}

void CPlanDraw::DrawParts()
{
    const CPlanDrawObjects& o = CPlanDrawObjects::Get();
    if (!m_state.partRects) return;
    const int count = std::min<int>(m_doc.m_plan.m_nAmDtl, static_cast<int>(m_state.partRects->size()));
    for (int i = 0; i < count; ++i) {
        const bool selected = Selected(i);
        const CCut& rect = (*m_state.partRects)[i];
        m_p.save();
        m_p.setPen(selected ? o.penSelected : o.penNull);
        SetBrush(o.PartBrush(m_state.fibre ? (*m_state.fibre)[i] : 0, selected));
        DrawRect(rect);
        m_p.restore();
        const CDtl& d = m_doc.m_plan.m_dtl[i];
        const COrder* line = m_doc.Store().GetOrderLine(d.m_nId);
        m_textBackground = &o.clrWhite;
        DrawLabel(m_geo.PlanRectToLogical(rect), line ? PartLabel(*line) : std::string(), d.m_fLength,
                  d.m_fWidth, m_nW35, m_nW30, m_nSign);
    }
}

bool CPlanDraw::TryName(const QString& name, const CPlanRect& r, int w35, int sign, int* nw)
{
    const int W = r.Width();
    const int H = r.Height();
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    const int tw = Chars(name) * w35;
    if (tw < W) {
        m_text.FontTextOut(sign * 35, 0, name, {cx, cy + 17}, kTaCenter, m_textBackground);
        *nw = tw;
        return true;
    }
    if (tw < H) {
        m_text.FontTextOut(sign * 35, 2700, name, {cx - 17, cy}, kTaCenter, m_textBackground);
        *nw = 55;
        return true;
    }
    return false;
}

void CPlanDraw::DrawLabel(const CPlanRect& r, const std::string& name, float length, float width,
                          int w35, int w30, int sign)
{
    int nw = 0;
    if (r.Height() > 45 && !name.empty()) {
        const QString text = QString::fromStdString(name);
        // Too long either way: the part number after the article's colon.
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        if (!TryName(text, r, w35, sign, &nw) && colon > 0) TryName(text.mid(colon), r, w35, sign, &nw);
    }
    if (m_set.bSizes) DrawDimensions(r, length, width, w30, sign, nw);
}

void CPlanDraw::DrawDimensions(const CPlanRect& r, float length, float width, int w30, int sign, int nw)
{
    const int W = r.Width();
    const int H = r.Height();
    const int cx = (r.left + r.right) / 2;
    const bool tall = H > 130;
    const int n = DigitsOf(std::max(CPlanViewport::Trunc(length), CPlanViewport::Trunc(width)));
    const QString len = Fixed(length, n, m_set.nDigitSize);
    const int tw = Chars(len) * w30;
    if (tw < W) {
        if (tw + 50 < W) {
            const bool crowded = cx - nw / 2 < r.left + 50 + tw || H < 50;
            if (tall || !crowded)
                m_text.FontTextOut(sign * 30, 0, len, {r.left + 50, r.bottom + 45}, kTaLeftTop, m_textBackground);
        } else if (tall) {
            m_text.FontTextOut(sign * 30, 0, len, {cx, r.bottom + 45}, kTaCenter, m_textBackground);
        }
    }
    if (nw + 80 >= W) return;
    const QString wid = Fixed(width, n, m_set.nDigitSize);
    const int th = Chars(wid) * w30;
    if (th >= H) return;
    if (th + 50 < H)
        m_text.FontTextOut(sign * 30, 2700, wid, {r.left + 10, r.bottom + 50}, kTaLeftTop, m_textBackground);
    else
        m_text.FontTextOut(sign * 30, 2700, wid, {r.left + 10, (r.top + r.bottom) / 2}, kTaCenter, m_textBackground);
}

void CPlanDraw::DrawCaption()
{
    const CCart& plan = m_doc.m_plan;
    const CCut& sheet = m_geo.GetSheet();
    const int n = DigitsOf(std::max(CPlanViewport::Trunc(sheet.m_fRight), CPlanViewport::Trunc(sheet.m_fTop)));
    const QString material = QString::fromStdString(m_doc.Store().GetMaterialName(plan.m_nMaterial));
    const QString caption = QStringLiteral("[%1 x %2 x %3 - %4]")
                                .arg(Fixed(plan.m_fLength, n, m_set.nDigitSize),
                                     Fixed(plan.m_fWidth, n, m_set.nDigitSize),
                                     Fixed(plan.m_fThick, 2, m_set.nDigitThick), material);
    const CPlanPoint at = CPlanGeometry::RoundPoint(m_geo.PlanToLogicalF(sheet.m_fLeft, sheet.m_fTop));
    const QColor background = CPlanDrawObjects::Get().clrWindow;
    m_text.FontTextOut(m_nSign * 35, 0, caption, {at.x, at.y + 50}, kTaLeftTop, &background);
}

void CPlanDraw::DrawOutlines()
{
    const CPlanDrawObjects& o = CPlanDrawObjects::Get();
    if (!m_state.partRects) return;
    const int count = std::min<int>(m_doc.m_plan.m_nAmDtl, static_cast<int>(m_state.partRects->size()));
    m_p.save();
    m_p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const CCut& r = (*m_state.partRects)[i];
        m_p.setPen(Selected(i) ? o.penSelected : o.penPart);
        QPolygon outline;
        for (auto [x, y] : {std::pair{r.m_fLeft, r.m_fTop}, {r.m_fRight, r.m_fTop}, {r.m_fRight, r.m_fBottom},
                            {r.m_fLeft, r.m_fBottom}, {r.m_fLeft, r.m_fTop}}) {
            const CPlanPoint d = m_geo.LogicalToDevice(m_geo.PlanToLogicalClamped(x, y));
            outline << QPoint(d.x, d.y);
        }
        m_p.drawPolyline(outline);
    }
    m_p.restore();
}

void CPlanDraw::Line(CPlanPoint from, CPlanPoint to)
{
    const CPlanPoint a = m_geo.LogicalToDevice(from);
    const CPlanPoint b = m_geo.LogicalToDevice(to);
    m_p.drawLine(a.x, a.y, b.x, b.y);
}

void CPlanDraw::DrawRoute()
{
    m_p.save();
    m_p.setPen(CPlanDrawObjects::Get().penRoute);
    for (const CCut& cut : m_doc.m_route)
        Line(CPlanGeometry::RoundPoint(m_geo.PlanToLogicalF(cut.m_fLeft, cut.m_fTop)),
             CPlanGeometry::RoundPoint(m_geo.PlanToLogicalF(cut.m_fRight, cut.m_fBottom)));
    m_p.restore();
}

CPlanPoint CPlanDraw::ClampRound(float x, float y) const
{
    const CPlanRect client = m_geo.GetLogicalClient();
    return CPlanGeometry::RoundPoint({std::clamp(x, static_cast<float>(client.left), static_cast<float>(client.right)),
                                      std::clamp(y, static_cast<float>(client.bottom), static_cast<float>(client.top))});
}

void CPlanDraw::DrawEdges()
{
    if (!m_state.partRects) return;
    m_p.save();
    m_p.setPen(CPlanDrawObjects::Get().penEdging[0]);
    const int count = std::min<int>(m_doc.m_plan.m_nAmDtl, static_cast<int>(m_state.partRects->size()));
    for (int i = 0; i < count; ++i)
        if (const COrder* line = m_doc.Store().GetOrderLine(m_doc.m_plan.m_dtl[i].m_nId))
            DrawEdgesOf((*m_state.partRects)[i], *line);
    m_p.restore();
}

void CPlanDraw::DrawEdgesOf(const CCut& part, const COrder& line)
{
    constexpr float k = 10;  // 1 mm inside the part
    const bool turned = IsTurned(part.m_fRight - part.m_fLeft, line.m_fLength);
    const CPlanGeometry::PointF lb = m_geo.PlanToLogicalF(part.m_fLeft, part.m_fBottom);
    const CPlanGeometry::PointF rt = m_geo.PlanToLogicalF(part.m_fRight, part.m_fTop);
    const float L = lb.x, B = lb.y, R = rt.x, T = rt.y;
    struct Seg {
        float x1, y1, x2, y2;
    };
    const std::array<Seg, 4> straight = {Seg{L, T - k, R, T - k}, Seg{L, B + k, R, B + k},
                                         Seg{L + k, B, L + k, T}, Seg{R - k, B, R - k, T}};
    const std::array<Seg, 4> across = {Seg{L + k, T, L + k, B}, Seg{R - k, T, R - k, B},
                                       Seg{R, B + k, L, B + k}, Seg{R, T - k, L, T - k}};
    for (int side = 0; side < 4; ++side) {
        if (!line.m_abEdge[side]) continue;
        const Seg& s = turned ? across[side] : straight[side];
        Line(ClampRound(s.x1, s.y1), ClampRound(s.x2, s.y2));
    }
}

void CPlanDraw::DrawMouseFigure(const CMouseFigure& figure)
{
    if (figure.Empty()) return;
    m_p.save();
    m_p.setPen(CPlanDrawObjects::Get().penRubberBand);
    m_p.setBrush(Qt::NoBrush);
    auto device = [&](KPoint p) {
        const CPlanPoint d = m_geo.LogicalToDevice(CPlanPoint{p.x, p.y});
        return QPoint(d.x, d.y);
    };
    if (figure.hasRect) m_p.drawRect(QRect(device(figure.rectFirst), device(figure.rectSecond)).normalized());
    for (const auto& stroke : figure.strokes) {
        QPolygon line;
        for (KPoint p : stroke) line << device(p);
        m_p.drawPolyline(line);
    }
    m_p.restore();
}
