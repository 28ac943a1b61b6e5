/*
 * Works out the outline points of the cross section for the project's shape. SelectSectionOutline
 * picks the source: single-channel shapes go to their own builder, user-defined points are copied,
 * and the rest get eight points from BuildSectionOutline. There the wall height comes first, since
 * a trapezoid without an overbank runs its side slope up to it. O is filled in place, so the paths
 * here overwrite count, banks and RoofCount, leaving nothing of an earlier outline in them.
 */
#include "plots/SectionOutlineBuild.h"

#include "plots/SingleChannelOutline.h"

#include <cmath>

namespace fluvix {

namespace {

// Height of the end walls: one metre above the seed, but always above the
// main channel bed and both overbanks.
double WallTop(const ProjectData& Project, double TopSeed) {
    // Gives the next whole number strictly above the seed: 8.5 gives 9 and 9 gives 10. The tests
    // below only raise it; a main bed at 10 turns 9 into 10.5.
    double T = std::floor(TopSeed + 1);
    if (Project.MainElev >= T) {
        T = Project.MainElev + 0.5;
    }
    if (T < Project.LeftElev) {
        T = std::floor(Project.LeftElev + 1);
    }
    if (T < Project.RightElev) {
        T = std::floor(Project.RightElev + 1);
    }
    return T;
}

void SetPoint(SectionOutline& O, int I, double Station, double Elevation) {
    O.Station[I] = Station;
    O.Elevation[I] = Elevation;
}

void BuildRectangular(SectionOutline& O, const ProjectData& Project, double T) {
    const bool Left = Project.LeftWidth > 0;
    const bool Right = Project.RightWidth > 0;
    // Later points read earlier ones, so the order matters. With a left overbank 10 wide at 12, a
    // main channel 20 wide at 10 and no right overbank, points 3 and 4 are (10, 12) and (10, 10),
    // and points 5 to 7 coincide at (30, 10).
    SetPoint(O, 1, 0, T);
    SetPoint(O, 2, 0, Left ? Project.LeftElev : Project.MainElev);
    SetPoint(O, 3, Left ? Project.LeftWidth : 0, O.Elevation[2]);
    SetPoint(O, 4, O.Station[3], Project.MainElev);
    SetPoint(O, 5, O.Station[4] + Project.MainWidth, Project.MainElev);
    SetPoint(O, 6, O.Station[5], Right ? Project.RightElev : Project.MainElev);
    SetPoint(O, 7, Right ? O.Station[6] + Project.RightWidth : O.Station[6], O.Elevation[6]);
    SetPoint(O, 8, O.Station[7], T);
}

void BuildTrapezoidal(SectionOutline& O, const ProjectData& Project, double T) {
    const bool Left = Project.LeftWidth > 0;
    const bool Right = Project.RightWidth > 0;
    SetPoint(O, 1, 0, T);
    SetPoint(O, 2, 0, Left ? Project.LeftElev : T);
    SetPoint(O, 3, Left ? Project.LeftWidth : 0, O.Elevation[2]);
    // Side slopes are horizontal distance per unit of height. With slope 2, bed 10 and T 14, point
    // 4 lies at station 8 without an overbank; an overbank 10 wide at 12 puts it at 10 + 2 x 2 =
    // 14.
    SetPoint(O, 4,
             Left ? O.Station[3] + Project.LeftSideSlope * (Project.LeftElev - Project.MainElev)
                  : (T - Project.MainElev) * Project.LeftSideSlope,
             Project.MainElev);
    SetPoint(O, 5, O.Station[4] + Project.MainWidth, Project.MainElev);
    SetPoint(O, 6,
             Right ? O.Station[5] + Project.RightSideSlope * (Project.RightElev - Project.MainElev)
                   : O.Station[5] + (T - Project.MainElev) * Project.RightSideSlope,
             Right ? Project.RightElev : T);
    SetPoint(O, 7, Right ? O.Station[6] + Project.RightWidth : O.Station[6], O.Elevation[6]);
    SetPoint(O, 8, O.Station[7], T);
}

} // namespace

void BuildSectionOutline(SectionOutline& O, const ProjectData& Project, double TopSeed) {
    const double T = WallTop(Project, TopSeed);
    if (Project.Shape == ChannelShape::Trapezoidal) {
        BuildTrapezoidal(O, Project, T);
    } else {
        BuildRectangular(O, Project, T);
    }
    O.Count = 8;
    O.RoofCount = 0;
    O.LeftBankSta = O.Station[3];
    O.RightBankSta = O.Station[6];
}

void SelectSectionOutline(SectionOutline& O, const ProjectData& Project, double TopSeed) {
    if (IsSingleChannel(Project.Shape)) {
        BuildSingleChannelOutline(O, Project, TopSeed);
        return;
    }
    if (Project.Shape != ChannelShape::UserDefined) {
        BuildSectionOutline(O, Project, TopSeed);
        return;
    }
    // TopSeed plays no part for user-defined points, whose ends stay at the elevations entered.
    O.Count = Project.PointCount;
    O.Station = Project.Station;
    O.Elevation = Project.Elevation;
    O.LeftBankSta = Project.LeftBankSta;
    O.RightBankSta = Project.RightBankSta;
    O.RoofCount = 0;
}

} // namespace fluvix
