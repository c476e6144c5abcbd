#pragma once
// The geometry of one plan window, free of any window: the sheet, the zoom
// levels, the scale and its fitting (also the common scale of all plan
// windows), scrolling, the mapping plan <-> logical <-> device, the clipping
// of a plan rectangle and the rectangle to repaint after an edit.
//
// Units: plan units are the plan's own lengths (y upwards, origin at the
// sheet's lower-left corner); logical units are 0.1 mm (y upwards, origin at
// the client's lower-left corner); device units are the client's pixels (y
// downwards, origin at its top-left corner). The window tells the geometry
// its client size and resolution, forwards its commands, and afterwards asks
// for the scale, the scroll bars and the rectangles to draw or repaint.
#include <optional>
#include <span>
#include <vector>

#include "CPlanPoint.h"
#include "CPlanRect.h"
#include "CPlanScaleOptions.h"
#include "CPlanViewport.h"
#include "Records.h"

// A placed part's rectangle in plan units.
CCut RectOf(const CDtl& part);
// `into` grown to hold `r` too; `r` itself when `into` is empty.
void Unite(std::optional<CCut>& into, const CCut& r);

class CPlanGeometry {
public:
    // Level 0 shows the whole sheet; at most nine zoom steps lie above it.
    static constexpr int kLevels = 10;

    // Scroll requests, numbered as the plan window's scroll messages.
    static constexpr int kSbLineUp = 0;      // or line left
    static constexpr int kSbLineDown = 1;    // or line right
    static constexpr int kSbPageUp = 2;      // or page left
    static constexpr int kSbPageDown = 3;    // or page right
    static constexpr int kSbThumbPosition = 4;
    static constexpr int kSbThumbTrack = 5;
    static constexpr int kSbTop = 6;         // or left end
    static constexpr int kSbBottom = 7;      // or right end
    static constexpr int kSbEndScroll = 8;

    struct PointF {
        float x = 0;
        float y = 0;
    };
    struct ClientSize {
        int width = 0;
        int height = 0;
        bool operator==(const ClientSize&) const = default;
    };
    struct ScrollBar {
        int min = 0;
        int max = 0;
        int pos = 0;
        int line = 0;
        int page = 0;
        bool operator==(const ScrollBar&) const = default;
    };
    struct FactoringResult {
        ClientSize size;         // the new client size of the plan window
        bool bInvalidate = false;  // a zoomed picture went back to the sheet
    };

    CPlanGeometry();
    virtual ~CPlanGeometry() = default;

    // ---- inputs ----
    void SetSheet(float length, float width);
    const CCut& GetSheet() const { return m_rcSheet; }
    // Pixels per logical unit (0.1 mm) across and down; a value that is not
    // positive keeps the previous one.
    void SetDeviceResolution(float pixelsPerUnitX, float pixelsPerUnitY);
    static float PixelsPerUnitForDpi(float dpi) { return dpi / 254.0f; }
    void SetClientSize(int widthPx, int heightPx);
    int GetClientWidth() const { return m_nClientWidth; }
    int GetClientHeight() const { return m_nClientHeight; }
    // The client in logical units: left 0, bottom 0, top > bottom.
    CPlanRect GetLogicalClient() const;
    bool HasClient() const;
    // Mirrors the document's "view ready" flag; resizing waits for it.
    void SetViewReady(bool bReady) { m_bViewReady = bReady; }
    // A fixed mapping for a printed page: one level showing the sheet from
    // its lower-left corner at `scale` logical units per plan unit, one
    // device unit per logical unit, the client `width` x `height` units.
    void SetPageMapping(float scale, int width, int height);

    // ---- fitting the window and the scale ----
    // The client size that shows the sheet with a margin of 5 % of its length
    // on every side inside the available pixels, at least 1 x 1.
    static ClientSize CalcFitClientSize(float sheetLength, float sheetWidth, int availWidth,
                                        int availHeight);
    // Sizes the window to its sheet: ten fresh levels, level 0 the sheet with
    // its margins and pending; returns the new client size in pixels.
    ClientSize FitToWindow(int availWidth, int availHeight);
    // Resolves a pending scale of the current level before drawing. Returns
    // true when the common scale shrank and every window in allPlans was
    // rescaled (the caller repaints them all).
    bool PrepareScale(CPlanScaleOptions* options, std::span<CPlanGeometry* const> allPlans);
    // After a resize or a change of level 0's scale.
    void RecalcPlanViewport(const CPlanScaleOptions& options);
    void Resize(int widthPx, int heightPx, const CPlanScaleOptions& options);
    // This window's fit of its sheet with margins, -1 without a client or sheet.
    float CalcSheetFitScale() const;

