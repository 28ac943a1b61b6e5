#pragma once

#include "model/Array1.h"
#include "model/Capacities.h"
#include "model/Units.h"

#include <cstdint>
#include <string>

namespace fluvix {

enum class ChannelShape : std::int16_t {
    Rectangular = 1,
    Trapezoidal = 2,
    UserDefined = 3,
    // One main channel each, with closed-form geometry above InvertElev.
    Circular = 4,
    Box = 5,
    Triangular = 6,
    Parabolic = 7,
};
inline constexpr int ShapeCount = 7;
enum class RoughnessType : std::int16_t { Manning = 0, Darcy = 1, Height = 2 };

// Every input of one project, in the order the project file stores them.
// Fields a shape does not use keep their last values.
struct ProjectData {
    std::string Description;
    ChannelShape Shape = ChannelShape::Rectangular;
    double LeftRough = 0, MainRough = 0, RightRough = 0;
    RoughnessType RoughType = RoughnessType::Manning;
    std::int16_t PointCount = 0;
    double LeftBankSta = 0, RightBankSta = 0;
    Array1<double, MaxPoints> Station, Elevation;
    double LeftWidth = 0, MainWidth = 0, RightWidth = 0;
    double LeftElev = 0, MainElev = 0, RightElev = 0;
    double LeftSideSlope = 0, RightSideSlope = 0;
    // The dimensions of the single-channel shapes: a pipe's diameter, a box
    // culvert's width and height, a V ditch's side slopes (horizontal per
    // vertical), a parabola's top width at a reference depth.
    double Diameter = 0;
    double BoxWidth = 0, BoxHeight = 0;
    double TriangleLeftSlope = 0, TriangleRightSlope = 0;
    double ParabolaTopWidth = 0, ParabolaDepth = 0;
    double InvertElev = 0;
    double MaxDepth = 0, DepthInc = 0, ChannelSlope = 0;
    std::int16_t FlowCount = 0;
    Array1<double, MaxFlows> Discharge, TailwaterElev;
    std::string ShapeName;
    // The units every value above is stored and shown in; the file's last record.
    UnitSystem Units = UnitSystem::SI;

    bool operator==(const ProjectData&) const = default;
};

// "Rectangular", "Trapezoidal", "User Defined", "Circular", "Box", "Triangular" or
// "Parabolic"; empty for a value outside the enumeration.
const char* ShapeTitle(ChannelShape Shape);

// The circular, box, triangular and parabolic shapes: one main channel whose
// depth is measured from InvertElev.
bool IsSingleChannel(ChannelShape Shape);

// The circular and box shapes, which have a roof and run part full only.
bool IsClosedConduit(ChannelShape Shape);

// The depth of a closed conduit's roof above its invert (the diameter or the
// box height); 0 for the other shapes.
double CrownDepth(const ProjectData& Project);

// The lowest elevation of points 1..PointCount (needs PointCount >= 1).
double LowestElevation(const ProjectData& Project);

// The datum every depth is measured from: the lowest point of a user-defined
// section, the invert of a single-channel shape, the main channel bed otherwise.
double DatumElev(const ProjectData& Project);

} // namespace fluvix
