/*
 * Shows articles and their parts as a two-level tree with check boxes and applies the CheckTree
 * rule after each toggle. Data goes in through SetNodes and the ticks come back through ReadTicks,
 * matched by position alone, so the caller must not reorder its nodes in between. m_bSetting keeps
 * the change handler quiet while the code itself sets items.
 */
#include "CCheckTreeCtrl.h"

#include <QHeaderView>

namespace {

QTreeWidgetItem* MakeItem(const CCheckNode& node, const QIcon& icon)
{
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(node.text)});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, node.ticked ? Qt::Checked : Qt::Unchecked);
    item->setData(0, Qt::UserRole, node.data);
    item->setIcon(0, icon);
    return item;
}

}  // namespace

CCheckTreeCtrl::CCheckTreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) { OnItemChanged(item); });
}

void CCheckTreeCtrl::SetNodes(const std::vector<CCheckNode>& roots)
{
    m_bSetting = true;
    clear();
    const QIcon article(QStringLiteral(":/icons/icon5015.svg"));
    const QIcon part(QStringLiteral(":/icons/icon5007.svg"));
    for (const CCheckNode& top : roots) {
        QTreeWidgetItem* item = MakeItem(top, article);
        for (const CCheckNode& c : top.children) item->addChild(MakeItem(c, part));
        addTopLevelItem(item);
        // Qt ignores the expanded state of an item that is not yet in a tree, so this follows
        // addTopLevelItem.
        item->setExpanded(top.expanded);
    }
    m_bSetting = false;
}

void CCheckTreeCtrl::ReadTicks(std::vector<CCheckNode>& roots) const
{
    // The walk ends at the shorter of tree and vector. The open state is read as well, so a later
    // SetNodes with the same nodes keeps branches open.
    for (int t = 0; t < topLevelItemCount() && static_cast<size_t>(t) < roots.size(); ++t) {
        const QTreeWidgetItem* item = topLevelItem(t);
        CCheckNode& top = roots[static_cast<size_t>(t)];
        top.ticked = item->checkState(0) == Qt::Checked;
        top.expanded = item->isExpanded();
        for (int c = 0; c < item->childCount() && static_cast<size_t>(c) < top.children.size(); ++c)
            top.children[static_cast<size_t>(c)].ticked = item->child(c)->checkState(0) == Qt::Checked;
    }
}

void CCheckTreeCtrl::ClearTicks()
{
    // Without the flag, each box cleared here would set off the toggle rule for its whole article.
    m_bSetting = true;
    for (int t = 0; t < topLevelItemCount(); ++t) {
        QTreeWidgetItem* item = topLevelItem(t);
        item->setCheckState(0, Qt::Unchecked);
        for (int c = 0; c < item->childCount(); ++c) item->child(c)->setCheckState(0, Qt::Unchecked);
    }
    m_bSetting = false;
}

int CCheckTreeCtrl::SelectedData() const
{
    const QTreeWidgetItem* item = currentItem();
    // Only a selected part yields its data; an article, or no item, gives -1. The selection is
    // tested separately because Qt can have a current item that is not selected.
    if (!item || !item->parent() || !item->isSelected()) return -1;
    return item->data(0, Qt::UserRole).toInt();
}

void CCheckTreeCtrl::OnItemChanged(QTreeWidgetItem* item)
{
    // The setCheckState calls below raise itemChanged again, and this test stops them from running
    // the rule once more.
    if (m_bSetting) return;
    m_bSetting = true;
    QTreeWidgetItem* top = item->parent() ? item->parent() : item;
    // The tree's rule runs on the data of this one article.
    std::vector<CCheckNode> one(1);
    one[0].ticked = top->checkState(0) == Qt::Checked;
    one[0].children.resize(static_cast<size_t>(top->childCount()));
    for (int c = 0; c < top->childCount(); ++c)
        one[0].children[static_cast<size_t>(c)].ticked = top->child(c)->checkState(0) == Qt::Checked;
    // The article is copied as the sole root, hence index 0. The last argument is the toggled
    // part's position, 2 for the third part, or -1 when the article's own box was toggled.
    CheckTree::AfterToggle(one, 0, item->parent() ? top->indexOfChild(item) : -1);
    auto state = [](bool ticked) { return ticked ? Qt::Checked : Qt::Unchecked; };
    top->setCheckState(0, state(one[0].ticked));
    for (int c = 0; c < top->childCount(); ++c)
        top->child(c)->setCheckState(0, state(one[0].children[static_cast<size_t>(c)].ticked));
    m_bSetting = false;
}
