/*
 * Turns the cell texts of one column into sort keys, whole numbers or text, and lets ListSortRules
 * derive the row order from them. The caller gets row numbers back; no row is moved here.
 */
#include "StockSort.h"

#include "ListSortRules.h"

namespace StockSort {
std::vector<int> RowOrder(int rowCount, bool numeric, bool ascending,
                          const std::function<std::string(int row)>& cellText)
{
    if (numeric) {
        std::vector<double> keys;
        for (int r = 0; r < rowCount; ++r)
            keys.push_back(ListSortRules::Key16(ListSortRules::AtolValue(cellText(r))));
        return ListSortRules::SortedOrder(keys, ascending);
    }
    std::vector<std::string> keys;
    for (int r = 0; r < rowCount; ++r) keys.push_back(ListSortRules::TextKey(cellText(r)));
    return ListSortRules::SortedOrder(keys, ascending);
}
}  // namespace StockSort
