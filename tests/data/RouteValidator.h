#pragma once
// An independent check of a cutting route against its plan, for tests. It
// knows nothing of how the route is built; it only asks whether a saw could
// follow it: every cut straight and on the sheet, no kerf through a part,
// every cut running right through the pieces it enters when it is made, and
// every part alone in its piece at the end.
#include <string>
#include <vector>

#include "Records.h"

struct RouteVerdict {
    std::vector<std::string> faults;  // empty: the route is sound
    bool Ok() const { return faults.empty(); }
    std::string Text() const;
};

struct RouteCheckOptions {
    float kerf = 0;
    bool guillotine = true;  // check that each cut runs through every piece it enters
    bool freed = true;       // check that every part ends alone in its piece
    double tolerance = 1e-2; // float slack in plan units
};

RouteVerdict ValidateRoute(const CCart& plan, const std::vector<CCut>& route,
                           const RouteCheckOptions& options);
