/*
 * Converts between plan units, logical units and device pixels, and manages what part of the sheet
 * a plan window shows. Plan and logical y run upward, device y downward. Level 0 shows the whole
 * sheet with margins and each zoom command puts a further level on top. A new level's scale is
 * pending until PrepareScale sets it from the client size, so sheet, resolution and client size
 * must be known before that. Windows can share one common scale, kept in the options passed in.
 * The repaint rectangle collects changed areas in device pixels.
 */
#include "CPlanGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "korvbzf.h"

namespace {

// The margin around the sheet in every direction: 5 % of its length.
constexpr double kMarginRatio = 0.05;
// A screen of 96 pixels per inch until the window says otherwise.
constexpr float kDefaultPixelsPerUnit = 96.0f / 254.0f;

int RoundHalfAway(double value)
{
    // Halves go away from zero, 2.5 to 3 and -2.5 to -3; the value is whole before Trunc makes it
    // an int.
    return CPlanViewport::Trunc(std::round(value));
}

double SheetMargin(const CCut& sheet)
{
    return kMarginRatio * std::max(0.0f, sheet.m_fRight - sheet.m_fLeft);
}

} // namespace

CCut RectOf(const CDtl& d) { return CCut(d.m_fY + d.m_fWidth, d.m_fY, d.m_fX, d.m_fX + d.m_fLength); }

void Unite(std::optional<CCut>& into, const CCut& r)
{
    // The first rectangle is copied, since uniting it with a zero rectangle would stretch the area
    // to the origin.
    if (!into) {
        into = r;
        return;
    }
    into->m_fLeft = std::min(into->m_fLeft, r.m_fLeft);
    into->m_fBottom = std::min(into->m_fBottom, r.m_fBottom);
    into->m_fRight = std::max(into->m_fRight, r.m_fRight);
    into->m_fTop = std::max(into->m_fTop, r.m_fTop);
}

CPlanGeometry::CPlanGeometry()
    : m_viewports(kLevels),
      m_fPixelsPerUnitX(kDefaultPixelsPerUnit),
      m_fPixelsPerUnitY(kDefaultPixelsPerUnit)
{
    ResetRepaintRect();
}

// ---- inputs ----

void CPlanGeometry::SetSheet(float length, float width)
{
    m_rcSheet = CCut(width, 0.0f, 0.0f, length);
}

void CPlanGeometry::SetDeviceResolution(float pixelsPerUnitX, float pixelsPerUnitY)
{
    // Zero, negative, infinite and NaN values leave the old resolution standing, because the
    // conversions divide by it.
    if (pixelsPerUnitX > 0 && std::isfinite(pixelsPerUnitX)) m_fPixelsPerUnitX = pixelsPerUnitX;
    if (pixelsPerUnitY > 0 && std::isfinite(pixelsPerUnitY)) m_fPixelsPerUnitY = pixelsPerUnitY;
}

void CPlanGeometry::SetClientSize(int widthPx, int heightPx)
{
    m_nClientWidth = std::max(0, widthPx);
    m_nClientHeight = std::max(0, heightPx);
}

void CPlanGeometry::SetPageMapping(float scale, int width, int height)
{
    // One logical unit is one pixel here, and a single viewport replaces the zoom levels. The zoom
    // commands need all kLevels of them, so FitToWindow must run before they are used again.
    m_fPixelsPerUnitX = m_fPixelsPerUnitY = 1.0f;
    SetClientSize(width, height);
    m_viewports.assign(1, CPlanViewport());
    m_nLevel = 0;
    m_nLevels = 1;
    CPlanViewport& level = m_viewports[0];
    // One unit more than the truncated size, so a fraction is not cut off: a width of 2070.5 gives
    // a top of 2071.
    const CPlanRect sheet{0, CPlanViewport::Trunc(m_rcSheet.m_fTop) + 1, CPlanViewport::Trunc(m_rcSheet.m_fRight) + 1, 0};
    level.SetExtent(sheet);
    level.SetViewRect(sheet);
    level.SetScale(scale > CPlanViewport::kMinScale ? scale : CPlanViewport::kMinScale);
    m_bViewReady = true;
}

