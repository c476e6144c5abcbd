#pragma once
// Paints one nesting plan: the sheet, its rests, the parts with the hatch of
// their fibre and their selection, labels with part numbers and dimensions,
// the caption, the cutting route and the edges of the parts, and the mouse
// command's feedback figure. Everything is placed in logical units (0.1 mm)
// by the plan window's geometry and painted on the painter's device.
#include <QPainter>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CMouseInterface.h"
#include "CPlanDrawText.h"
#include "CPlanGeometry.h"
#include "CVornakDocData.h"

// What the parameter block switches on, and the precisions of the numbers.
struct CPlanDrawSettings {
    bool bRests = false;
    bool bSizes = false;
    bool bRoute = false;
    bool bEdges = false;
    int nDigitSize = 0;
    int nDigitThick = 0;

    static CPlanDrawSettings FromParams();
};

// The view's state that the drawing reads.
struct CPlanDrawState {
    const std::vector<CCut>* partRects = nullptr;   // per part, plan units
    const std::array<int8_t, CCart::kMaxDtl>* selected = nullptr;
    const std::array<uint8_t, CCart::kMaxDtl>* fibre = nullptr;
};

class CPlanDraw {
public:
    CPlanDraw(QPainter& painter, const CPlanGeometry& geometry, float pixelsPerUnit,
              const CVornakDocData& doc, const CPlanDrawState& state, const CPlanDrawSettings& settings);

    // Device pixels per pattern pixel of the hatches (1 on screen).
    void SetPatternScale(float scale) { m_fPatternScale = scale; }
    void Draw();
    void DrawMouseFigure(const CMouseFigure& figure);

    // Name and dimensions inside an item's logical rectangle where they fit.
    void DrawLabel(const CPlanRect& r, const std::string& name, float length, float width, int w35,
                   int w30, int sign);
    // A part lies turned when its extent along x is not its line's length;
    // compared with a tolerance, since the extent is a difference of floats.
    static bool IsTurned(float extentX, float lineLength);
    // The label of a part: "article:number", or the number of a loose part.
    static std::string PartLabel(const COrder& line);

private:
    void DrawRect(const CCut& rect);
    void MeasureCharWidths();
    void DrawRests();
    void DrawParts();
    void DrawCaption();
    void DrawOutlines();
    void DrawRoute();
    void DrawEdges();
    void DrawEdgesOf(const CCut& part, const COrder& line);
    bool TryName(const QString& name, const CPlanRect& r, int w35, int sign, int* nw);
    void DrawDimensions(const CPlanRect& r, float length, float width, int w30, int sign, int nw);
    void Line(CPlanPoint from, CPlanPoint to);
    CPlanPoint ClampRound(float x, float y) const;
    void SetBrush(const QBrush& brush);
    bool Selected(int i) const;

    QPainter& m_p;
    const CPlanGeometry& m_geo;
    float m_ppu;
    const CVornakDocData& m_doc;
    CPlanDrawState m_state;
    CPlanDrawSettings m_set;
    CPlanDrawText m_text;
    float m_fPatternScale = 1.0f;
    int m_nSign = 1;
    int m_nW35 = 0;
    int m_nW30 = 0;
    const QColor* m_textBackground = nullptr;
};
