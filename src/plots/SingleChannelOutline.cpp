#include "plots/SingleChannelOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fluvix {
namespace {

// Points along each half of a circle and along a parabola.
constexpr int ArcPoints = 25;
constexpr int ParabolaPoints = 41;

void Add(SectionOutline& O, double Station, double Elevation) {
    ++O.Count;
    O.Station[O.Count] = Station;
    O.Elevation[O.Count] = Elevation;
}

void AddRoof(SectionOutline& O, double Station, double Elevation) {
    ++O.RoofCount;
    O.RoofStation[O.RoofCount] = Station;
    O.RoofElevation[O.RoofCount] = Elevation;
}

// The lower half from the left springline through the invert, then the roof
// from the left springline over the crown.
void Circle(SectionOutline& O, double D, double Invert) {
    const double R = D / 2;
    for (int I = 0; I < ArcPoints; ++I) {
        const double Angle = std::numbers::pi * (1 + static_cast<double>(I) / (ArcPoints - 1));
        Add(O, R + R * std::cos(Angle), Invert + R + R * std::sin(Angle));
    }
    for (int I = 0; I < ArcPoints; ++I) {
        const double Angle = std::numbers::pi * (1 - static_cast<double>(I) / (ArcPoints - 1));
        AddRoof(O, R + R * std::cos(Angle), Invert + R + R * std::sin(Angle));
    }
}

void Box(SectionOutline& O, double B, double H, double Invert) {
    Add(O, 0, Invert + H);
    Add(O, 0, Invert);
    Add(O, B, Invert);
    Add(O, B, Invert + H);
    AddRoof(O, 0, Invert + H);
    AddRoof(O, B, Invert + H);
}

// The top of an open shape's drawn sides: one metre above the seed, but at
// least half a metre above the invert and no lower than the deepest row.
double OpenTop(const ProjectData& Project, double TopSeed) {
    double T = std::floor(TopSeed + 1);
    if (Project.InvertElev >= T) {
        T = Project.InvertElev + 0.5;
    }
    return std::max(T, Project.InvertElev + Project.MaxDepth);
}

void Triangle(SectionOutline& O, const ProjectData& Project, double Top) {
    const double H = Top - Project.InvertElev;
    const double Left = Project.TriangleLeftSlope * H;
    Add(O, 0, Top);
    Add(O, Left, Project.InvertElev);
    Add(O, Left + Project.TriangleRightSlope * H, Top);
}

void Parabola(SectionOutline& O, const ProjectData& Project, double Top) {
    const double H = Top - Project.InvertElev;
    const double Half = Project.ParabolaTopWidth * std::sqrt(H / Project.ParabolaDepth) / 2;
    for (int I = 0; I < ParabolaPoints; ++I) {
        const double U = 2.0 * I / (ParabolaPoints - 1) - 1; // -1 at the left edge, 1 at the right
        Add(O, Half + Half * U, Project.InvertElev + H * U * U);
    }
}

} // namespace

void BuildSingleChannelOutline(SectionOutline& O, const ProjectData& Project, double TopSeed) {
    O.Count = 0;
    O.RoofCount = 0;
    switch (Project.Shape) {
    case ChannelShape::Circular:
        Circle(O, Project.Diameter, Project.InvertElev);
        break;
    case ChannelShape::Box:
        Box(O, Project.BoxWidth, Project.BoxHeight, Project.InvertElev);
        break;
    case ChannelShape::Triangular:
        Triangle(O, Project, OpenTop(Project, TopSeed));
        break;
    case ChannelShape::Parabolic:
        Parabola(O, Project, OpenTop(Project, TopSeed));
        break;
    default:
        break;
    }
    O.LeftBankSta = O.Station[1];
    O.RightBankSta = O.Station[O.Count];
}

} // namespace fluvix