CPlanRect CPlanGeometry::GetLogicalClient() const
{
    // The origin is the lower-left corner, so top holds the height. At the default 96/254 pixels
    // per unit, 960 pixels are 2540 logical units.
    return {0, RoundHalfAway(m_nClientHeight / static_cast<double>(m_fPixelsPerUnitY)),
            RoundHalfAway(m_nClientWidth / static_cast<double>(m_fPixelsPerUnitX)), 0};
}

bool CPlanGeometry::HasClient() const
{
    const CPlanRect client = GetLogicalClient();
    return client.Width() > 0 && client.Height() > 0;
}

// ---- fitting ----

CPlanGeometry::ClientSize CPlanGeometry::CalcFitClientSize(float sheetLength, float sheetWidth,
                                                           int availWidth, int availHeight)
{
    const int aw = std::max(1, availWidth);
    const int ah = std::max(1, availHeight);
    const double length = std::max(0.0f, sheetLength);
    const double c = kMarginRatio * length;
    const double L = length + 2 * c;
    const double W = std::max(0.0f, sheetWidth) + 2 * c;
    // Plan units per pixel along the tighter side.
    const double k = std::max(L / aw, W / ah);
    // A sheet with neither length nor width gives k = 0; it takes the whole available area instead
    // of a division by zero.
    if (!(k > 0)) return {aw, ah};
    return {std::max(1, CPlanViewport::Trunc(L / k)), std::max(1, CPlanViewport::Trunc(W / k))};
}

CPlanGeometry::ClientSize CPlanGeometry::FitToWindow(int availWidth, int availHeight)
{
    // Drops all zoom levels; the window starts again at level 0.
    m_viewports.assign(kLevels, CPlanViewport());
    m_nLevel = 0;
    m_nLevels = 1;
    const float length = std::max(0.0f, m_rcSheet.m_fRight - m_rcSheet.m_fLeft);
    const float width = std::max(0.0f, m_rcSheet.m_fTop - m_rcSheet.m_fBottom);
    const ClientSize size = CalcFitClientSize(length, width, availWidth, availHeight);
    SetClientSize(size.width, size.height);

    const double c = SheetMargin(m_rcSheet);
    CPlanRect e{CPlanViewport::Trunc(-c), CPlanViewport::Trunc(width + c),
                CPlanViewport::Trunc(length + c), CPlanViewport::Trunc(-c)};
    // A sheet without length or width still gets an area one unit wide, so
    // that no fit divides by zero.
    e.right = std::max(e.right, e.left + 1);
    e.top = std::max(e.top, e.bottom + 1);
    CPlanViewport& level0 = m_viewports[0];
    // Left pending, because the scale depends on the client the window really has when
    // PrepareScale runs.
    level0.SetScale(CPlanViewport::kPendingScale);
    level0.SetExtent(e);
    level0.SetViewRect(e);
    // GetScrollBar reports these copies of the extent, so they have to change together with it.
    m_nRangeLeft = e.left;
    m_nRangeRight = e.right;
    m_nRangeBottom = e.bottom;
    m_nRangeTop = e.top;
    return size;
}

bool CPlanGeometry::PrepareScale(CPlanScaleOptions* options,
                                 std::span<CPlanGeometry* const> allPlans)
{
    CPlanViewport& level = CurrentLevel();
    // An empty client keeps the level pending: fitted to nothing, it would
    // stay at the smallest scale once the window grows again.
    if (!level.IsPending() || !HasClient()) return false;
    const CPlanRect client = GetLogicalClient();
    // A zoomed level fits its own view; the common scale governs level 0 only.
    if (m_nLevel != 0 || !options->m_bScaleCommon) {
        level.SetFitScale(client);
        return false;
    }
    const float fit = level.CalcFitScale(client);
    // A negative common scale means none is set yet, and this window's fit becomes the first one.
    if (options->m_fScaleCommon < 0) options->m_fScaleCommon = fit;
    // With a common scale of 0.5, a window that could show 0.8 takes 0.5 and no other window
    // changes. One that can only show 0.4 goes on below, lowers the scale for all and returns
    // true.
    if (fit >= options->m_fScaleCommon) {
        level.SetScale(options->m_fScaleCommon);
        RecalcPlanViewport(*options);
        return false;
    }
    // This window needs a smaller scale: the common scale shrinks for all.
    options->m_fScaleCommon = fit;
    ApplyScaleToAllPlans(allPlans, fit, *options);
    // This window may not be in the list; its level would then stay pending while the others got
    // the new scale.
    if (std::find(allPlans.begin(), allPlans.end(), this) == allPlans.end()) {
        CPlanGeometry* self[] = {this};
        ApplyScaleToAllPlans(self, fit, *options);
    }
    return true;
}

