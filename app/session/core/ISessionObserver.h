#pragma once
// Change notices of the session: what the windows that show the current order,
// its plans, the catalogues, the stock and the nesting run listen to. Sent on
// the window thread once a change is made, as a set of the bits below.
namespace SessionChange {
inline constexpr unsigned Order = 1;      // the current order, its header or lines
inline constexpr unsigned Plans = 2;      // its plans or routes
inline constexpr unsigned Stock = 4;      // sheets and rests
inline constexpr unsigned Catalogue = 8;  // materials, edgings, part names, options
inline constexpr unsigned RunState = 16;  // a nesting run began or ended
inline constexpr unsigned All = Order | Plans | Stock | Catalogue | RunState;
}  // namespace SessionChange

class ISessionObserver {
public:
    virtual ~ISessionObserver() = default;
    virtual void SessionChanged(unsigned changes) = 0;
};
