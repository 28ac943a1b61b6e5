#include "plots/PlotReadouts.h"

#include "plots/PlotMappings.h"
#include "plots/ProfilePlot.h"
#include "plots/RatingPlot.h"
#include "plots/SectionOutlineBuild.h"

namespace fluvix {

bool SectionGeometryReady(const ProjectData& Project, const AppState& A) {
    switch (Project.Shape) {
    case ChannelShape::Rectangular:
        return A.RectGeometryEntered == 1;
    case ChannelShape::Trapezoidal:
        return A.TrapGeometryEntered == 1;
    case ChannelShape::UserDefined:
        return Project.PointCount > 1;
    }
    return false;
}

bool OpenSectionFromProject(PlotState& Plot, AppState& A, const ProjectData& Project) {
    A.XSPlotSource = SectionSource::Project;
    if (!SectionGeometryReady(Project, A)) {
        return false;
    }
    SelectSectionOutline(Plot.Outline, Project, Plot.OutlineTopSeed);
    return true;
}

bool RatingReadout(PlotState& Plot, AppState& A, const RatingTable& R, const ProjectData& Project,
                   double X) {
    A.XSPlotSource = SectionSource::RatingClick;
    Plot.SectionRaise = 0;
    const double Q = XToQ(Plot, X);
    if (!(Q > 0)) {
        return false;
    }
    Plot.ReadoutQ = Q;
    Plot.TableTopQ = R.Rows[R.RowCount].TotalQ;
    Plot.ReadoutAboveTable = Q > Plot.TableTopQ;
    const double Water = DepthAtQ(R, Q) + DatumElev(Project);
    Plot.OutlineTopSeed = Water;
    SelectSectionOutline(Plot.Outline, Project, Plot.OutlineTopSeed);
    Plot.ReadoutWSElev = Water;
    return true;
}

bool ProfileReadout(PlotState& Plot, AppState& A, const ProfileSet& Profiles,
                    const ProjectData& Project, double X) {
    A.XSPlotSource = SectionSource::ProfileClick;
    const double Station = XToStation(Plot, X);
    if (!(Station > 0)) {
        return false;
    }
    Plot.ReadoutSta = Station;
    Plot.SectionRaise = Project.ChannelSlope * Station;
    const double Water = WSElevAtStation(Profiles, Plot.DrawnFlow, Station);
    Plot.OutlineTopSeed = Water;
    Plot.ReadoutWSElev = Water;
    SelectSectionOutline(Plot.Outline, Project, Plot.OutlineTopSeed);
    return true;
}

} // namespace fluvix
