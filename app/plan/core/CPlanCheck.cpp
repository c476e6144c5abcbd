/*
 * Checks a nesting plan for three kinds of trouble and puts the result into words. CheckPlanParts
 * turns the placed parts into integer rectangles and tests them in three passes: against one
 * another, against the rests and against the sheet. The passes share one counter and one number
 * per part, and their order matters, since the last two number a part only if it has no number
 * yet. Message reads the flags the passes set and joins text pieces into one sentence.
 */
#include "CPlanCheck.h"

#include <algorithm>

#include "CPlanViewport.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

namespace {

struct IntRect {
    int left, bottom, right, top;

    static IntRect Normalised(int l, int b, int r, int t)
    {
        return {std::min(l, r), std::min(b, t), std::max(l, r), std::max(b, t)};
    }
    bool Empty() const { return left >= right || bottom >= top; }
    // A shared area, touching edges not counted.
    bool Intersects(const IntRect& o) const
    {
        return std::max(left, o.left) < std::min(right, o.right) &&
               std::max(bottom, o.bottom) < std::min(top, o.top);
    }
    // An empty rectangle adds nothing to a union, so it never lies outside.
    bool Inside(const IntRect& o) const
    {
        return Empty() || (left >= o.left && bottom >= o.bottom && right <= o.right && top <= o.top);
    }
};

int T(float v) { return CPlanViewport::Trunc(v); }

IntRect PartRect(const CDtl& d)
{
    // Position and size are truncated apart: x 10.6 with length 20.7 spans 10 to 30, so a part
    // starting at 30.9 only touches it.
    const int x = T(d.m_fX);
    const int y = T(d.m_fY);
    return IntRect::Normalised(x, y, x + T(d.m_fLength), y + T(d.m_fWidth));
}

IntRect RestRect(const CCut& r)
{
    return IntRect::Normalised(T(r.m_fLeft), T(r.m_fBottom), T(r.m_fRight), T(r.m_fTop));
}

} // namespace

CPlanCheckResult CheckPlanParts(const CCart& plan, std::span<const CCut> rests)
{
    const int count = std::clamp(static_cast<int>(plan.m_nAmDtl), 0, CCart::kMaxDtl);
    CPlanCheckResult r;
    r.numbers.assign(count, 0);
    std::vector<IntRect> parts;
    for (int i = 0; i < count; ++i) parts.push_back(PartRect(plan.m_dtl[i]));

    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (parts[i].Intersects(parts[j])) {
                // Both parts take fresh numbers even if an earlier pair gave them one. With the
                // pairs 0-1 and 0-2 the numbers end as 3, 2 and 4, and nFound is 4 for three
                // parts.
                r.numbers[i] = ++r.nFound;
                r.numbers[j] = ++r.nFound;
                r.bOverlap = true;
            }
    for (int i = 0; i < count; ++i)
        for (const CCut& rest : rests)
            if (parts[i].Intersects(RestRect(rest))) {
                if (r.numbers[i] == 0) r.numbers[i] = ++r.nFound;
                r.bOnRests = true;
            }
    const IntRect sheet = IntRect::Normalised(0, 0, T(plan.m_fLength), T(plan.m_fWidth));
    for (int i = 0; i < count; ++i)
        if (!parts[i].Inside(sheet)) {
            if (r.numbers[i] == 0) r.numbers[i] = ++r.nFound;
            r.bOutside = true;
        }
    return r;
}

std::string CPlanCheckResult::Message() const
{
    if (!Problems()) return {};
    std::string m;
    if (bOutside) {
        m = LoadStr(StrId::CheckOutside);
        // A comma joins the first two findings when the rests follow as a third; otherwise the
        // joining word stands here.
        if (bOverlap)
            m += (bOnRests ? std::string(", ") : LoadStr(StrId::CheckAnd)) + LoadStr(StrId::CheckOverlap) +
                 LoadStr(StrId::CheckOtherOnes);
        if (bOnRests) {
            m += LoadStr(StrId::CheckAnd);
            if (!bOverlap) m += LoadStr(StrId::CheckOverlap);
            m += LoadStr(StrId::CheckRests);
        }
    } else {
        m = LoadStr(StrId::CheckSome);
        if (bOverlap || bOnRests) m += LoadStr(StrId::CheckOverlap);
        if (bOverlap) {
            m += LoadStr(StrId::CheckOtherOnes);
            if (bOnRests) m += LoadStr(StrId::CheckAnd);
        }
        if (bOnRests) m += LoadStr(StrId::CheckRests);
    }
    return m + ".\n";
}
