#pragma once

#include "model/PlotState.h"

namespace fluvix {

// Data-to-plot mappings of the 1000 x 1000 plot pictures. The forward
// mappings return whole numbers (the floor); the inverse ones do not.

// Rating plot: discharge 0 at x 200, QAxisMax at x 900.
double QToX(const PlotState& Plot, double Q);
// Rating plot: depth 0 at y 800, DepthAxisMax at y 100.
double DepthToY(const PlotState& Plot, double Depth);
// Discharge under x on the rating plot; 0 outside 200..900.
double XToQ(const PlotState& Plot, double X);
// The x of a click on discharge Q of the rating plot, not rounded, so that
// XToQ reads Q back; never past 900.
double QToClickX(const PlotState& Plot, double Q);
// Profile plot: station ProfileLength at x 200, station 0 at x 800.
double StationToX(const PlotState& Plot, double Station);
// Station under x on the profile plot; 0 at or outside 200 and 800.
double XToStation(const PlotState& Plot, double X);
// The x of a click on station Station of the profile plot, not rounded, so
// that XToStation reads the station back.
double StationToClickX(const PlotState& Plot, double Station);
// Cross-section and profile plots: ElevAxisMax at y 200, ElevAxisMin at y 800.
double ElevToY(const PlotState& Plot, double Elev);
// Cross-section plot: the outline's first station at x 100, its last at
// x 900. An outline without width puts every station at x 100.
double SectionStaToX(const SectionOutline& O, double Station);
// Common logarithm as ln(v) / ln(10), which the axis steps depend on: it
// gives 2.9999999999999996 for 1000, not 3.
double Log10(double V);

} // namespace fluvix
