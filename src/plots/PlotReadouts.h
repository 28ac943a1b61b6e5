#pragma once

#include "model/AppState.h"
#include "model/PlotState.h"
#include "model/ProfileSet.h"
#include "model/ProjectData.h"
#include "model/RatingTable.h"

namespace fluvix {

// Whether the geometry of the current shape has been entered: rectangular
// and trapezoidal by their flags, user-defined with more than one point, a
// single-channel shape with dimensions in range.
bool SectionGeometryReady(const ProjectData& Project, const AppState& App);

// The project form's "Cross Section Plot" button: XSPlotSource Project and,
// when the geometry is ready, the outline for it. True when the plot opens.
bool OpenSectionFromProject(PlotState& Plot, AppState& App, const ProjectData& Project);

// A click at X on the rating plot (after DrawRatingPlot): picks the discharge
// there and sets the water surface, top seed and outline for the section
// plot. XSPlotSource RatingClick and SectionRaise = 0 even when nothing opens. True
// when the cross-section plot opens. Above the table's last discharge the
// water surface is the table's top and ReadoutAboveTable is set.
bool RatingReadout(PlotState& Plot, AppState& App, const RatingTable& Rating,
                   const ProjectData& Project, double X);

// A click at X on the profile plot of Plot.DrawnFlow: picks the station there,
// raises the section by ChannelSlope x station and sets its water surface
// and outline. XSPlotSource ProfileClick even when nothing opens. True when the
// cross-section plot opens.
bool ProfileReadout(PlotState& Plot, AppState& App, const ProfileSet& Profiles,
                    const ProjectData& Project, double X);

} // namespace fluvix
