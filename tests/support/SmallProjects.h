#pragma once

#include "hydraulics/DepthTable.h"
#include "model/Workspace.h"

namespace fluvix::test {

// A rectangular channel 4 m wide at 10 m with a left overbank 2 m wide at
// 10.5 m and no right overbank, tabled from 0 to 1 m in steps of 0.5 m.
inline void BuildSmallRectangularTable(Workspace& W) {
    W.Project.Shape = ChannelShape::Rectangular;
    W.Project.LeftWidth = 2;
    W.Project.LeftElev = 10.5;
    W.Project.MainWidth = 4;
    W.Project.MainElev = 10;
    BuildDepthTable(W, 1, 0.5);
}

// Left overbank 10 m at 12, main channel 5 m at 10, right overbank 10 m at
// 12.5: its outline runs (0, 13) (0, 12) (10, 12) (10, 10) (15, 10)
// (15, 12.5) (25, 12.5) (25, 13).
inline void SetCompoundRectangle(Workspace& W) {
    W.Project.Shape = ChannelShape::Rectangular;
    W.Project.LeftWidth = 10;
    W.Project.LeftElev = 12;
    W.Project.MainWidth = 5;
    W.Project.MainElev = 10;
    W.Project.RightWidth = 10;
    W.Project.RightElev = 12.5;
    W.App.RectGeometryEntered = 1;
}

// A user-defined slot 2 m deep with a flat shelf 80 m wide at its rim, all
// inside the bank stations, Manning n 0.03, S 0.001, one flow of 5 cms with
// the tailwater at 103 m: as the shelf floods the wetted perimeter jumps and
// the discharge and conveyance fall between the depths 2.0 and 2.1 m.
inline ProjectData SlotWithShelf() {
    ProjectData P;
    P.Shape = ChannelShape::UserDefined;
    const double Sta[] = {0, 1, 81, 82, 84, 85, 86};
    const double Elev[] = {105, 102, 102, 100, 100, 102, 105};
    P.PointCount = 7;
    for (int I = 1; I <= 7; ++I) {
        P.Station[I] = Sta[I - 1];
        P.Elevation[I] = Elev[I - 1];
    }
    P.LeftBankSta = 0, P.RightBankSta = 86;
    P.LeftRough = P.MainRough = P.RightRough = 0.03;
    P.MaxDepth = 4, P.DepthInc = 0.1;
    P.ChannelSlope = 0.001;
    P.FlowCount = 1;
    P.Discharge[1] = 5;
    P.TailwaterElev[1] = 103;
    return P;
}

} // namespace fluvix::test
