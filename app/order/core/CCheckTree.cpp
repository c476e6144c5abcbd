/*
 * Keeps both levels of a check-box tree in step: a toggled parent hands its tick down to its
 * children, a toggled child has the parent's tick worked out again. The caller flips the box
 * first, because only the present ticks are read.
 */
#include "CCheckTree.h"

#include <algorithm>

namespace CheckTree {

void AfterToggle(std::vector<CCheckNode>& roots, int root, int child)
{
    if (root < 0 || static_cast<size_t>(root) >= roots.size()) return;
    CCheckNode& top = roots[static_cast<size_t>(root)];
    if (child < 0) {
        for (CCheckNode& c : top.children) c.ticked = top.ticked;
        return;
    }
    // Only the sign of child matters; it is not used as an index.
    top.ticked = std::all_of(top.children.begin(), top.children.end(), [](const CCheckNode& c) { return c.ticked; });
}

std::vector<int> TickedData(const std::vector<CCheckNode>& roots)
{
    std::vector<int> out;
    for (const CCheckNode& top : roots)
        for (const CCheckNode& c : top.children)
            if (c.ticked) out.push_back(c.data);
    return out;
}

void ClearTicks(std::vector<CCheckNode>& roots)
{
    for (CCheckNode& top : roots) {
        top.ticked = false;
        for (CCheckNode& c : top.children) c.ticked = false;
    }
}

}  // namespace CheckTree
