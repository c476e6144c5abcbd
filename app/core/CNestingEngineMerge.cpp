// Merging of free areas: lined-up remainders of one plan are joined so that
// later strips find longer rectangles.
#include <algorithm>
#include <cmath>

#include "CNestingEngine.h"

namespace {
constexpr float kLowerEdgeSpread = 54.0f;  // pass B: lower edges within 54 tolerances
// Each merge joins two areas of one sheet; this many rounds per area is far
// more than any real list needs and keeps degenerate input from looping.
constexpr size_t kRoundsPerArea = 64;
}  // namespace

// Tells whether two areas come from the same sheet or rest and may be joined. With bCutMax set
// they must also share a commit number or have cut lengths that CheckCutLength accepts.
bool CNestingEngine::IsPair(const CStockItem& i, const CStockItem& j) const
{
    // Only a numbered plan names one stock item: two fresh items are always
    // different sheets or rests, even when their catalogue entry is the same.
    if (i.m_nPlan != j.m_nPlan || i.m_nPlan == -1) return false;
    if (i.m_nIndex != j.m_nIndex || i.m_nRest != j.m_nRest) return false;
    if (!m_settings.bCutMax) return true;
    return i.m_nCommit == j.m_nCommit || CheckCutLength(i.m_fCutLength, j.m_fCutLength);
}

bool CNestingEngine::DropAfterShrink(const CStockItem& j) const
{
    // The second test matters when fWidCut is 0: a width of exactly 0 is not below 0, yet the area
    // is gone. Being negated, it also drops a NaN width.
    return j.m_fWidth < 2 * m_settings.fWidCut || !(j.m_fWidth > 0);
}

// Joins the first pair found in which b continues a to the right with upper edges level and b
// reaching at least as low. MergeFreeAreas calls it again until nothing matches.
bool CNestingEngine::MergePassA()
{
    const float t = m_fTolerance;
    const float w0 = m_fMinWidth + m_settings.fWidCut;
    const size_t n = m_areas.size();
    for (size_t i = 0; i < n; ++i) {
        CStockItem& a = m_areas[i];
        // A plan of -1 can never pass IsPair, so such an area is skipped before the inner scan.
        if (!(a.m_fWidth >= w0) || a.m_nPlan == -1) continue;
        for (size_t j = 0; j < n; ++j) {
            if (j == i) continue;
            CStockItem& b = m_areas[j];
            if (!IsPair(a, b)) continue;
            if (!(std::fabs(a.m_fX + a.m_fLength - b.m_fX) <= t)) continue;
            if (!(std::fabs((a.m_fY + a.m_fWidth) - (b.m_fY + b.m_fWidth)) <= t)) continue;
            if (!(b.m_fY <= a.m_fY)) continue;
            // An area that can still take a part is left whole; just a useless one is cut up to
            // lengthen its neighbour.
            if (AnyPartFits(static_cast<int>(j))) continue;
            // Example: a at X 0, Y 200, 1000 x 300 and b at X 1000, Y 0, 500 x 500 share the upper
            // edge 500. Afterwards a is 1500 x 300 and b keeps its lower strip, 500 x 200 at Y 0.
            a.m_fLength += b.m_fLength;
            b.m_fWidth -= a.m_fWidth;
            if (DropAfterShrink(b)) m_areas.erase(m_areas.begin() + static_cast<long>(j));
            // The erase shifts the list and invalidates a and b, so the scan ends here and the
            // next round starts afresh.
            return true;
        }
    }
    return false;
}

// Joins neighbours of nearly equal width, whichever reaches lower, and unlike pass A does so even
// when a part would fit in b.
bool CNestingEngine::MergePassB()
{
    const float t = m_fTolerance;
    const float w0 = m_fMinWidth + m_settings.fWidCut;
    const size_t n = m_areas.size();
    for (size_t i = 0; i < n; ++i) {
        CStockItem& a = m_areas[i];
        if (!(a.m_fWidth >= w0) || a.m_nPlan == -1) continue;
        for (size_t j = 0; j < n; ++j) {
            if (j == i) continue;
            CStockItem& b = m_areas[j];
            if (!IsPair(a, b)) continue;
            if (!(std::fabs(a.m_fX + a.m_fLength - b.m_fX) <= t)) continue;
            if (!(std::fabs((a.m_fY + a.m_fWidth) - (b.m_fY + b.m_fWidth)) <= t)) continue;
            if (!(std::fabs(a.m_fY - b.m_fY) <= kLowerEdgeSpread * t)) continue;
            a.m_fLength += b.m_fLength;
            // The joined area keeps just the height both share, so it stays a true rectangle. With
            // a at Y 202, width 298 and b at Y 200, width 300, the result has Y 202 and width 298,
            // and b is left with 2. This must precede the subtraction from b.
            a.m_fWidth = std::min(a.m_fWidth, b.m_fWidth);
            a.m_fY = std::max(a.m_fY, b.m_fY);
            b.m_fWidth -= a.m_fWidth;
            if (DropAfterShrink(b)) m_areas.erase(m_areas.begin() + static_cast<long>(j));
            return true;
        }
    }
    return false;
}

int CNestingEngine::MergeFreeAreas()
{
    // For 10 areas this allows 704 rounds to each pass. It is computed once, before the passes
    // shorten the list.
    const size_t cap = kRoundsPerArea * (m_areas.size() + 1);
    size_t rounds = 0;
    while (rounds++ < cap && MergePassA()) {}
    rounds = 0;
    while (rounds++ < cap && MergePassB()) {}
    m_nAreas = static_cast<int>(m_areas.size());
    return m_nAreas;
}

// The mirror of pass A: it starts from an area b that no part fits and lets the neighbour a on its
// right grow leftwards over it.
bool CNestingEngine::MergeUnusableOnce()
{
    const float t = m_fTolerance;
    const float w0 = m_fMinWidth + m_settings.fWidCut;
    const size_t n = m_areas.size();
    for (size_t j = 0; j < n; ++j) {
        if (AnyPartFits(static_cast<int>(j))) continue;
        CStockItem& b = m_areas[j];
        for (size_t i = 0; i < n; ++i) {
            if (i == j) continue;
            CStockItem& a = m_areas[i];
            if (!IsPair(b, a) || !(a.m_fWidth >= w0)) continue;
            if (!(std::fabs(b.m_fX + b.m_fLength - a.m_fX) <= t)) continue;
            if (!(std::fabs((b.m_fY + b.m_fWidth) - (a.m_fY + a.m_fWidth)) <= t)) continue;
            if (!(b.m_fY <= a.m_fY)) continue;
            b.m_fWidth -= a.m_fWidth;
            a.m_fLength += b.m_fLength;
            // The left edge moves with the added length, so the right edge of a stays in place: X
            // 400, length 1000 joined with a b of X 0, length 400 becomes X 0, length 1400.
            a.m_fX = b.m_fX;
            if (DropAfterShrink(b)) m_areas.erase(m_areas.begin() + static_cast<long>(j));
            return true;
        }
    }
    return false;
}

int CNestingEngine::MergeUnusableAreas()
{
    const size_t cap = kRoundsPerArea * (m_areas.size() + 1);
    size_t rounds = 0;
    while (rounds++ < cap && MergeUnusableOnce()) {}
    m_nAreas = static_cast<int>(m_areas.size());
    return m_nAreas;
}
