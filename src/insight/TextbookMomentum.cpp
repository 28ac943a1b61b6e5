#include "insight/TextbookMomentum.h"

#include "insight/SectionQuantities.h"
#include "model/Workspace.h"

#include <algorithm>

namespace fluvix {
namespace {

constexpr double UnitWeight = 9806;
constexpr double Density = 1000;

std::vector<BedPoint> RectangularBed(const ProjectData& P, double T) {
    const bool Left = P.LeftWidth > 0, Right = P.RightWidth > 0;
    const double E2 = Left ? P.LeftElev : P.MainElev;
    const double X3 = Left ? P.LeftWidth : 0;
    const double X5 = X3 + P.MainWidth;
    const double E6 = Right ? P.RightElev : P.MainElev;
    const double X7 = Right ? X5 + P.RightWidth : X5;
    return {{0, T},           {0, E2},  {X3, E2}, {X3, P.MainElev},
            {X5, P.MainElev}, {X5, E6}, {X7, E6}, {X7, T}};
}

std::vector<BedPoint> TrapezoidalBed(const ProjectData& P, double T) {
    const bool Left = P.LeftWidth > 0, Right = P.RightWidth > 0;
    const double E2 = Left ? P.LeftElev : T;
    const double X3 = Left ? P.LeftWidth : 0;
    const double X4 = Left ? X3 + P.LeftSideSlope * (P.LeftElev - P.MainElev)
                           : (T - P.MainElev) * P.LeftSideSlope;
    const double X5 = X4 + P.MainWidth;
    const double X6 = Right ? X5 + P.RightSideSlope * (P.RightElev - P.MainElev)
                            : X5 + (T - P.MainElev) * P.RightSideSlope;
    const double E6 = Right ? P.RightElev : T;
    const double X7 = Right ? X6 + P.RightWidth : X6;
    return {{0, T},           {0, E2},  {X3, E2}, {X4, P.MainElev},
            {X5, P.MainElev}, {X6, E6}, {X7, E6}, {X7, T}};
}

// Half the integral of h^2 along one straight piece of bed, h linear in x.
double SegmentMoment(const BedPoint& A, const BedPoint& B, double Surface) {
    const double Run = B.Station - A.Station;
    const double HA = Surface - A.Elevation, HB = Surface - B.Elevation;
    if (HA <= 0 && HB <= 0) {
        return 0;
    }
    if (HA >= 0 && HB >= 0) {
        return Run * (HA * HA + HA * HB + HB * HB) / 6;
    }
    // Only the wet part, from the water edge, where h grows linearly from 0.
    const double Wet = HA > 0 ? HA : HB;
    const double Dry = HA > 0 ? HB : HA;
    return Run * Wet / (Wet - Dry) * Wet * Wet / 6;
}

} // namespace

std::vector<BedPoint> SectionBed(const ProjectData& P, double SurfaceElev) {
    switch (P.Shape) {
    case ChannelShape::Rectangular:
    case ChannelShape::Trapezoidal: {
        const double T = std::max({SurfaceElev, P.MainElev, P.LeftElev, P.RightElev});
        return P.Shape == ChannelShape::Rectangular ? RectangularBed(P, T) : TrapezoidalBed(P, T);
    }
    case ChannelShape::UserDefined:
        break;
    }
    std::vector<BedPoint> Bed;
    for (int I = 1; I <= P.PointCount; ++I) {
        Bed.push_back({P.Station[I], P.Elevation[I]});
    }
    return Bed;
}

double PressureMoment(const std::vector<BedPoint>& Bed, double SurfaceElev) {
    double Sum = 0;
    for (std::size_t I = 1; I < Bed.size(); ++I) {
        Sum += SegmentMoment(Bed[I - 1], Bed[I], SurfaceElev);
    }
    return Sum;
}

bool TextbookMomentum(Workspace& W, double Y, double& Momentum) {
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