void CPlanGeometry::RecalcPlanViewport(const CPlanScaleOptions& options)
{
    // A pending level 0 has no scale to adjust yet, and an empty client would fit to nothing.
    if (!m_bViewReady || m_viewports[0].IsPending() || !HasClient()) return;
    const CPlanRect client = GetLogicalClient();
    if (options.m_bScaleFit) {
        RefitLevels(options);
        return;
    }
    GrowExtentToClient(client);
    KeepViewCentres(client);
}

void CPlanGeometry::Resize(int widthPx, int heightPx, const CPlanScaleOptions& options)
{
    SetClientSize(widthPx, heightPx);
    RecalcPlanViewport(options);
}

// "Fit to window": level 0 takes the scale at which its extent fills the
// client, the other adjusted levels follow by the same ratio. The ratio is a
// float: a whole-number ratio would be 0 for any shrinking window.
void CPlanGeometry::RefitLevels(const CPlanScaleOptions& options)
{
    // A scratch viewport showing the complete extent, so that a scrolled view of level 0 does not
    // enter into the fit.
    CPlanViewport whole;
    whole.SetExtent(m_viewports[0].GetExtent());
    whole.SetViewRect(m_viewports[0].GetExtent());
    float fit = whole.CalcFitScale(GetLogicalClient());
    // With one scale for all windows a larger window keeps the common one.
    if (options.m_bScaleCommon && options.m_fScaleCommon > 0)
        fit = std::max(CPlanViewport::kMinScale, std::min(fit, options.m_fScaleCommon));
    // Needs the old scale of level 0, so level 0 itself is changed last.
    const float ratio = fit / m_viewports[0].UsableScale();
    for (int i = 1; i < m_nLevels && i < kLevels; ++i) {
        CPlanViewport& level = m_viewports[i];
        if (!level.IsPending())
            level.SetScale(std::max(CPlanViewport::kMinScale, level.GetScale() * ratio));
    }
    m_viewports[0].SetScale(fit);
}

// Without "fit to window" the scale stays; a client wider or taller than the
// sheet with its margins widens the scrollable area to the client. The area
// is never narrowed here.
void CPlanGeometry::GrowExtentToClient(const CPlanRect& client)
{
    const double s0 = m_viewports[0].UsableScale();
    CPlanRect e = m_viewports[0].GetExtent();
    // A tenth of the length is the two margins of 5 % together.
    const double m = CPlanViewport::Trunc(0.1 * (m_rcSheet.m_fRight - m_rcSheet.m_fLeft));
    const int fw = CPlanViewport::Trunc(client.Width() / s0);
    const int fh = CPlanViewport::Trunc(client.Height() / s0);
    if (fw > CPlanViewport::Trunc(m_rcSheet.m_fRight - m_rcSheet.m_fLeft + m)) {
        // Half the missing width goes to each side. A client of 1500 at scale 0.5 shows 3000 plan
        // units; an extent from -100 to 2100 is 800 short, so h is 400 and it becomes -500 to
        // 2500.
        const int h = (fw - e.Width()) / 2;
        if (h > 0) {
            e.left -= h;
            e.right += h;
        }
    }
    if (CPlanViewport::Trunc(m_rcSheet.m_fTop - m_rcSheet.m_fBottom + m) < fh) {
        const int h = (fh - e.Height()) / 2;
        if (h > 0) {
            e.bottom -= h;
            e.top += h;
        }
    }
    // The levels and the scroll ranges get the same area, or the bars would no longer match what
    // can be shown.
    for (int i = 0; i < m_nLevels && i < kLevels; ++i) m_viewports[i].SetExtent(e);
    m_nRangeLeft = e.left;
    m_nRangeRight = e.right;
    m_nRangeBottom = e.bottom;
    m_nRangeTop = e.top;
}

