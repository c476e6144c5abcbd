#pragma once
// The order of the rows of a stock list after a header click: by the
// whole-number value the cell text starts with (as the list's numeric sort
// reads it, cut to 16 bits) or by text, letter case ignored.
#include <functional>
#include <string>
#include <vector>

namespace StockSort {
// Old row numbers in their new order.
std::vector<int> RowOrder(int rowCount, bool numeric, bool ascending,
                          const std::function<std::string(int row)>& cellText);
}  // namespace StockSort
