#pragma once
// The one rule by which an order line belongs to an article: the names are
// equal without regard to letter case. The order editor, Edit Order, the
// edging consumption and import all count an article's multiplicity by it,
// so a line "desk" under the article "Desk" is counted once in every place.
#include <string>

#include "TextCase.h"

inline bool SameArticleName(const std::string& a, const std::string& b) { return EqualNoCase(a, b); }
