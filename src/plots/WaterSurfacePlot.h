#pragma once

#include "model/PlotState.h"
#include "model/Units.h"
#include "model/WaterSurfaceRecord.h"
#include "platform/DrawSurface.h"

#include <string>

namespace fluvix {

// The water-surface profile tool's plot, on the profile plot's axes: its
// horizontal axis is the distance upstream from the curve's downstream end
// (x 800), so the water flows from left to right whichever way the curve
// was computed. Bed (width 4), normal- and critical-depth lines (dashed
// light green, dotted light red), the energy grade line (green), the water
// surface (width 2, light blue) through the 51 stations, a legend naming all
// five right of the plot, the curve's heading with its discharge as the
// title and the axis titles; every y shifted by Offset. Sets the axis values
// in Plot (ProfileLength the curve's length); a profile without stations
// draws nothing and leaves ProfileLength 0.
void DrawWaterSurfacePlot(DrawSurface& S, PlotState& Plot, const WaterSurfaceProfile& Profile,
                          UnitSystem Units, double Offset);

// What the status line reads with the pointer at X over the plot:
// "STA = 300.0 m   WS Elev = 8.50 m   EG Elev = 8.71 m", the station from
// the control and the elevations interpolated between stations; empty off
// the station axis.
std::string WaterSurfacePointerText(const PlotState& Plot, const WaterSurfaceProfile& Profile,
                                    double X);

} // namespace fluvix
