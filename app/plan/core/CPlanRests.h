#pragma once
// Rests of a nesting plan: the usable offcuts found from its cutting route,
// and the free rectangle grown around a point the user indicates. Pure
// functions over a plan, its route, its rests and the cutting values.
#include <optional>
#include <vector>

#include "Records.h"

class CDataBase;

// The cutting values the rests depend on (plan units).
struct CRestValues {
    float lenWaste = 0;   // minimum rest length and width, in either order
    float widWaste = 0;
    float kerf = 0;
    float trimTop = 0;
    float trimBottom = 0;
    float trimLeft = 0;
    float trimRight = 0;
    bool cutEdgeWaste = false;  // a plan on a rest is trimmed too

    // The minimum rest sizes of `db`, the kerf and trims of the plan's material.
    static CRestValues FromParams(const CDataBase& db, const CCuttingValues& cutting);
};

// The rests found from `route` of `plan` (top, bottom, left, right), in
// route order: regions above horizontal cuts, then right of vertical cuts.
// A rectangle found from two cuts is listed once.
std::vector<CCut> CalcRests(const CCart& plan, const std::vector<CCut>& route, const CRestValues& values);

// The free rectangle around the point (x, y), bounded by the parts, the
// rests and the trims; nothing when the point is on a part or a rest, off
// the trimmed sheet, or in a gap narrower than the minimum rest width.
std::optional<CCut> CalcRestInArea(const CCart& plan, const std::vector<CCut>& rests, int x, int y,
                                   const CRestValues& values);

bool SameRest(const CCut& a, const CCut& b);
