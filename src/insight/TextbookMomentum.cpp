/*
 * Evaluates the momentum function of a channel section from its geometry. TextbookMomentum has the
 * section evaluated at the depth, turns the depth into a surface elevation, gets the bed as a
 * polyline from SectionBed and integrates the pressure term over it with PressureMoment. The two
 * templates are turned into the same eight-point outline, so one integration serves every shape.
 */
#include "insight/TextbookMomentum.h"

#include "insight/SectionQuantities.h"
#include "model/Workspace.h"

#include <algorithm>

namespace fluvix {
namespace {

// SI values, in N/m3 and kg/m3, so the pressure and velocity terms both come out in newtons and
// can be added.
constexpr double UnitWeight = 9806;
constexpr double Density = 1000;

// A missing overbank gets zero width and the main channel's elevation, so its points coincide and
// add nothing. With LeftWidth 0, MainWidth 10 and RightWidth 5, X3 is 0, X5 is 10 and X7 is 15.
std::vector<BedPoint> RectangularBed(const ProjectData& Project, double T) {
    const bool Left = Project.LeftWidth > 0, Right = Project.RightWidth > 0;
    const double E2 = Left ? Project.LeftElev : Project.MainElev;
    const double X3 = Left ? Project.LeftWidth : 0;
    const double X5 = X3 + Project.MainWidth;
    const double E6 = Right ? Project.RightElev : Project.MainElev;
    const double X7 = Right ? X5 + Project.RightWidth : X5;
    return {{0, T},   {0, E2},  {X3, E2}, {X3, Project.MainElev}, {X5, Project.MainElev},
            {X5, E6}, {X7, E6}, {X7, T}};
}

// Without an overbank the side slope runs on up to T instead of stopping at the bank. With T 3,
// MainElev 1 and LeftSideSlope 2, X4 is 4: the bed falls from (0, 3) to (4, 1).
std::vector<BedPoint> TrapezoidalBed(const ProjectData& Project, double T) {
    const bool Left = Project.LeftWidth > 0, Right = Project.RightWidth > 0;
    const double E2 = Left ? Project.LeftElev : T;
    const double X3 = Left ? Project.LeftWidth : 0;
    const double X4 = Left ? X3 + Project.LeftSideSlope * (Project.LeftElev - Project.MainElev)
                           : (T - Project.MainElev) * Project.LeftSideSlope;
    const double X5 = X4 + Project.MainWidth;
    const double X6 = Right ? X5 + Project.RightSideSlope * (Project.RightElev - Project.MainElev)
                            : X5 + (T - Project.MainElev) * Project.RightSideSlope;
    const double E6 = Right ? Project.RightElev : T;
    const double X7 = Right ? X6 + Project.RightWidth : X6;
    return {{0, T},   {0, E2},  {X3, E2}, {X4, Project.MainElev}, {X5, Project.MainElev},
            {X6, E6}, {X7, E6}, {X7, T}};
}

// Half the integral of h^2 along one straight piece of bed, h linear in x.
double SegmentMoment(const BedPoint& A, const BedPoint& B, double Surface) {
    // Zero for a vertical wall, which therefore adds nothing however high it is.
    const double Run = B.Station - A.Station;
    const double HA = Surface - A.Elevation, HB = Surface - B.Elevation;
    if (HA <= 0 && HB <= 0) {
        return 0;
    }
    if (HA >= 0 && HB >= 0) {
        // For Run 6 and depths 1 and 2 this is 6 * (1 + 2 + 4) / 6 = 7.
        return Run * (HA * HA + HA * HB + HB * HB) / 6;
    }
    // Only the wet part, from the water edge, where h grows linearly from 0.
    const double Wet = HA > 0 ? HA : HB;
    // Here the depths have strictly opposite signs, so Wet - Dry is above zero. With Run 9, Wet 2
    // and Dry -1 the wet length is 6 and the result 6 * 4 / 6 = 4.
    const double Dry = HA > 0 ? HB : HA;
    return Run * Wet / (Wet - Dry) * Wet * Wet / 6;
}

} // namespace

std::vector<BedPoint> SectionBed(const ProjectData& Project, double SurfaceElev) {
    switch (Project.Shape) {
    case ChannelShape::Rectangular:
    case ChannelShape::Trapezoidal: {
        // Taking the highest of the surface and the bed elevations keeps the water between the end
        // walls and the walls from ending below a bank.
        const double T =
            std::max({SurfaceElev, Project.MainElev, Project.LeftElev, Project.RightElev});
        return Project.Shape == ChannelShape::Rectangular ? RectangularBed(Project, T)
                                                          : TrapezoidalBed(Project, T);
    }
    case ChannelShape::UserDefined:
        break;
    }
    std::vector<BedPoint> Bed;
    for (int I = 1; I <= Project.PointCount; ++I) {
        Bed.push_back({Project.Station[I], Project.Elevation[I]});
    }
    return Bed;
}

double PressureMoment(const std::vector<BedPoint>& Bed, double SurfaceElev) {
    double Sum = 0;
    // Starts at the second point because each pass needs a pair; a bed of fewer than two points
    // gives 0.
    for (std::size_t I = 1; I < Bed.size(); ++I) {
        Sum += SegmentMoment(Bed[I - 1], Bed[I], SurfaceElev);
    }
    return Sum;
}

bool TextbookMomentum(Workspace& W, double Y, double& Momentum) {
    // Must come first, as WetArea below reads the section evaluated for this depth. On failure
    // Momentum is left as it was.
    if (!EvaluateSection(W, Y)) {
        return false;
    }
    const double Q = W.Project.Discharge[W.FlowIndex];
    const double Surface = Y + DatumElev(W.Project);
    const double Z = PressureMoment(SectionBed(W.Project, Surface), Surface);
    Momentum = UnitWeight * Z + Density * (Q * Q) / WetArea(W);
    return true;
}

} // namespace fluvix