// Each adjusted level keeps its centre and takes the client's size at its
// own scale (at least one plan unit, so the view never becomes empty).
void CPlanGeometry::KeepViewCentres(const CPlanRect& client)
{
    for (int i = 0; i < m_nLevels && i < kLevels; ++i) {
        CPlanViewport& level = m_viewports[i];
        if (level.IsPending()) continue;
        const double s = level.UsableScale();
        CPlanRect v = level.GetViewRect();
        const int f = std::max(1, CPlanViewport::Trunc(client.Width() / s));
        // Half the difference between the wanted and the present width; a negative h narrows the
        // view. A view from 0 to 1000 that should be 1400 wide gets h = 200 and becomes -200 to
        // 1200, with its centre still at 500.
        int h = (f + v.left - v.right) / 2;
        v.left -= h;
        v.right += h;
        const int g = std::max(1, CPlanViewport::Trunc(client.Height() / s));
        h = (g + v.bottom - v.top) / 2;
        v.bottom -= h;
        v.top += h;
        // Integer halving drops an odd unit: an empty view that should be one unit wide gets h = 0
        // and would stay empty.
        v.right = std::max(v.right, v.left + 1);
        v.top = std::max(v.top, v.bottom + 1);
        level.SetViewRect(v);
    }
}

float CPlanGeometry::CalcSheetFitScale() const
{
    // -1 stands for no scale and is passed over by GetCommonFitScale. The fit is worked out from
    // the sheet and not from the extent, so an area widened by GrowExtentToClient does not lower
    // it.
    if (!HasClient()) return -1.0f;
    const double length = m_rcSheet.m_fRight - m_rcSheet.m_fLeft;
    const double c = kMarginRatio * length;
    const double L = length + 2 * c;
    const double W = m_rcSheet.m_fTop - m_rcSheet.m_fBottom + 2 * c;
    if (!(L > 0) || !(W > 0)) return -1.0f;
    const CPlanRect client = GetLogicalClient();
    const double fit = std::min(client.Width() / L, client.Height() / W);
    return std::max(CPlanViewport::kMinScale, static_cast<float>(fit));
}

// ---- the common scale ----

float CPlanGeometry::GetCommonFitScale(std::span<CPlanGeometry* const> plans)
{
    float result = -1.0f;
    for (const CPlanGeometry* plan : plans) {
        if (plan == nullptr) continue;
        const float fit = plan->CalcSheetFitScale();
        // The smallest fit wins, so that every sheet that could be measured is shown whole;
        // windows without a usable client have no say.
        if (fit > 0 && (result < 0 || fit < result)) result = fit;
    }
    return result;
}

void CPlanGeometry::ApplyScaleToAllPlans(std::span<CPlanGeometry* const> plans, float scale,
                                         const CPlanScaleOptions& options)
{
    const float s = std::max(CPlanViewport::kMinScale, scale);
    for (CPlanGeometry* plan : plans) {
        if (plan == nullptr) continue;
        // The scale is set before the recalculation, which would skip a plan whose level 0 is
        // still pending.
        plan->m_viewports[0].SetScale(s);
        plan->RecalcPlanViewport(options);
    }
}

bool CPlanGeometry::SwitchOnCommonScale(std::span<CPlanGeometry* const> plans,
                                        CPlanScaleOptions* options)
{
    const float s = GetCommonFitScale(plans);
    // No plan could be measured: the options stay untouched. Whether the common scale is on,
    // m_bScaleCommon, is left to the caller in either case.
    if (s <= 0) return false;
    options->m_fScaleCommon = s;
    ApplyScaleToAllPlans(plans, s, *options);
    return true;
}

bool CPlanGeometry::AfterPlanClosed(std::span<CPlanGeometry* const> remaining,
                                    CPlanScaleOptions* options)
{
    if (!options->m_bScaleCommon) return false;
    const float s = GetCommonFitScale(remaining);
    // No window is left to measure, so the scale is cleared and the next PrepareScale with a
    // common scale sets it anew.
    if (s < 0) {
        options->m_fScaleCommon = -1.0f;
        return false;
    }
    // Closing a window can only lift a limit, so the others are rescaled just when a larger scale
    // now fits them all.
    if (s <= options->m_fScaleCommon) return false;
    options->m_fScaleCommon = s;
    ApplyScaleToAllPlans(remaining, s, *options);
    return true;
}

