#pragma once
// One zoom level of a plan window: the area that can be scrolled over, the
// area shown, its scroll steps and positions, and its scale (logical units of
// 0.1 mm per plan unit).
#include "CPlanPoint.h"
#include "CPlanRect.h"

class CPlanViewport {
public:
    // A scale that marks the level to be fitted again before it is drawn.
    static constexpr float kPendingScale = -1.0f;
    // No fitted scale goes below this, so that a tiny or empty window never
    // yields a scale of 0 and a division by it.
    static constexpr float kMinScale = 1e-4f;

    // Scroll bars, as the plan window names them.
    static constexpr int kBarHorz = 0;
    static constexpr int kBarVert = 1;

    struct ScrollParams {
        int line = 0;
        int page = 0;
        int pos = 0;
        bool operator==(const ScrollParams&) const = default;
    };

    CPlanViewport() = default;
    virtual ~CPlanViewport() = default;
    CPlanViewport(const CPlanViewport&) = default;
    CPlanViewport& operator=(const CPlanViewport&) = default;

    void SetExtent(int left, int top, int right, int bottom);
    void SetExtent(const CPlanRect& r) { SetExtent(r.left, r.top, r.right, r.bottom); }
    CPlanRect GetExtent() const { return m_rcExtent; }
    // Sets the shown area, then the steps and the scroll positions (the
    // extent must be set first: the vertical position counts from it).
    void SetViewRect(int left, int top, int right, int bottom);
    void SetViewRect(const CPlanRect& r) { SetViewRect(r.left, r.top, r.right, r.bottom); }
    CPlanRect GetViewRect() const { return m_rcView; }
    void OffsetView(int dx, int dy);
    // Line step, page step and position of a bar; zeros for an unknown bar.
    ScrollParams GetScrollParams(int bar) const;

    // Plan point to logical point, truncated.
    void WorldToDevice(CPlanPoint* p) const;
    void WorldToDevice(CPlanRect* r) const;

    // The scale at which the shown area fills the client rectangle (logical
    // units, top > bottom) along its tighter side; never below kMinScale.
    float CalcFitScale(const CPlanRect& client) const;
    void SetFitScale(const CPlanRect& client) { m_fScale = CalcFitScale(client); }
    float GetScale() const { return m_fScale; }
    void SetScale(float scale) { m_fScale = scale; }
    bool IsPending() const { return m_fScale < 0; }
    // The scale to divide and multiply by: a pending or out-of-range scale
    // counts as kMinScale, so conversions never divide by zero.
    float UsableScale() const { return m_fScale >= kMinScale ? m_fScale : kMinScale; }

    // float -> int truncating towards zero, kept inside a safe range (the
    // language leaves out-of-range conversions undefined).
    static int Trunc(double value);
    // float -> int through Round to 0 decimals.
    static int RoundToInt(float value);

    CPlanRect m_rcExtent;
    CPlanRect m_rcView;
    int m_nPageY = 1;
    int m_nPageX = 1;
    int m_nLineY = 1;
    int m_nLineX = 1;
    float m_fScale = kPendingScale;
    int m_nPosY = 0;
    int m_nPosX = 0;
};
