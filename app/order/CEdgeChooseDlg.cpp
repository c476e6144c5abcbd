/*
 * Offers the catalogue's edgings in a frameless popup beside its parent and returns the one
 * clicked. Each row carries its catalogue index as user data; a click copies that index to m_nEdge
 * and accepts, which DoModal turns into IDOK.
 */
#include "CEdgeChooseDlg.h"

#include <QListWidget>
#include <QShowEvent>

#include "COrderEditCatalogue.h"
#include "KPlatform.h"
#include "ui_CEdgeChooseDlg.h"

CEdgeChooseDlg::CEdgeChooseDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CEdgeChooseDlg>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    connect(m_ui->listEdges, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_nEdge = item->data(Qt::UserRole).toInt();
        accept();
    });
}

CEdgeChooseDlg::~CEdgeChooseDlg() = default;

int CEdgeChooseDlg::DoModal()
{
    FillList();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CEdgeChooseDlg::FillList()
{
    m_ui->listEdges->clear();
    for (const COrderCatalogueEntry& e : OrderEditCatalogue::Edges()) {
        auto* item = new QListWidgetItem(QString::fromStdString(e.name));
        item->setData(Qt::UserRole, e.index);
        m_ui->listEdges->addItem(item);
    }
}

void CEdgeChooseDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Left of the parent window, or right of it when there is no room.
    if (QWidget* p = parentWidget()) {
        const QRect r = p->window()->frameGeometry();
        const int x = r.left() - width() - 3;
        // With the parent's left edge at 200 and a popup width of 150, x is 47 and the popup goes
        // left; with the edge at 100, x is -53 and it goes right.
        move(x > 0 ? x : r.right() + 3, r.top());
    }
}
