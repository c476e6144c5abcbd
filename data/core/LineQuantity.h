#pragma once
// The total quantity of an order line: the line's quantity times the
// multiplicity of its article (the first article whose name is the line's
// by SameArticleName; 1 for a line of no article of the order) times the
// order's multiplicity. One rule for the order editor, the edging
// consumption, the order status, the analysis, printing and import.
#include <cstdint>
#include <limits>
#include <vector>

#include "Records.h"

// In 64 bits, so it never overflows: each factor is at most a 32-bit number.
// A factor that is not positive (a damaged or older file) counts as 0, so a
// total is never negative.
int64_t LineQuantity(const COrder& line, const std::vector<CManufactured>& articles, int64_t orderMultiplicity);

// The multiplicity of the article a line belongs to, by the same rule.
int64_t ArticleMultiplicity(const COrder& line, const std::vector<CManufactured>& articles);

// The largest counts a workshop stores: the order editor's and the import's
// limits of the order multiplicity, an article's multiplicity and a line's
// quantity (its 16-bit field). A file past them is damaged.
constexpr int64_t kMaxOrderMultiplicity = 99;
constexpr int64_t kMaxArticleMultiplicity = 9999;
constexpr int64_t kMaxLineCount = std::numeric_limits<int16_t>::max();

// The largest total an order line's stored field (m_nAmAll) holds.
constexpr int64_t kMaxStoredQuantity = std::numeric_limits<int32_t>::max();
inline bool FitsStoredQuantity(int64_t total) { return total >= 0 && total <= kMaxStoredQuantity; }
