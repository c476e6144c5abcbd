#pragma once
// The cutting route of a printed cutting plan: cut lines walked as a
// guillotine pattern (the trim cuts along the sheet's edges first, then the
// cuts right across the piece left, recursively) and a dimension label on
// each, the size of the smaller piece, moved along its cut until it is clear
// of the labels and part numbers already on the plan, or left out.
#include <functional>
#include <vector>

#include "CPrintCanvas.h"
#include "Records.h"

class CCutLines {
public:
    // `toPage`: a plan point to the page (0.1 mm, y upwards). `kerf`: the
    // plan material's own. `labelRects`: what labels must keep off, and
    // where the labels placed go (top above bottom).
    CCutLines(CPrintCanvas& canvas, std::function<KPoint(float, float)> toPage, float kerf, int digitSize,
              std::vector<KRect>& labelRects);

    // Draws the route (a copy: drawn cuts are taken out of it) of a sheet
    // `length` x `width`.
    void Draw(std::vector<CCut> route, float length, float width);

    enum class Side { Above, Below, Left, Right };
    // A label of `value` beside the line rectangle (page units; a
    // horizontal line has top = bottom, a vertical one left = right).
    void PrintCutDimension(const KRect& line, float value, Side side);

private:
    CCut PrintTrimCuts(float length, float width);
    void PrintHorizontalCuts(CCut area, bool again);
    void PrintVerticalCuts(CCut area, bool again);
    KRect LineRect(const CCut& cut) const;
    void DrawLine(const KRect& r);

    CPrintCanvas& m_canvas;
    std::function<KPoint(float, float)> m_toPage;
    float m_kerf;
    int m_nDigitSize;
    std::vector<KRect>& m_labelRects;
    std::vector<CCut> m_route;
};