// ---- zoom commands ----

bool CPlanGeometry::PushLevel(const CPlanRect& view)
{
    const int n = m_nLevel + 1;
    if (n >= kLevels) return false;
    CPlanViewport& level = m_viewports[n];
    // Current() must still mean the old level here, which is why m_nLevel is raised last.
    level.SetExtent(Current().GetExtent());
    level.SetViewRect(view);
    level.SetScale(CPlanViewport::kPendingScale);
    m_nLevel = n;
    return true;
}

bool CPlanGeometry::ZoomToWindow(const CPlanRect& deviceRect)
{
    if (m_nLevel + 1 >= kLevels) return false;
    // A click with no drag means no window: zoom in one level at the point,
    // rather than blowing up a rectangle of a pixel or two.
    if (std::abs(deviceRect.right - deviceRect.left) <= kClickSize &&
        std::abs(deviceRect.bottom - deviceRect.top) <= kClickSize)
        return ZoomAtPoint({(deviceRect.left + deviceRect.right) / 2, (deviceRect.top + deviceRect.bottom) / 2});
    const CPlanPoint a = RoundPoint(DeviceToPlan(
        {std::min(deviceRect.left, deviceRect.right), std::min(deviceRect.top, deviceRect.bottom)}));
    const CPlanPoint b = RoundPoint(DeviceToPlan(
        {std::max(deviceRect.left, deviceRect.right), std::max(deviceRect.top, deviceRect.bottom)}));
    // a is the top-left corner (higher y), b the bottom-right one.
    const int rw = std::max(1, b.x - a.x);
    const int rh = std::max(1, a.y - b.y);
    const CPlanRect v = GetViewRect();
    // An empty view has no shape; 1 avoids a division by zero here and further down.
    const float aspect = v.Height() > 0 && v.Width() > 0
                             ? static_cast<float>(v.Width()) / static_cast<float>(v.Height())
                             : 1.0f;
    // The new level keeps the shape of the window; a tiny drag still gives
    // a view of at least one plan unit.
    int width = CPlanViewport::Trunc(rh * static_cast<double>(aspect));
    int height = rh;
    // In a view of 2000 x 1000 the aspect is 2. A drag of 300 x 200 becomes 400 x 200; a drag of
    // 600 x 200 would come out only 400 wide, so its width rules and it becomes 600 x 300.
    if (width < rw) {
        width = rw;
        height = CPlanViewport::Trunc(rw / static_cast<double>(aspect));
    }
    width = std::max(1, width);
    height = std::max(1, height);
    const CPlanRect e = GetExtent();
    // The view starts at the lower-left corner of the drag, so width or height added for the shape
    // lies to the right or above.
    const int left = std::max(a.x, e.left);
    const int bottom = std::max(b.y, e.bottom);
    return PushLevel({left, bottom + height, left + width, bottom});
}

bool CPlanGeometry::ZoomAtPoint(CPlanPoint devicePoint)
{
    if (m_nLevel + 1 >= kLevels) return false;
    const CPlanPoint p = RoundPoint(DeviceToPlan(devicePoint));
    const CPlanRect v = GetViewRect();
    const CPlanRect e = GetExtent();
    // Half the view in each direction, centred on the point unless the extent's left or top edge
    // is nearer. In a view 2000 wide with the extent starting at -100, a point at x 100 would
    // start at -400 and starts at -100 instead.
    const int width = std::max(1, v.Width() / 2);
    const int height = std::max(1, v.Height() / 2);
    const int left = std::max(p.x - width / 2, e.left);
    const int top = std::min(p.y + height / 2, e.top);
    return PushLevel({left, top, left + width, top - height});
}

bool CPlanGeometry::PreviousScale()
{
    if (m_nLevel <= 0) return false;
    // The lower level kept its own view and scale, so nothing has to be worked out again.
    --m_nLevel;
    return true;
}

bool CPlanGeometry::CanShowAll() const
{
    if (m_nLevel > 0) return true;
    const CPlanRect v = m_viewports[0].GetViewRect();
    // Only the sheet counts: a view that cuts off nothing but margin already shows all.
    return v.left > m_rcSheet.m_fLeft || v.right < m_rcSheet.m_fRight || v.bottom > m_rcSheet.m_fBottom ||
           v.top < m_rcSheet.m_fTop;
}

