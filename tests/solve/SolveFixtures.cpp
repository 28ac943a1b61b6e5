/*
 * Builds the channel projects that the solver tests share. CompoundTemplate fills in a complete
 * project with one flow, and RiverSection and ShelfSection start from it, then lay surveyed points
 * and bank stations over it. A change to the template's slope, depth range or flow therefore
 * reaches the user-defined sections too, unless they set that value again.
 */
#include "solve/SolveFixtures.h"

#include <utility>
#include <vector>

namespace fluvix::test {
namespace {

// Points are stored from index 1, so the first pair goes to Station[1] and index 0 is left alone.
// PointCount is 16 bits wide, which limits how long a list may be.
void SetPoints(ProjectData& P, const std::vector<std::pair<double, double>>& Points) {
    P.PointCount = static_cast<std::int16_t>(Points.size());
    for (std::size_t I = 0; I < Points.size(); ++I) {
        P.Station[static_cast<int>(I) + 1] = Points[I].first;
        P.Elevation[static_cast<int>(I) + 1] = Points[I].second;
    }
}

void SetRoughness(ProjectData& P, RoughnessType Law) {
    P.RoughType = Law;
    P.LeftRough = P.RightRough = OverbankRoughOf(Law);
    P.MainRough = MainRoughOf(Law);
}

} // namespace

double MainRoughOf(RoughnessType Law) {
    return Law == RoughnessType::Manning ? 0.03 : Law == RoughnessType::Darcy ? 0.05 : 0.1;
}

double OverbankRoughOf(RoughnessType Law) {
    return Law == RoughnessType::Manning ? 0.06 : Law == RoughnessType::Darcy ? 0.2 : 0.3;
}

ProjectData CompoundTemplate(ChannelShape Shape, RoughnessType Law) {
    ProjectData P;
    P.Shape = Shape;
    SetRoughness(P, Law);
    P.MainWidth = 6;
    P.MainElev = 100;
    P.LeftWidth = 15;
    P.LeftElev = 101.5;
    P.RightWidth = 20;
    P.RightElev = 102;
    // Only the trapezoid gets sloping sides; a user-defined section also gets 0 here.
    P.LeftSideSlope = Shape == ChannelShape::Trapezoidal ? 2 : 0;
    P.RightSideSlope = Shape == ChannelShape::Trapezoidal ? 1.5 : 0;
    P.ChannelSlope = 0.001;
    P.MaxDepth = 4;
    P.DepthInc = 0.5;
    P.FlowCount = 1;
    P.Discharge[1] = 40;
    P.TailwaterElev[1] = 102;
    return P;
}

ProjectData RiverSection(RoughnessType Law) {
    ProjectData P = CompoundTemplate(ChannelShape::UserDefined, Law);
    SetPoints(P, {{0, 104},
                  {5, 102},
                  {20, 101.5},
                  {22, 100},
                  {28, 100},
                  {30, 101.8},
                  {45, 102.2},
                  {50, 103}});
    P.LeftBankSta = 20;
    P.RightBankSta = 30;
    return P;
}

ProjectData ShelfSection() {
    ProjectData P = CompoundTemplate(ChannelShape::UserDefined, RoughnessType::Manning);
    // The shelf runs from station 1 to 45, and the slot is 1 m wide at its bed and 2 m at its top.
    SetPoints(P, {{0, 103}, {1, 101}, {45, 101}, {45.5, 100}, {46.5, 100}, {47, 101}, {50, 103}});
    // Both banks beyond the ends: the whole section is main channel.
    P.LeftBankSta = -1;
    P.RightBankSta = 1000;
    P.Discharge[1] = 1;
    return P;
}

} // namespace fluvix::test
