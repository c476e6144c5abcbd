#include "LineQuantity.h"

#include <algorithm>

#include "ArticleName.h"

int64_t ArticleMultiplicity(const COrder& line, const std::vector<CManufactured>& articles)
{
    for (const CManufactured& article : articles)
        if (SameArticleName(article.m_szName, line.m_szManufactured)) return article.m_nAmount;
    return 1;
}

int64_t LineQuantity(const COrder& line, const std::vector<CManufactured>& articles, int64_t orderMultiplicity)
{
    // Each factor is a 32-bit count at most; a product past 64 bits (only
    // from damaged files) stays at the largest 64-bit number.
    constexpr int64_t kMaxFactor = std::numeric_limits<int32_t>::max();
    const int64_t quantity = std::clamp<int64_t>(line.m_nAmount, 0, kMaxFactor);
    const int64_t article = std::clamp<int64_t>(ArticleMultiplicity(line, articles), 0, kMaxFactor);
    const int64_t order = std::clamp<int64_t>(orderMultiplicity, 0, kMaxFactor);
    const int64_t two = quantity * article;  // < 2^62
    if (two == 0 || order == 0) return 0;
    if (two > std::numeric_limits<int64_t>::max() / order) return std::numeric_limits<int64_t>::max();
    return two * order;
}
