#pragma once

#include "model/PlotState.h"
#include "model/ProjectData.h"
#include "model/RatingTable.h"
#include "model/Units.h"
#include "platform/DrawSurface.h"

#include <string>

namespace fluvix {

// The rating curve plot: sets the steps and axis maxima in Plot, clears S and
// draws frame, labels, grid, curve and titles. A table whose last discharge
// is not above 0 gets the frame with a 0 to 1 cms axis and no curve.
void DrawRatingPlot(DrawSurface& S, PlotState& Plot, const RatingTable& Rating,
                    const ProjectData& Project);

// The two axes in AxisWidth, the elevation labels (DatumElev + depth, "0.000")
// right-aligned at x 190, the discharge labels ("0.00") below y 810, then
// the grid in width 1, all in the colour in force. Needs SetRatingAxes.
void DrawRatingAxes(DrawSurface& S, const PlotState& Plot, double DatumElev, int AxisWidth);

// The curve through (TotalQ, Depth) of rows 1..RowCount in the pen in force.
void DrawRatingCurve(DrawSurface& S, const PlotState& Plot, const RatingTable& Rating);

// "Elevation (m)" centred on (100, 450) and "Discharge (cms)" on (500, 940).
void DrawRatingTitles(DrawSurface& S, UnitSystem Units);

// Depth at discharge Q, interpolated in R; the last depth for a discharge
// above the table or an interpolated depth of exactly 0.
double DepthAtQ(const RatingTable& Rating, double Q);

// "(69.7 cms at 53.50 m)": the top of a rating table, its last discharge
// ("0.0") and that discharge's water surface ("0.00").
std::string RatingTableTopText(double TopQ, double TopWSElev, UnitSystem Units);

} // namespace fluvix
