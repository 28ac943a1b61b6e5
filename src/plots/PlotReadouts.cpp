/*
 * Turns a request for the cross-section plot, from the project or from a click on a rating or
 * profile plot, into the outline and water surface held in Plot. Source and units are recorded
 * first, so they change even when the result is false. A click maps X back to a discharge or
 * station through the scale in Plot, looks up the water surface there and seeds the outline with
 * it before the outline is built.
 */
#include "plots/PlotReadouts.h"

#include "model/ShapeDimensions.h"
#include "plots/PlotMappings.h"
#include "plots/ProfilePlot.h"
#include "plots/RatingPlot.h"
#include "plots/SectionOutlineBuild.h"

namespace fluvix {

bool SectionGeometryReady(const ProjectData& Project, const AppState& App) {
    switch (Project.Shape) {
    case ChannelShape::Rectangular:
        return App.RectGeometryEntered == 1;
    case ChannelShape::Trapezoidal:
        return App.TrapGeometryEntered == 1;
    case ChannelShape::UserDefined:
        return Project.PointCount > 1;
    case ChannelShape::Circular:
    case ChannelShape::Box:
    case ChannelShape::Triangular:
    case ChannelShape::Parabolic:
        // Dimensions the closed forms can draw.
        return !CheckShapeDimensions(Project);
    }
    return false;
}

bool OpenSectionFromProject(PlotState& Plot, AppState& App, const ProjectData& Project) {
    App.XSPlotSource = SectionSource::Project;
    Plot.Units = Project.Units;
    if (!SectionGeometryReady(Project, App)) {
        return false;
    }
    // The seed is whatever Plot still holds, such as the water surface of an earlier click;
    // user-defined points do not use it.
    SelectSectionOutline(Plot.Outline, Project, Plot.OutlineTopSeed);
    return true;
}

bool RatingReadout(PlotState& Plot, AppState& App, const RatingTable& Rating,
                   const ProjectData& Project, double X) {
    App.XSPlotSource = SectionSource::RatingClick;
    Plot.Units = Project.Units;
    Plot.SectionRaise = 0;
    const double Q = XToQ(Plot, X);
    // The negated test turns away NaN along with zero and negative discharges.
    if (!(Q > 0)) {
        return false;
    }
    Plot.ReadoutQ = Q;
    Plot.TableTopQ = Rating.Rows[Rating.RowCount].TotalQ;
    Plot.ReadoutAboveTable = Q > Plot.TableTopQ;
    const double Water = DepthAtQ(Rating, Q) + DatumElev(Project);
    Plot.OutlineTopSeed = Water;
    SelectSectionOutline(Plot.Outline, Project, Plot.OutlineTopSeed);
    Plot.ReadoutWSElev = Water;
    return true;
}

bool ProfileReadout(PlotState& Plot, AppState& App, const ProfileSet& Profiles,
                    const ProjectData& Project, double X) {
    App.XSPlotSource = SectionSource::ProfileClick;
    Plot.Units = Project.Units;
    const double Station = XToStation(Plot, X);
    if (!(Station > 0)) {
        return false;
    }
    Plot.ReadoutSta = Station;
    // The bed climbs upstream from station 0, so a slope of 0.002 at station 300 raises the
    // section by 0.6.
    Plot.SectionRaise = Project.ChannelSlope * Station;
    const double Water = WSElevAtStation(Profiles, Plot.DrawnFlow, Station);
    Plot.OutlineTopSeed = Water;
    Plot.ReadoutWSElev = Water;
    SelectSectionOutline(Plot.Outline, Project, Plot.OutlineTopSeed);
    return true;
}

} // namespace fluvix
