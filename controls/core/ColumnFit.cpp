#include "ColumnFit.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

std::vector<int> FitColumnWidths(const std::vector<int>& widths, const std::vector<int>& needed, int room)
{
    std::vector<int> out(widths);
    if (needed.size() != widths.size()) return out;
    long shortBy = 0;  // what the narrow columns lack
    long spare = 0;    // what the wide ones can give
    for (size_t i = 0; i < out.size(); ++i) {
        const int need = std::max(0, needed[i]);
        if (out[i] < need) shortBy += need - out[i];
        else spare += out[i] - need;
    }
    const long total = std::accumulate(out.begin(), out.end(), 0L);
    if (shortBy == 0 && total <= room) return out;
    // Room beyond the present widths is used first; the rest comes from the
    // columns that have more than they need. Columns wider together than the
    // room give back what passes it too, so the list needs no scroll bar.
    const long free = static_cast<long>(room) - total;
    const long take = std::clamp(shortBy - free, 0L, spare);
    long given = 0;
    size_t last = out.size();
    for (size_t i = 0; i < out.size(); ++i) {
        const int need = std::max(0, needed[i]);
        if (out[i] < need) {
            out[i] = need;
        } else if (spare > 0 && out[i] > need) {
            const long part = take * (out[i] - need) / spare;
            out[i] -= static_cast<int>(part);
            given += part;
            last = i;
        }
    }
    // What the rounding kept back comes from the last column that gave.
    if (last < out.size()) {
        const int need = std::max(0, needed[last]);
        out[last] = std::max(need, out[last] - static_cast<int>(take - given));
    }
    return out;
}
