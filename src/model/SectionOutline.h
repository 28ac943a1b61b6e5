#pragma once

#include "model/Array1.h"
#include "model/Capacities.h"

#include <cstdint>

namespace fluvix {

// The points the cross-section plot draws, left to right, with the two bank
// stations: the project's own points for a user-defined section, or the
// eight-point outline of a rectangular or trapezoidal one.
struct SectionOutline {
    std::int16_t Count = 0;
    Array1<double, MaxPoints> Station, Elevation;
    double LeftBankSta = 0, RightBankSta = 0;
};

} // namespace fluvix