bool CPlanGeometry::ShowAll()
{
    m_nLevel = 0;
    // Level 0 may have been scrolled: it shows its whole extent again.
    CPlanViewport& level0 = m_viewports[0];
    level0.SetViewRect(level0.GetExtent());
    // Pending again, so that PrepareScale fits the whole extent to the present client.
    level0.SetScale(CPlanViewport::kPendingScale);
    return true;
}

CPlanGeometry::FactoringResult CPlanGeometry::ScaleFactoring(bool bMaximised, int availWidth,
                                                             int availHeight)
{
    // A maximised window is first restored, which repaints it anyway.
    const int remembered = bMaximised ? 0 : m_nLevel;
    FactoringResult result;
    result.size = FitToWindow(availWidth, availHeight);
    result.bInvalidate = remembered > 0;
    return result;
}

// ---- scrolling ----

int CPlanGeometry::ScrollShiftY(int code, int thumbPos) const
{
    const CPlanRect e = GetExtent();
    if (!CanScroll(CPlanViewport::kBarVert)) return 0;
    const CPlanViewport::ScrollParams p = Current().GetScrollParams(CPlanViewport::kBarVert);
    // The bar's position grows downward while plan y grows upward, so it is mirrored in the
    // extent: from 0 to 1000, position 300 is a centre at 700.
    const int cy = e.top + e.bottom - p.pos;  // the view's centre
    switch (code) {
    // Positive shifts move the view up, and the centre stops at the extent's edge: with the top at
    // 1000, a centre at 950 and a line of 100 the shift is 50.
    case kSbLineUp: return std::min(p.line, e.top - cy);
    case kSbPageUp: return std::min(p.page, e.top - cy);
    case kSbLineDown: return cy - p.line < e.bottom ? e.bottom - cy : -p.line;
    case kSbPageDown: return cy - p.page < e.bottom ? e.bottom - cy : -p.page;
    case kSbThumbPosition:
    case kSbThumbTrack:
        // The thumb is mirrored back into a centre and held inside the extent. With the extent
        // above, thumb 200 means 800, and from 700 the shift is 100.
        return std::clamp(e.top + e.bottom - thumbPos, std::min(e.bottom, e.top), e.top) - cy;
    case kSbTop: return e.top - cy;
    case kSbBottom: return e.bottom - cy;
    default: return 0;
    }
}

int CPlanGeometry::ScrollShiftX(int code, int thumbPos) const
{
    const CPlanRect e = GetExtent();
    if (!CanScroll(CPlanViewport::kBarHorz)) return 0;
    // The bar and plan x run the same way, so p.pos is used as the centre without mirroring.
    const CPlanViewport::ScrollParams p = Current().GetScrollParams(CPlanViewport::kBarHorz);
    switch (code) {
    case kSbLineUp: return p.pos - p.line < e.left ? e.left - p.pos : -p.line;
    case kSbPageUp: return p.pos - p.page < e.left ? e.left - p.pos : -p.page;
    case kSbLineDown: return std::min(p.line, e.right - p.pos);
    case kSbPageDown: return std::min(p.page, e.right - p.pos);
    case kSbThumbPosition:
    case kSbThumbTrack: return thumbPos - p.pos;
    case kSbTop: return e.left - p.pos;
    case kSbBottom: return e.right - p.pos;
    default: return 0;
    }
}

bool CPlanGeometry::CanScroll(int bar) const
{
    const CPlanRect v = GetViewRect();
    const CPlanRect e = GetExtent();
    if (bar == CPlanViewport::kBarHorz) return v.Width() < e.Width();
    if (bar == CPlanViewport::kBarVert) return v.Height() < e.Height();
    return false;
}

bool CPlanGeometry::Scroll(int bar, int code, int thumbPos)
{
    if (bar == CPlanViewport::kBarVert) {
        const int dy = ScrollShiftY(code, thumbPos);
        // False tells the caller that the view did not move, as at the end of the extent.
        if (dy == 0) return false;
        CurrentLevel().OffsetView(0, dy);
        return true;
    }
    if (bar == CPlanViewport::kBarHorz) {
        const int dx = ScrollShiftX(code, thumbPos);
        if (dx == 0) return false;
        CurrentLevel().OffsetView(dx, 0);
        return true;
    }
    return false;
}

