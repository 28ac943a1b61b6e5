#pragma once

#include "model/AppState.h"
#include "model/PlotState.h"
#include "platform/DrawSurface.h"

#include <string>

namespace fluvix {

// The section of Plot.Outline without water: sets ElevAxisMin/Max from its
// elevations, draws axes, the outline in width 4 and the bank marks.
void DrawSectionPlot(DrawSurface& S, PlotState& Plot);

// The section raised by SectionRaise with the water surface at ReadoutWSElev
// and the read-out label for XSPlotSource on a background of the picture's
// colour; sets the elevation axis and the
// water edges. Without a wet point, without outline width or for a rating
// read-out above the table no water line is drawn.
void DrawSectionWithWater(DrawSurface& S, PlotState& Plot, const AppState& App);

// The label of a rating read-out above the table, where the section shows
// no water: "Q: 90.0 is above the table (69.7 cms at 53.50 m)".
std::string AboveTableLabel(const PlotState& Plot);

// What the cross-section window draws when it loads: DrawSectionPlot for
// XSPlotSource Project, otherwise DrawSectionWithWater; then the axis titles.
void DrawSectionWindow(DrawSurface& S, PlotState& Plot, const AppState& App);

// The outermost stations where the water at ReadoutWSElev meets the raised
// outline (a point exactly at the water is dry), or a conduit's roof where
// the water stands above the outline's ends; sets LeftWaterEdge and
// RightWaterEdge. False, with both left as they were, when no point is wet.
bool FindWaterEdges(PlotState& Plot);

// Green strokes at the ends and banks of O with the line between them, and
// the labels "Left Bank", "Main Channel", "Right Bank" in the foreground
// colour. Leaves the foreground colour set.
void DrawBankMarks(DrawSurface& S, const SectionOutline& O);

} // namespace fluvix
