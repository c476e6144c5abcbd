/*
 * Scales a plan and its parts into pixel rectangles with one common scale, so proportions hold.
 */
#include "CNestingPlanListPreview.h"

#include <algorithm>

std::vector<CNestingPlanListPreview::Rect> CNestingPlanListPreview::Layout(const CCart& plan, int width, int height)
{
    std::vector<Rect> rects;
    // Written as !(x > 0) so that a NaN size is refused too.
    if (!(plan.m_fLength > 0) || !(plan.m_fWidth > 0) || width <= 10 || height <= 10) return rects;
    const double byWidth = (height - 10) / double(plan.m_fWidth);
    const double byLength = (width - 10) / double(plan.m_fLength);
    // The smaller scale fits both ways: a 400 x 100 sheet in 210 x 110 pixels gets 0.5 and the
    // rectangle 5, 55, 205, 105.
    const double s = byWidth < byLength ? byWidth : byLength;
    const int x0 = 5;
    const int y0 = height - 5;
    // Products truncated towards zero, as the drawing has always placed them.
    auto X = [&](double x) { return x0 + static_cast<int>(x * s); };
    auto Y = [&](double y) { return y0 - static_cast<int>(y * s); };
    rects.push_back({x0, Y(plan.m_fWidth), X(plan.m_fLength), y0});
    const int parts = std::clamp(plan.m_nAmDtl, 0, CCart::kMaxDtl);
    for (int i = 0; i < parts; ++i) {
        const CDtl& d = plan.m_dtl[static_cast<size_t>(i)];
        rects.push_back({X(d.m_fX), Y(d.m_fY + d.m_fWidth), X(d.m_fX + d.m_fLength), Y(d.m_fY)});
    }
    return rects;
}
