/*
 * Draws one part in proportion on a white, framed widget. SetPart and Clear only store the state
 * and request a repaint; paintEvent then scales the sizes to the area, lays the part out and
 * paints it.
 */
#include "CPartPreview.h"

#include <QPainter>

#include "CArticleEditModel.h"
#include "CVornakApp.h"
#include "CPlanLayout.h"
#include "KDrawPainter.h"

CPartPreview::CPartPreview(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    // Needed for the white Window colour set below to be painted as background.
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
    // The rectangle is computed from the area's size alone, so the origin is moved inside the
    // frame.
    painter.translate(area.topLeft());
    KDrawPainter().Paint(painter, CPlanLayout::LayOutPartPreview({r.left, r.top, r.right, r.bottom}, m_nFibre, m_edged,
                                                                 CPartPreviewStyle::FromApp(m_app)));
}
