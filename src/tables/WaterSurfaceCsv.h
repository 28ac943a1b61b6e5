#pragma once

#include <string>

namespace fluvix {

struct WaterSurfaceProfile;

// The stations of the water-surface profile as CSV: a header row of the
// JSON's names, then one row per station. Full precision.
std::string WaterSurfaceCsv(const WaterSurfaceProfile& Profile);

} // namespace fluvix
