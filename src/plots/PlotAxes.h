#pragma once

#include "model/PlotState.h"
#include "platform/DrawSurface.h"

namespace fluvix {

// Tick step of the elevation axis ElevAxisMin..ElevAxisMax: 1, 2, 5 or 10 up
// to a range of 50, then a fifth of the range (floored).
double ElevStep(const PlotState& Plot);

// Elevation grid and labels, then the station axis and grid of the
// cross-section plot over Plot.Outline, in width 1 and the colour in force.
// Labels use the format "0" at x 50 and y 900. An outline without width
// gets only its first station.
void DrawSectionAxes(DrawSurface& S, const PlotState& Plot);

// Elevation and station axes, grid and labels of the profile plot of length
// Plot.ProfileLength, every y shifted by Offset (0 on screen, 0 or 1000 on a
// printed page). Sets width 1; colour and font are the caller's. Station 0
// is on the right; no line is drawn at the upstream end.
void DrawProfileAxes(DrawSurface& S, const PlotState& Plot, double Offset);

} // namespace fluvix
