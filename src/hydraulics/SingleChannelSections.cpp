#include "hydraulics/SingleChannelSections.h"

#include "model/ProjectData.h"

#include <cmath>
#include <numbers>

namespace fluvix {
namespace {

struct Wetted {
    double Area = 0, Perim = 0, Top = 0, Moment = 0;
};

// The segment of a circle of diameter D below a chord at depth Y, by the
// central angle Theta of the chord; the centroid of a segment lies
// 4 r sin^3(Theta/2) / (3 (Theta - sin Theta)) from the centre.
Wetted CircularSegment(double D, double Y) {
    const double R = D / 2;
    if (Y >= D) {
        const double Area = std::numbers::pi * D * D / 4;
        return {Area, std::numbers::pi * D, 0, Area * (Y - R)};
    }
    const double Theta = 2 * std::acos(1 - 2 * Y / D);
    const double Area = D * D * (Theta - std::sin(Theta)) / 8;
    const double Half = std::sin(Theta / 2);
    const double Centroid = 4 * R * (Half * Half * Half) / (3 * (Theta - std::sin(Theta)));
    return {Area, D * Theta / 2, D * Half, Area * (Y - R + Centroid)};
}

// A closed rectangle B wide and H high, open at the water surface below its roof.
Wetted BoxPart(double B, double H, double Y) {
    if (Y >= H) {
        const double Area = B * H;
        return {Area, 2 * B + 2 * H, 0, Area * (Y - H / 2)};
    }
    const double Area = B * Y;
    return {Area, B + 2 * Y, B, Area * Y / 2};
}

// A V with side slopes ZL and ZR (horizontal per vertical); its centroid is
// a third of the depth below the surface.
Wetted Triangle(double ZL, double ZR, double Y) {
    const double Area = (ZL + ZR) * (Y * Y) / 2;
    const double Perim = (std::sqrt(1 + ZL * ZL) + std::sqrt(1 + ZR * ZR)) * Y;
    return {Area, Perim, (ZL + ZR) * Y, Area * Y / 3};
}

// The parabola whose top width is TR at depth YR. With half width t at depth
// Y and u = 2 Y / t, each side's arc from the vertex is
// (t^2 / (4 Y)) (u sqrt(1 + u^2) + asinh u); the centroid lies 2 Y / 5 below
// the surface.
Wetted Parabola(double TR, double YR, double Y) {
    const double Top = TR * std::sqrt(Y / YR);
    const double Area = 2 * Top * Y / 3;
    const double U = 4 * Y / Top;
    const double Perim = Top / 2 * std::sqrt(1 + U * U) + Top * Top / (8 * Y) * std::asinh(U);
    return {Area, Perim, Top, Area * 2 * Y / 5};
}

Wetted WettedPart(const ProjectData& Project, double Y) {
    switch (Project.Shape) {
    case ChannelShape::Circular:
        return CircularSegment(Project.Diameter, Y);
    case ChannelShape::Box:
        return BoxPart(Project.BoxWidth, Project.BoxHeight, Y);
    case ChannelShape::Triangular:
        return Triangle(Project.TriangleLeftSlope, Project.TriangleRightSlope, Y);
    case ChannelShape::Parabolic:
        return Parabola(Project.ParabolaTopWidth, Project.ParabolaDepth, Y);
    default:
        return {};
    }
}

} // namespace

void SingleChannelProps(const ProjectData& Project, double Depth, SectionProps& Props) {
    const Wetted Part = WettedPart(Project, Depth);
    Props.MainArea = Part.Area;
    Props.MainPerim = Part.Perim;
    Props.MainTop = Part.Top;
    Props.MainMoment = Part.Moment;
    Props.LeftArea = Props.LeftPerim = Props.LeftTop = Props.LeftMoment = 0;
    Props.RightArea = Props.RightPerim = Props.RightTop = Props.RightMoment = 0;
}

} // namespace fluvix
