#pragma once
// Geometry of the cutting route: fragments of a sheet, the ray test along a
// candidate cut line and the recursive guillotine split. CCart's route methods
// are thin wrappers over these.
#include <cstddef>
#include <vector>

#include "Records.h"

// Ray directions.
enum RouteDirection : unsigned int {
    kRouteRight = 0,  // towards +X
    kRouteUp = 1,     // towards +Y
    kRouteLeft = 2,   // towards -X
    kRouteDown = 3,   // towards -Y
};

// A rectangle of the sheet still to be divided, with the parts lying in it
// (full copies, in plan order).
struct RouteFragment {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    float minDim = 0;  // smallest part dimension of the whole plan
    std::vector<CDtl> parts;
};

// Result of a ray test. A position can be negative (a trim cut below half
// the kerf lies outside the sheet), so "blocked" is a flag of its own.
struct RouteRay {
    bool blocked = true;
    float position = -1.0f;
};

// The values of the parameter block that steer the split.
struct RouteSplitValues {
    float kerf = 0;
    int nestDirect = 2;  // 0 X-direction, 1 Y-direction, 2 combined
};

// Ray from an edge of part `part` of `f` along x = c (up/down) or y = c
// (right/left): reaches the nearest route cut or, when no other part lies on
// the ray, the fragment's edge. Blocked when another part is nearer than any
// cut, or nothing is reached.
RouteRay CastRouteRay(const RouteFragment& f, size_t part, float c, unsigned int direction,
                      const std::vector<CCut>& route);

// Splits `f` and, depth first (lower or left piece first), every piece,
// appending one cut per split. Pieces are held on the heap, so a deep split
// (a row of 300 parts) does not grow the thread's stack. Each cut makes its
// pieces smaller, so the split always ends; false only if it had to be
// stopped by its step budget.
bool SplitRouteFragment(RouteFragment f, const RouteSplitValues& values, std::vector<CCut>& route);

// Where a side cut across axis X (vertical: at = x, from lo to hi in y) or
// across Y (horizontal: at = y, from lo to hi in x) can be carried on to: each
// end runs on to the nearest route cut or sheet edge when the kerf meets no
// part on the way, else it stays. `parts` are the plan's parts.
void ExtendSideCut(bool vertical, float at, float& lo, float& hi, float kerf, float sheetLength,
                   float sheetWidth, const std::vector<CDtl>& parts, const std::vector<CCut>& route);

// The fragment a CCart carries.
RouteFragment FragmentFromCart(const CCart& cart);
