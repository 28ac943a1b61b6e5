#include "plots/SectionOutlineBuild.h"

#include <cmath>

namespace fluvix {

namespace {

// Height of the end walls: one metre above the seed, but always above the
// main channel bed and both overbanks.
double WallTop(const ProjectData& D, double TopSeed) {
    double T = std::floor(TopSeed + 1);
    if (D.MainElev >= T) {
        T = D.MainElev + 0.5;
    }
    if (T < D.LeftElev) {
        T = std::floor(D.LeftElev + 1);
    }
    if (T < D.RightElev) {
        T = std::floor(D.RightElev + 1);
    }
    return T;
}

void SetPoint(SectionOutline& O, int I, double Station, double Elevation) {
    O.Station[I] = Station;
    O.Elevation[I] = Elevation;
}

void BuildRectangular(SectionOutline& O, const ProjectData& D, double T) {
    const bool Left = D.LeftWidth > 0;
    const bool Right = D.RightWidth > 0;
    SetPoint(O, 1, 0, T);
    SetPoint(O, 2, 0, Left ? D.LeftElev : D.MainElev);
    SetPoint(O, 3, Left ? D.LeftWidth : 0, O.Elevation[2]);
    SetPoint(O, 4, O.Station[3], D.MainElev);
    SetPoint(O, 5, O.Station[4] + D.MainWidth, D.MainElev);
    SetPoint(O, 6, O.Station[5], Right ? D.RightElev : D.MainElev);
    SetPoint(O, 7, Right ? O.Station[6] + D.RightWidth : O.Station[6], O.Elevation[6]);
    SetPoint(O, 8, O.Station[7], T);
}

void BuildTrapezoidal(SectionOutline& O, const ProjectData& D, double T) {
    const bool Left = D.LeftWidth > 0;
    const bool Right = D.RightWidth > 0;
    SetPoint(O, 1, 0, T);
    SetPoint(O, 2, 0, Left ? D.LeftElev : T);
    SetPoint(O, 3, Left ? D.LeftWidth : 0, O.Elevation[2]);
    SetPoint(O, 4,
             Left ? O.Station[3] + D.LeftSideSlope * (D.LeftElev - D.MainElev)
                  : (T - D.MainElev) * D.LeftSideSlope,
             D.MainElev);
    SetPoint(O, 5, O.Station[4] + D.MainWidth, D.MainElev);
    SetPoint(O, 6,
             Right ? O.Station[5] + D.RightSideSlope * (D.RightElev - D.MainElev)
                   : O.Station[5] + (T - D.MainElev) * D.RightSideSlope,
             Right ? D.RightElev : T);
    SetPoint(O, 7, Right ? O.Station[6] + D.RightWidth : O.Station[6], O.Elevation[6]);
    SetPoint(O, 8, O.Station[7], T);
}

} // namespace

void BuildSectionOutline(SectionOutline& O, const ProjectData& D, double TopSeed) {
    const double T = WallTop(D, TopSeed);
    if (D.Shape == ChannelShape::Trapezoidal) {
        BuildTrapezoidal(O, D, T);
    } else {
        BuildRectangular(O, D, T);
    }
    O.Count = 8;
    O.LeftBankSta = O.Station[3];
    O.RightBankSta = O.Station[6];
}

void SelectSectionOutline(SectionOutline& O, const ProjectData& D, double TopSeed) {
    if (D.Shape != ChannelShape::UserDefined) {
        BuildSectionOutline(O, D, TopSeed);
        return;
    }
    O.Count = D.PointCount;
    O.Station = D.Station;
    O.Elevation = D.Elevation;
    O.LeftBankSta = D.LeftBankSta;
    O.RightBankSta = D.RightBankSta;
}

} // namespace fluvix
