#pragma once

#include "model/Array1.h"
#include "model/Capacities.h"
#include "model/ProjectData.h"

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

// Fills O with the eight-point outline of the rectangular or trapezoidal
// section of D. The end walls reach floor(TopSeed + 1), raised above
// MainElev and both overbank elevations where needed; a missing overbank
// (width 0) makes points coincide. Banks are points 3 and 6.
void BuildSectionOutline(SectionOutline& O, const ProjectData& D, double TopSeed);

// O becomes the outline the cross-section plot shows for D now: a copy of the
// user-defined points, otherwise BuildSectionOutline from TopSeed.
void SelectSectionOutline(SectionOutline& O, const ProjectData& D, double TopSeed);

} // namespace fluvix
