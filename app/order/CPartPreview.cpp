#include "CPartPreview.h"

#include <QPainter>

#include "CArticleEditModel.h"
#include "CVornakApp.h"
#include "KDrawQt.h"

CPartPreview::CPartPreview(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void CPartPreview::SetPart(float length, float width, int fibre, std::array<bool, 4> edged)
{
    m_bPart = true;
    m_fLength = length;
    m_fWidth = width;
    m_nFibre = fibre;
    m_edged = edged;
    update();
}

void CPartPreview::Clear()
{
    m_bPart = false;
    update();
}

void CPartPreview::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_bPart) return;
    const QRect area = contentsRect();
    const CPreviewRect r = CArticleEditModel::Preview(m_fLength, m_fWidth, area.width(), area.height());
    if (r.empty) return;
    QPainter painter(this);
    painter.translate(area.topLeft());
    const QRect rect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
    if (m_app) {
        const KBrush* brushes[4] = {&m_app->m_brushFibreLength, &m_app->m_brushFibreWidth, &m_app->m_brushFibreAny,
                                    &m_app->m_brushNoFibre};
        painter.setPen(ToQPen(m_app->m_penPart));
        painter.setBrush(ToQBrush(*brushes[m_nFibre >= 0 && m_nFibre < 4 ? m_nFibre : 3]));
    }
    painter.drawRect(rect);
    painter.setPen(m_app ? ToQPen(m_app->m_penSelected) : QPen(Qt::red));
    if (m_edged[0]) painter.drawLine(r.left, r.top + 5, r.right, r.top + 5);
    if (m_edged[1]) painter.drawLine(r.left, r.bottom - 5, r.right, r.bottom - 5);
    if (m_edged[2]) painter.drawLine(r.left + 5, r.top, r.left + 5, r.bottom);
    if (m_edged[3]) painter.drawLine(r.right - 5, r.top, r.right - 5, r.bottom);
}
