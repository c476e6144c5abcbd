/*
 * Keeps the shown part of a plan and the scale that turns plan units into logical ones. SetExtent
 * comes before SetViewRect, which derives the scroll steps and positions; OffsetView then shifts
 * view and positions together. The fit scale depends on the view's size, so it is taken once the
 * view is set, and WorldToDevice uses both.
 */
#include "CPlanViewport.h"

#include <algorithm>
#include <cmath>

#include "korvbzf.h"

namespace {

int StepOf(int size, int divisor)
{
    const int step = size / divisor;
    // A view of 40 units divided by 50 gives 0, and a step of 0 would not scroll.
    return step == 0 ? 1 : step;
}

} // namespace

int CPlanViewport::Trunc(double value)
{
    constexpr double kLimit = 1e8;  // leaves room for sums of two coordinates
    // std::clamp would pass NaN through, and converting NaN to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

int CPlanViewport::RoundToInt(float value)
{
    return Trunc(Round(value, 0));
}

void CPlanViewport::SetExtent(int left, int top, int right, int bottom)
{
    m_rcExtent = {left, top, right, bottom};
}

// Height is top minus bottom because y grows upwards. With an extent from 0 to 1000 and a view
// from 600 to 1000, the centre is 800 and m_nPosY becomes 200.
void CPlanViewport::SetViewRect(int left, int top, int right, int bottom)
{
    m_rcView = {left, top, right, bottom};
    const int height = top - bottom;
    const int width = right - left;
    m_nPageY = StepOf(height, 4);
    m_nPageX = StepOf(width, 4);
    m_nLineY = StepOf(height, 50);
    m_nLineX = StepOf(width, 50);
    // The vertical position counts the view's centre downwards from the
    // extent's top, as a vertical scroll bar does.
    m_nPosY = m_rcExtent.top + m_rcExtent.bottom - (top + bottom) / 2;
    m_nPosX = (left + right) / 2;
}

void CPlanViewport::OffsetView(int dx, int dy)
{
    m_rcView.left += dx;
    m_rcView.right += dx;
    m_rcView.top += dy;
    m_rcView.bottom += dy;
    m_nPosX += dx;
    // Moving the view up raises its y but brings the scroll position nearer the top, hence the
    // opposite sign.
    m_nPosY -= dy;
}

CPlanViewport::ScrollParams CPlanViewport::GetScrollParams(int bar) const
{
    if (bar == kBarHorz) return {m_nLineX, m_nPageX, m_nPosX};
    if (bar == kBarVert) return {m_nLineY, m_nPageY, m_nPosY};
    return {};
}

void CPlanViewport::WorldToDevice(CPlanPoint* p) const
{
    const double s = UsableScale();
    p->x = Trunc((p->x - static_cast<double>(m_rcView.left)) * s);
    p->y = Trunc((p->y - static_cast<double>(m_rcView.bottom)) * s);
}

void CPlanViewport::WorldToDevice(CPlanRect* r) const
{
    const double s = UsableScale();
    r->left = Trunc((r->left - static_cast<double>(m_rcView.left)) * s);
    r->right = Trunc((r->right - static_cast<double>(m_rcView.left)) * s);
    r->top = Trunc((r->top - static_cast<double>(m_rcView.bottom)) * s);
    r->bottom = Trunc((r->bottom - static_cast<double>(m_rcView.bottom)) * s);
}

float CPlanViewport::CalcFitScale(const CPlanRect& client) const
{
    // An empty side of the view or client gives no ratio; the other side
    // decides, and with neither the smallest scale stands.
    const int vh = m_rcView.Height();
    const int vw = m_rcView.Width();
    const int ch = client.Height();
    const int cw = client.Width();
    float scale = -1.0f;
    if (vh > 0 && ch > 0) scale = static_cast<float>(ch) / static_cast<float>(vh);
    if (vw > 0 && cw > 0) {
        const float sx = static_cast<float>(cw) / static_cast<float>(vw);
        // A view 2000 wide and 1000 high in a client of 1000 by 400 gives 0.5 and 0.4; the smaller
        // is kept so that both sides fit.
        scale = scale < 0 ? sx : std::min(scale, sx);
    }
    return std::max(scale, kMinScale);
}
