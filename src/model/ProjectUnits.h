#pragma once

#include "model/Units.h"

namespace fluvix {

struct ProjectData;

// Project with every stored value in the units of To, and To as its system:
// stations, elevations, widths, depths, the single-channel shapes' lengths
// and invert, discharges, tailwaters, and the
// roughness when it is a height k. Side slopes, the channel slope and the
// roughness n or f keep their numbers. Unused fields are converted alike, so
// a shape chosen later finds its old values in the new units.
ProjectData ProjectInUnits(const ProjectData& Project, UnitSystem To);

} // namespace fluvix
