#pragma once
// Integer point of the plan view, in plan, logical or device units.

struct CPlanPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPlanPoint&) const = default;
};
