#pragma once

#include "model/Units.h"

namespace fluvix {

struct WaterSurfaceProfile;
class GridControl;

// Fills Grid, already placed in its window, with the profile's station
// table: a fixed title row of the columns with their units, then one row per
// station as the text shows it, the columns sharing the grid's width.
void FillWaterSurfaceGrid(const WaterSurfaceProfile& Profile, UnitSystem Units, GridControl& Grid);

} // namespace fluvix
