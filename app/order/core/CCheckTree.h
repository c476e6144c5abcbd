#pragma once
// The two-level tree with check boxes, as data: top-level nodes (articles)
// with child nodes (parts). A top-level node is ticked exactly when all its
// children are; ticking or clearing it ticks or clears all its children.
#include <string>
#include <vector>

struct CCheckNode {
    std::string text;
    int data = -1;  // a part node: index of its line
    bool ticked = false;
    bool expanded = false;
    std::vector<CCheckNode> children;
};

namespace CheckTree {

// After the box of `roots[root]` (child -1) or of its child `child` was
// toggled: the other level follows.
void AfterToggle(std::vector<CCheckNode>& roots, int root, int child);

// Data of the ticked part nodes, tree order.
std::vector<int> TickedData(const std::vector<CCheckNode>& roots);

void ClearTicks(std::vector<CCheckNode>& roots);

}  // namespace CheckTree
