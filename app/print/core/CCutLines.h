#pragma once
// The cutting route of a printed cutting plan: cut lines walked as a
// guillotine pattern (the trim cuts along the sheet's edges first, then the
// cuts right across the piece left, recursively) and a dimension label on
// each, the size of the smaller piece, moved along its cut until it is clear
// of the labels and part numbers already on the plan, or left out. Trim cuts
// are known by where the material's trims put them and are labelled with the
// trim; cuts the walk does not reach are drawn afterwards, each labelled with
// the smaller piece between its neighbouring cuts.
#include <functional>
#include <vector>

#include "CCuttingValues.h"
#include "CPrintCanvas.h"
#include "LengthText.h"
#include "Records.h"

class CCutLines {
public:
    // `toPage`: a plan point to the page (0.1 mm, y upwards). `values`: the
    // cutting values of the plan's material. `labelRects`: what labels must
    // keep off, and where the labels placed go (top above bottom). `units`:
    // the decimals of the labels.
    CCutLines(CPrintCanvas& canvas, std::function<KPoint(float, float)> toPage, const CCuttingValues& values,
              const KUnitSettings& units, std::vector<KRect>& labelRects);

    // Draws the route (a copy: drawn cuts are taken out of it) of a sheet
    // `length` x `width`; `onRest` when the plan lies on a rest.
    void Draw(std::vector<CCut> route, float length, float width, bool onRest = false);

    enum class Side { Above, Below, Left, Right };
    // A label of `value` beside the line rectangle (page units; a
    // horizontal line has top = bottom, a vertical one left = right).
    void PrintCutDimension(const KRect& line, float value, Side side);

private:
    CCut PrintTrimCuts(float length, float width, bool onRest);
    void PrintRemainingCuts(const CCut& area);
    void PrintHorizontalCuts(CCut area, bool again);
    void PrintVerticalCuts(CCut area, bool again);
    KRect LineRect(const CCut& cut) const;
    void DrawLine(const KRect& r);

    CPrintCanvas& m_canvas;
    std::function<KPoint(float, float)> m_toPage;
    CCuttingValues m_values;
    float m_kerf;
    float m_tolerance;
    KUnitSettings m_units;
    std::vector<KRect>& m_labelRects;
    std::vector<CCut> m_route;
    std::vector<CCut> m_all;  // the whole route, for the pieces of cuts the walk leaves
};
