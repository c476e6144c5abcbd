/*
 * Checks a finished layout from its plain numbers alone, without asking the engine. Validate tests
 * each part for size, direction and position, counts the pieces of each order line, and then tests
 * each plan for kerf gaps and for straight cuts that separate its parts. Faults are collected
 * rather than stopping at the first, so an empty list means that the layout passed.
 */
#include "NestValidator.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace nestcheck {
namespace {

// Absorbs rounding of the engine's float sizes; the position and gap tests apply it in the
// layout's favour.
constexpr double kEps = 1e-3;

std::string Describe(const Placed& p)
{
    std::ostringstream s;
    s << "part of line " << p.line << " on plan " << p.plan << " at (" << p.x << ", " << p.y
      << ") " << p.length << " x " << p.width;
    return s.str();
}

bool Same(double a, double b)
{
    return std::fabs(a - b) <= kEps;
}

void CheckShape(const Layout& l, const Placed& p, std::vector<std::string>* faults)
{
    if (p.line < 0 || p.line >= static_cast<int>(l.lines.size())) {
        faults->push_back(Describe(p) + ": no such line");
        return;
    }
    const Line& ln = l.lines[static_cast<size_t>(p.line)];
    const bool asIs = Same(p.length, ln.length) && Same(p.width, ln.width);
    const bool turned = Same(p.length, ln.width) && Same(p.width, ln.length);
    bool ok = false;
    // For a 600 x 400 line, fibre 0 accepts only 600 x 400, fibre 1 only 400 x 600, and other
    // values accept both.
    switch (ln.fibre) {
    case 0: ok = asIs; break;
    case 1: ok = turned; break;
    default: ok = asIs || turned; break;
    }
    if (!ok) faults->push_back(Describe(p) + ": size or direction breaks the fibre rule");
}

void CheckInside(const Layout& l, const Placed& p, std::vector<std::string>* faults)
{
    auto it = l.plans.find(p.plan);
    if (it == l.plans.end()) {
        faults->push_back(Describe(p) + ": plan has no sheet");
        return;
    }
    const Sheet& s = it->second;
    if (p.x < s.left - kEps || p.y < s.bottom - kEps || p.x + p.length > s.length - s.right + kEps ||
        p.y + p.width > s.width - s.top + kEps)
        faults->push_back(Describe(p) + ": outside the sheet or its trims");
}

void CheckOverlaps(const std::vector<const Placed*>& ps, double k, std::vector<std::string>* faults)
{
    for (size_t i = 0; i < ps.size(); ++i) {
        for (size_t j = i + 1; j < ps.size(); ++j) {
            const Placed& a = *ps[i];
            const Placed& b = *ps[j];
            // A full kerf along one axis is enough. With a kerf of 4, a part ending at x = 600
            // lets its neighbour start at 604.
            const bool apart = a.x + a.length + k <= b.x + kEps || b.x + b.length + k <= a.x + kEps ||
                               a.y + a.width + k <= b.y + kEps || b.y + b.width + k <= a.y + kEps;
            if (!apart) faults->push_back(Describe(a) + " and " + Describe(b) + ": closer than a kerf");
        }
    }
}

// Splits the parts into groups separated by a kerf-wide straight cut across
// the axis (0: cuts at constant x, 1: at constant y).
std::vector<std::vector<const Placed*>> Split(std::vector<const Placed*> ps, int axis, double k)
{
    auto lo = [axis](const Placed* p) { return axis == 0 ? p->x : p->y; };
    auto hi = [axis](const Placed* p) { return axis == 0 ? p->x + p->length : p->y + p->width; };
    std::sort(ps.begin(), ps.end(), [&](const Placed* a, const Placed* b) { return lo(a) < lo(b); });
    std::vector<std::vector<const Placed*>> groups(1);
    // Needs at least one part; Guillotine calls this with two or more.
    double end = hi(ps[0]);
    groups.back().push_back(ps[0]);
    for (size_t i = 1; i < ps.size(); ++i) {
        if (lo(ps[i]) >= end + k - kEps) groups.emplace_back();
        groups.back().push_back(ps[i]);
        // Keeps the farthest end so far, not the last part's. With spans 0-1000, 0-300 and 304-600
        // and a kerf of 4, the third clears the second but not the first, so no cut is found.
        end = std::max(end, hi(ps[i]));
    }
    return groups;
}

bool Guillotine(const std::vector<const Placed*>& ps, double k, int depth)
{
    if (ps.size() <= 1) return true;
    if (depth > 4000) return false;
    for (int axis = 0; axis < 2; ++axis) {
        auto groups = Split(ps, axis, k);
        if (groups.size() < 2) continue;
        // The other axis need not be tried: parts that can be cut apart stay so when some are
        // removed, so one group that fails proves that the whole set fails.
        for (const auto& g : groups)
            if (!Guillotine(g, k, depth + 1)) return false;
        return true;
    }
    // No straight cut passes on either axis, as with four parts set like a pinwheel.
    return false;
}

}  // namespace

std::vector<std::string> Validate(const Layout& l)
{
    std::vector<std::string> faults;
    std::map<int, std::vector<const Placed*>> byPlan;
    std::vector<int> count(l.lines.size(), 0);
    for (const Placed& p : l.parts) {
        CheckShape(l, p, &faults);
        CheckInside(l, p, &faults);
        // The pointers refer into l.parts, which stays unchanged during the call.
        byPlan[p.plan].push_back(&p);
        if (p.line >= 0 && p.line < static_cast<int>(count.size())) ++count[static_cast<size_t>(p.line)];
    }
    for (size_t i = 0; i < l.lines.size(); ++i) {
        const int want = l.lines[i].quantity;
        // Too many pieces are always a fault, too few only with requireAll: 2 of 3 passes without
        // it.
        if (count[i] > want || (l.requireAll && count[i] != want)) {
            std::ostringstream s;
            s << "line " << i << " placed " << count[i] << " times, expected " << want;
            faults.push_back(s.str());
        }
    }
    for (const auto& [plan, ps] : byPlan) {
        CheckOverlaps(ps, l.kerf, &faults);
        if (!Guillotine(ps, l.kerf, 0)) {
            std::ostringstream s;
            s << "plan " << plan << " cannot be cut by guillotine cuts";
            faults.push_back(s.str());
        }
    }
    return faults;
}

}  // namespace nestcheck
