#pragma once

#include "model/PlotState.h"
#include "model/ProfileSet.h"
#include "model/ProjectData.h"
#include "platform/DrawSurface.h"

#include <cstdint>

namespace fluvix {

// Whether flow Flow has a profile to draw: a flow of the project with at
// least two points and a positive last station.
bool ProfileDrawable(const ProfileSet& Profiles, const ProjectData& Project, std::int16_t Flow);

// Axis values of the profile of flow Flow: ElevAxisMax = floor(highest water
// surface) + 1, ElevAxisMin = floor(DatumElev), ProfileLength = last station.
// Needs ProfileDrawable.
void SetProfileAxes(PlotState& Plot, const ProfileSet& Profiles, const ProjectData& Project,
                    std::int16_t Flow);

// Top of the legend box in unshifted plot units: 670 (low) when the water
// surface at station 0 lies above the middle of the elevation axis, else 200.
// Needs SetProfileAxes.
double ProfileLegendTop(const PlotState& Plot, const ProfileSet& Profiles, std::int16_t Flow);

// Draws the profile of flow Flow over what S holds: axes, bed, normal- and
// critical-depth lines with the legend (which also names the water surface
// and the bed), water surface, title with the flow's discharge note and the
// axis titles. Sets
// DrawnFlow and the axis values in Plot. A flow that is not ProfileDrawable (no
// flows at all, say) draws nothing and sets ProfileLength to 0, so that no
// read-out picks a station on a profile that is not shown.
void DrawProfilePlot(DrawSurface& S, PlotState& Plot, const ProfileSet& Profiles,
                     const ProjectData& Project, std::int16_t Flow);

// Water-surface elevation of flow Flow at Station, interpolated between the
// profile points; the first point's for station 0 or less (and for an
// interpolated 0), the last point's at or beyond the last station.
double WSElevAtStation(const ProfileSet& Profiles, std::int16_t Flow, double Station);

} // namespace fluvix