CPlanGeometry::ScrollBar CPlanGeometry::GetScrollBar(int bar) const
{
    const CPlanViewport::ScrollParams p = Current().GetScrollParams(bar);
    if (bar == CPlanViewport::kBarHorz) return {m_nRangeLeft, m_nRangeRight, p.pos, p.line, p.page};
    if (bar == CPlanViewport::kBarVert) return {m_nRangeBottom, m_nRangeTop, p.pos, p.line, p.page};
    return {};
}

// ---- conversions ----

CPlanGeometry::PointF CPlanGeometry::PlanToLogicalF(float x, float y) const
{
    const CPlanRect v = GetViewRect();
    const float s = Current().UsableScale();
    // Measured from the view's lower-left corner: with left 100 and scale 0.5, x 300 becomes 100.
    return {(x - static_cast<float>(v.left)) * s, (y - static_cast<float>(v.bottom)) * s};
}

CPlanPoint CPlanGeometry::PlanToLogical(float x, float y) const
{
    return TruncPoint(PlanToLogicalF(x, y));
}

CPlanRect CPlanGeometry::PlanRectToLogical(const CCut& rect) const
{
    const PointF lt = PlanToLogicalF(rect.m_fLeft, rect.m_fTop);
    const PointF rb = PlanToLogicalF(rect.m_fRight, rect.m_fBottom);
    return {CPlanViewport::RoundToInt(lt.x), CPlanViewport::RoundToInt(lt.y),
            CPlanViewport::RoundToInt(rb.x), CPlanViewport::RoundToInt(rb.y)};
}

CPlanPoint CPlanGeometry::PlanToLogicalClamped(float x, float y) const
{
    const CPlanRect client = GetLogicalClient();
    const PointF p = PlanToLogicalF(x, y);
    return RoundPoint({std::clamp(p.x, 0.0f, static_cast<float>(client.right)),
                       std::clamp(p.y, 0.0f, static_cast<float>(client.top))});
}

CPlanGeometry::PointF CPlanGeometry::LogicalToPlan(CPlanPoint logical) const
{
    const CPlanRect v = GetViewRect();
    const float s = Current().UsableScale();
    return {static_cast<float>(logical.x) / s + static_cast<float>(v.left),
            static_cast<float>(logical.y) / s + static_cast<float>(v.bottom)};
}

CPlanPoint CPlanGeometry::LogicalToDevice(CPlanPoint logical) const
{
    // Logical y counts up from the client's bottom and device y down from its top: at one pixel
    // per unit, y 100 in a client 600 high is 500.
    return {RoundHalfAway(logical.x * static_cast<double>(m_fPixelsPerUnitX)),
            m_nClientHeight - RoundHalfAway(logical.y * static_cast<double>(m_fPixelsPerUnitY))};
}

CPlanRect CPlanGeometry::LogicalToDevice(const CPlanRect& logical) const
{
    const CPlanPoint lt = LogicalToDevice(CPlanPoint{logical.left, logical.top});
    const CPlanPoint rb = LogicalToDevice(CPlanPoint{logical.right, logical.bottom});
    // Ordered for the device, with top the smaller y, whatever the order of the corners given.
    return {std::min(lt.x, rb.x), std::min(lt.y, rb.y), std::max(lt.x, rb.x),
            std::max(lt.y, rb.y)};
}

int CPlanGeometry::DeviceToLogicalX(int x) const
{
    return RoundHalfAway(x / static_cast<double>(m_fPixelsPerUnitX));
}

int CPlanGeometry::DeviceToLogicalY(int y) const
{
    // Converts a length and does not flip it; DeviceToLogical flips a position before calling
    // this.
    return RoundHalfAway(y / static_cast<double>(m_fPixelsPerUnitY));
}

CPlanPoint CPlanGeometry::DeviceToLogical(CPlanPoint device) const
{
    return {DeviceToLogicalX(device.x), DeviceToLogicalY(m_nClientHeight - device.y)};
}

CPlanGeometry::PointF CPlanGeometry::DeviceToPlan(CPlanPoint device) const
{
    return LogicalToPlan(DeviceToLogical(device));
}

