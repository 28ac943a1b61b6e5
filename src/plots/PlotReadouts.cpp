#include "plots/PlotReadouts.h"

#include "plots/PlotMappings.h"
#include "plots/ProfilePlot.h"
#include "plots/RatingPlot.h"
#include "plots/SectionOutlineBuild.h"

namespace fluvix {

bool SectionGeometryReady(const ProjectData& D, const AppState& A) {
    switch (D.Shape) {
    case ChannelShape::Rectangular:
        return A.RectGeometryEntered == 1;
    case ChannelShape::Trapezoidal:
        return A.TrapGeometryEntered == 1;
    case ChannelShape::UserDefined:
        return D.PointCount > 1;
    }
    return false;
}

bool OpenSectionFromProject(PlotState& P, AppState& A, const ProjectData& D) {
    A.XSPlotSource = SectionSource::Project;
    if (!SectionGeometryReady(D, A)) {
        return false;
    }
    SelectSectionOutline(P.Outline, D, P.OutlineTopSeed);
    return true;
}

bool RatingReadout(PlotState& P, AppState& A, const RatingTable& R, const ProjectData& D,
                   double X) {
    A.XSPlotSource = SectionSource::RatingClick;
    P.SectionRaise = 0;
    const double Q = XToQ(P, X);
    if (!(Q > 0)) {
        return false;
    }
    P.ReadoutQ = Q;
    P.TableTopQ = R.Rows[R.RowCount].TotalQ;
    P.ReadoutAboveTable = Q > P.TableTopQ;
    const double Water = DepthAtQ(R, Q) + DatumElev(D);
    P.OutlineTopSeed = Water;
    SelectSectionOutline(P.Outline, D, P.OutlineTopSeed);
    P.ReadoutWSElev = Water;
    return true;
}

bool ProfileReadout(PlotState& P, AppState& A, const ProfileSet& G, const ProjectData& D,
                    double X) {
    A.XSPlotSource = SectionSource::ProfileClick;
    const double Station = XToStation(P, X);
    if (!(Station > 0)) {
        return false;
    }
    P.ReadoutSta = Station;
    P.SectionRaise = D.ChannelSlope * Station;
    const double Water = WSElevAtStation(G, P.DrawnFlow, Station);
    P.OutlineTopSeed = Water;
    P.ReadoutWSElev = Water;
    SelectSectionOutline(P.Outline, D, P.OutlineTopSeed);
    return true;
}

} // namespace fluvix
