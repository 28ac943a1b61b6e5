#pragma once

#include "model/Units.h"

#include <string>

namespace fluvix {

struct WaterSurfaceProfile;

// The water-surface profile as text, for the batch tool and Copy: a heading
// (the flow, its discharge and the curve type, then the depths and the
// length, a line each), an empty line, and the station table, tab-separated
// with a title line; every line ended by a line feed.
std::string WaterSurfaceText(const WaterSurfaceProfile& Profile, UnitSystem Units);

// "M1 curve, computed upstream from the control": the window's subtitle and
// the plot's title.
std::string WaterSurfaceHeading(const WaterSurfaceProfile& Profile);

} // namespace fluvix