CPlanPoint CPlanGeometry::PlanToDevice(float x, float y) const
{
    return LogicalToDevice(RoundPoint(PlanToLogicalF(x, y)));
}

CPlanGeometry::PointF CPlanGeometry::DeviceSizeToPlan(int dx, int dy) const
{
    const float s = Current().UsableScale();
    // dy keeps the device's direction: a drag downward gives a positive value, although plan y
    // falls.
    return {static_cast<float>(DeviceToLogicalX(dx)) / s,
            static_cast<float>(DeviceToLogicalY(dy)) / s};
}

CPlanPoint CPlanGeometry::RoundPoint(PointF p)
{
    return {CPlanViewport::RoundToInt(p.x), CPlanViewport::RoundToInt(p.y)};
}

CPlanPoint CPlanGeometry::TruncPoint(PointF p)
{
    return {CPlanViewport::Trunc(p.x), CPlanViewport::Trunc(p.y)};
}

float CPlanGeometry::PlanUnitsPerPixel() const
{
    const CPlanRect v = GetViewRect();
    const float across = static_cast<float>(v.Width()) / static_cast<float>(std::max(1, m_nClientWidth));
    const float down = static_cast<float>(v.Height()) / static_cast<float>(std::max(1, m_nClientHeight));
    // The coarser direction counts: a view of 2000 x 1000 in 1000 x 400 pixels gives 2 and 2.5, so
    // the result is 2.5.
    return std::max(across, down);
}

// ---- drawing and repainting ----

std::optional<CPlanRect> CPlanGeometry::ClipPlanRect(const CCut& rect) const
{
    const CPlanRect client = GetLogicalClient();
    const float cl = static_cast<float>(client.left);
    const float cr = static_cast<float>(client.right);
    const float cb = static_cast<float>(client.bottom);
    const float ct = static_cast<float>(client.top);
    PointF lt = PlanToLogicalF(rect.m_fLeft, rect.m_fTop);
    PointF rb = PlanToLogicalF(rect.m_fRight, rect.m_fBottom);
    // A rectangle that only touches the client's edge counts as outside.
    if (rb.x <= cl || lt.y <= cb || lt.x >= cr || rb.y >= ct) return std::nullopt;
    // Clamped one unit outside the client, so that no border shows at the
    // edge and the device never gets huge coordinates.
    rb.x = std::min(rb.x, cr + 1) + 1;
    lt.y = std::min(lt.y, ct + 1);
    lt.x = std::max(lt.x, cl - 1);
    rb.y = std::max(rb.y, cb - 1) + 1;
    return CPlanRect{CPlanViewport::RoundToInt(lt.x), CPlanViewport::RoundToInt(lt.y),
                     CPlanViewport::RoundToInt(rb.x), CPlanViewport::RoundToInt(rb.y)};
}

void CPlanGeometry::ResetRepaintRect()
{
    // Turned inside out, so that the first rectangle added replaces all four sides through the min
    // and max in AddRectToRepaintRect.
    m_rcRepaint = {kRepaintEmpty, kRepaintEmpty, -kRepaintEmpty, -kRepaintEmpty};
}

void CPlanGeometry::AddPlanRectToRepaintRect(const CCut& rect)
{
    CPlanRect r{CPlanViewport::RoundToInt(rect.m_fLeft), CPlanViewport::RoundToInt(rect.m_fTop),
                CPlanViewport::RoundToInt(rect.m_fRight), CPlanViewport::RoundToInt(rect.m_fBottom)};
    // The result is still in logical units; AddRectToRepaintRect takes it on to device pixels.
    Current().WorldToDevice(&r);
    AddRectToRepaintRect(r);
}

void CPlanGeometry::AddRectToRepaintRect(const CPlanRect& logical)
{
    const CPlanRect d = LogicalToDevice(logical);
    // Two pixels more on each side, so a rectangle from 10 to 20 covers 8 to 22 and an edge
    // shifted by rounding is still repainted.
    m_rcRepaint.left = std::min(m_rcRepaint.left, d.left - 2);
    m_rcRepaint.top = std::min(m_rcRepaint.top, d.top - 2);
    m_rcRepaint.right = std::max(m_rcRepaint.right, d.right + 2);
    m_rcRepaint.bottom = std::max(m_rcRepaint.bottom, d.bottom + 2);
}
