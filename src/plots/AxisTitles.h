#pragma once

#include "model/Units.h"
#include "platform/DrawSurface.h"

#include <string>

namespace fluvix {

// The axis titles of the cross-section and profile plots, each on a
// background of the picture's colour: "Elevation (m)" with its top-left
// corner at (10, 140), above the highest elevation label, and "Station (m)"
// centred on (500, 960), below the station labels. Leaves the foreground
// colour set.
void DrawElevationStationTitles(DrawSurface& S, UnitSystem Units);

// The profile plot's discharge note, "Q = 90 cms": the discharge in its
// shortest exact decimal text.
std::string DischargeNote(double Discharge, UnitSystem Units);

} // namespace fluvix
