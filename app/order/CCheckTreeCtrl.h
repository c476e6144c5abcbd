#pragma once
// The two-level tree with check boxes over CCheckNode data: ticking an
// article ticks its parts, and an article is ticked exactly when all its
// parts are. Only a click on a box (or Space) changes a tick.
#include <QTreeWidget>
#include <vector>

#include "CCheckTree.h"

class CCheckTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CCheckTreeCtrl(QWidget* parent = nullptr);
    void SetNodes(const std::vector<CCheckNode>& roots);
    // Ticks and expansion back into the data the tree was made from.
    void ReadTicks(std::vector<CCheckNode>& roots) const;
    // Data of the selected part node, -1 for an article node or nothing.
    int SelectedData() const;
    void ClearTicks();
    bool IsEmpty() const { return topLevelItemCount() == 0; }

private:
    void OnItemChanged(QTreeWidgetItem* item);
    bool m_bSetting = false;
};