    // ---- the common scale of all plan windows ----
    // Smallest sheet fit of the windows, -1 when none has one.
    static float GetCommonFitScale(std::span<CPlanGeometry* const> plans);
    static void ApplyScaleToAllPlans(std::span<CPlanGeometry* const> plans, float scale,
                                     const CPlanScaleOptions& options);
    // After the common scale was switched on; true when the windows changed.
    static bool SwitchOnCommonScale(std::span<CPlanGeometry* const> plans,
                                    CPlanScaleOptions* options);
    // After a plan window closed; plans are the remaining ones.
    static bool AfterPlanClosed(std::span<CPlanGeometry* const> remaining,
                                CPlanScaleOptions* options);

    // ---- zoom commands; each returns whether the picture changed ----
    // A window of at most kClickSize device units each way is a click: it
    // zooms in one level at that point.
    static constexpr int kClickSize = 3;
    bool ZoomToWindow(const CPlanRect& deviceRect);
    bool ZoomAtPoint(CPlanPoint devicePoint);
    bool PreviousScale();
    bool ShowAll();
    bool CanPreviousScale() const { return m_nLevel > 0; }
    // Above the whole-sheet level, or there with part of the sheet out of view.
    bool CanShowAll() const;
    FactoringResult ScaleFactoring(bool bMaximised, int availWidth, int availHeight);

    // ---- scrolling ----
    // Moves the current level; true when it moved (the caller repaints).
    bool Scroll(int bar, int code, int thumbPos);
    // A view that holds the whole extent along a bar's side has nowhere to go
    // along it (the whole-sheet level does not scroll off the sheet).
    bool CanScroll(int bar) const;
    ScrollBar GetScrollBar(int bar) const;

    // ---- conversions ----
    PointF PlanToLogicalF(float x, float y) const;
    // Truncated, as the current level's WorldToDevice.
    CPlanPoint PlanToLogical(float x, float y) const;
    // Each side mapped, then rounded to a whole unit.
    CPlanRect PlanRectToLogical(const CCut& rect) const;
    // Mapped, clamped into the client and rounded.
    CPlanPoint PlanToLogicalClamped(float x, float y) const;
    PointF LogicalToPlan(CPlanPoint logical) const;
    CPlanPoint LogicalToDevice(CPlanPoint logical) const;
    CPlanRect LogicalToDevice(const CPlanRect& logical) const;
    CPlanPoint DeviceToLogical(CPlanPoint device) const;
    PointF DeviceToPlan(CPlanPoint device) const;
    CPlanPoint PlanToDevice(float x, float y) const;
    // A mouse displacement in pixels as plan units, signs kept (down > 0).
    PointF DeviceSizeToPlan(int dx, int dy) const;
    static CPlanPoint RoundPoint(PointF p);
    static CPlanPoint TruncPoint(PointF p);
    // One pixel in plan units (the hit tolerance of an edge).
    float PlanUnitsPerPixel() const;

    // ---- drawing and repainting ----
    // A plan rectangle in logical units ready for drawing, with sides beyond
    // the client clamped just outside it; nothing when wholly outside.
    std::optional<CPlanRect> ClipPlanRect(const CCut& rect) const;
    void ResetRepaintRect();
    void AddPlanRectToRepaintRect(const CCut& rect);
    void AddRectToRepaintRect(const CPlanRect& logical);
    bool HasRepaintRect() const { return m_rcRepaint.left != kRepaintEmpty; }
    // In device units, top < bottom, grown by 2 pixels on every side.
    CPlanRect GetRepaintRect() const { return m_rcRepaint; }

    // ---- state ----
    int GetLevel() const { return m_nLevel; }
    int GetLevels() const { return m_nLevels; }
    const CPlanViewport& Current() const { return m_viewports[m_nLevel]; }
    const CPlanViewport& Level(int level) const { return m_viewports[level]; }
    float GetScale() const { return Current().GetScale(); }
    CPlanRect GetViewRect() const { return Current().GetViewRect(); }
    CPlanRect GetExtent() const { return Current().GetExtent(); }

private:
    static constexpr int kRepaintEmpty = 32000;

    CPlanViewport& CurrentLevel() { return m_viewports[m_nLevel]; }
    bool PushLevel(const CPlanRect& view);
    void RefitLevels(const CPlanScaleOptions& options);
    void GrowExtentToClient(const CPlanRect& client);
    void KeepViewCentres(const CPlanRect& client);
    int ScrollShiftY(int code, int thumbPos) const;
    int ScrollShiftX(int code, int thumbPos) const;
    int DeviceToLogicalX(int x) const;
    int DeviceToLogicalY(int y) const;

    CCut m_rcSheet;
    std::vector<CPlanViewport> m_viewports;
    int m_nLevel = 0;
    int m_nLevels = 0;
    CPlanRect m_rcRepaint;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    float m_fPixelsPerUnitX;
    float m_fPixelsPerUnitY;
    bool m_bViewReady = false;
    // The plan window's scroll ranges, plan units.
    int m_nRangeLeft = 0;
    int m_nRangeRight = 0;
    int m_nRangeBottom = 0;
    int m_nRangeTop = 0;
};
