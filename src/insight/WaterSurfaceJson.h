#pragma once

#include <string>

namespace fluvix {

struct WaterSurfaceProfile;

// The water-surface profile as one JSON object: Units first for a US
// project (as the calculation's report has it), then Flow, Discharge, Type,
// NormalDepth, CriticalDepth, ControlDepth, EndDepth, Length and Stations,
// an array of one object per station. Full precision; a number that is not
// finite is null.
std::string WaterSurfaceJson(const WaterSurfaceProfile& Profile);

} // namespace fluvix
