#pragma once
// Paints one nesting plan on a painter: the plan layout (CPlanLayout) with
// the texts measured in the painter's fonts, and the mouse command's
// feedback figure, through the drawings' painter back-end.
#include <QPainter>

#include "CMouseInterface.h"
#include "CPlanGeometry.h"
#include "CPlanLayout.h"
#include "CVornakDocData.h"
#include "KDrawPainter.h"

class CPlanDraw {
public:
    // `painter`: the back-end with the fonts and brushes kept across paints
    // (or one for this paint only).
    CPlanDraw(QPainter& painter, const CPlanGeometry& geometry, float pixelsPerUnit,
              const CVornakDocData& doc, const CPlanDrawState& state, const CPlanDrawSettings& settings,
              KDrawPainter* back = nullptr);

    // Device pixels per pattern pixel of the hatches (1 on screen).
    void SetPatternScale(float scale) { m_back->SetPatternScale(scale); }
    void Draw(const CMouseFigure* figure = nullptr);

    static bool IsTurned(float extentX, float lineLength) { return CPlanLayout::IsTurned(extentX, lineLength); }

private:
    QPainter& m_p;
    const CPlanGeometry& m_geo;
    float m_ppu;
    const CVornakDocData& m_doc;
    CPlanDrawState m_state;
    CPlanDrawSettings m_set;
    KDrawPainter m_ownBack;
    KDrawPainter* m_back;
};
