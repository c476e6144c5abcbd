// Size-ordered views of the parts. Sorting every part on each call would
// cost more than the scans it saves, so the orders over all parts are kept
// and made again only when a free part's size changed (a turned proposal);
// placed parts are filtered out on each use.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "CNestingEngine.h"
#include "CNestingEngineParts.h"

namespace {
// A key that orders floats (not NaN) as their values, for a plain integer sort.
uint32_t OrderKey(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
}

// Every index 0..n-1 ordered by `value` ascending. The order among equal
// values is left open: every user decides ties by part index itself.
std::vector<int> Ordered(const std::vector<float>& value)
{
    std::vector<uint64_t> keys;
    keys.reserve(value.size());
    for (size_t p = 0; p < value.size(); ++p)
        keys.push_back(static_cast<uint64_t>(OrderKey(value[p])) << 32 | static_cast<uint32_t>(p));
    std::sort(keys.begin(), keys.end());
    std::vector<int> out;
    out.reserve(keys.size());
    for (uint64_t key : keys) out.push_back(static_cast<int>(key & 0xffffffffu));
    return out;
}

// The free parts of an order, in that order.
std::vector<int> FreeOnly(const std::vector<int>& order, const std::vector<CDtl>& parts)
{
    std::vector<int> out(order.size());
    size_t n = 0;
    for (int p : order) {
        out[n] = p;
        n += parts[static_cast<size_t>(p)].m_bFree ? 1 : 0;
    }
    out.resize(n);
    return out;
}
}  // namespace

bool CNestingEngine::RefreshSizeOrder() const
{
    SizeOrderCache& c = m_sizeOrder;
    const size_t n = m_parts.size();
    bool same = c.len.size() == n;
    for (size_t i = 0; i < n; ++i) {
        const CDtl& p = m_parts[i];
        if (!p.m_bFree) continue;
        if (std::isnan(p.m_fLength) || std::isnan(p.m_fWidth) || std::isnan(p.m_fLength * p.m_fWidth))
            return false;
        same = same && c.len[i] == p.m_fLength && c.wid[i] == p.m_fWidth;
    }
    if (same) return true;
    c.len.resize(n);
    c.wid.resize(n);
    c.area.resize(n);
    for (size_t i = 0; i < n; ++i) {
        c.len[i] = m_parts[i].m_fLength;
        c.wid[i] = m_parts[i].m_fWidth;
        c.area[i] = c.len[i] * c.wid[i];
    }
    c.byLen = Ordered(c.len);
    c.byWid = Ordered(c.wid);
    c.byArea = Ordered(c.area);
    return true;
}

CNestingEngine::SizeOrder::SizeOrder(const CNestingEngine& e, bool withOrders)
{
    usable = e.RefreshSizeOrder();
    if (!usable) return;
    const SizeOrderCache& c = e.m_sizeOrder;
    const std::vector<CDtl>& parts = e.m_parts;
    if (withOrders) {
        area = c.area;
        byLen = FreeOnly(c.byLen, parts);
        byWid = FreeOnly(c.byWid, parts);
        byArea = FreeOnly(c.byArea, parts);
    }
    // Ascending in the first size with the second falling: every free part
    // is at least as large both ways as one of these.
    auto addFrontier = [&](const std::vector<int>& order, const std::vector<float>& a,
                           const std::vector<float>& b, bool turnedOnly) {
        float least = 0;
        bool have = false;
        for (int p : order) {
            const CDtl& d = parts[static_cast<size_t>(p)];
            if (!d.m_bFree || (turnedOnly && !d.m_bRotate)) continue;
            if (have && !(b[static_cast<size_t>(p)] < least)) continue;
            least = b[static_cast<size_t>(p)];
            have = true;
            frontier.emplace_back(a[static_cast<size_t>(p)], least);
        }
    };
    addFrontier(c.byLen, c.len, c.wid, false);
    addFrontier(c.byWid, c.wid, c.len, true);
}

bool CNestingEngine::SizeOrder::AnyFits(float L, float W, float k) const
{
    if (!usable) return true;
    for (const auto& [a, b] : frontier)
        if (a + k <= L && b + k <= W) return true;
    return false;
}
