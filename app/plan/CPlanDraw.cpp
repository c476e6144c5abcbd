/*
 * Lays the whole plan out as a draw list first and then paints that list in one go.
 */
#include "CPlanDraw.h"

#include "CPlanDrawText.h"

CPlanDraw::CPlanDraw(QPainter& painter, const CPlanGeometry& geometry, float pixelsPerUnit,
                     const CVornakDocData& doc, const CPlanDrawState& state,
                     const CPlanDrawSettings& settings, KDrawPainter* back)
    : m_p(painter), m_geo(geometry), m_ppu(pixelsPerUnit), m_doc(doc), m_state(state), m_set(settings),
      m_back(back ? back : &m_ownBack)
{
}

void CPlanDraw::Draw(const CMouseFigure* figure)
{
    // Measured with the back-end's own fonts, so that the label sizes the layout reckons with
    // match the painted text.
    const CPlanDrawText metrics(m_p, m_geo, m_ppu, &m_back->Fonts());
    CPlanLayout layout(m_geo, m_ppu, m_doc, m_state, m_set, CPlanStyle::Current(), metrics);
    layout.LayOutPlan();
    if (figure) layout.LayOutMouseFigure(*figure);
    m_back->Paint(m_p, layout.List());
}
