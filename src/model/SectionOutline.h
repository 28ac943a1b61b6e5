#pragma once

#include "model/Array1.h"
#include "model/Capacities.h"

#include <cstdint>

namespace fluvix {

inline constexpr int MaxRoofPoints = 40;

// The points the cross-section plot draws, left to right, with the two bank
// stations: the project's own points for a user-defined section, the
// eight-point outline of a rectangular or trapezoidal one, or the closed-form
// outline of a single-channel shape. A closed conduit also has a roof, drawn
// left to right from the outline's first point to its last; an open section
// has none (RoofCount 0).
struct SectionOutline {
    std::int16_t Count = 0;
    Array1<double, MaxPoints> Station, Elevation;
    double LeftBankSta = 0, RightBankSta = 0;
    std::int16_t RoofCount = 0;
    Array1<double, MaxRoofPoints> RoofStation, RoofElevation;
};

} // namespace fluvix
