#pragma once

#include "model/ProjectData.h"

namespace fluvix::test {

// A project of each single-channel shape with every value in range: a 1.2 m
// concrete pipe, a 2 x 1.5 m box culvert, a V ditch and a grassed parabolic
// waterway, each with its invert at 50 m and one flow.
inline ProjectData SingleChannel(ChannelShape Shape) {
    ProjectData P;
    P.Description = ShapeTitle(Shape);
    P.Shape = Shape;
    P.ShapeName = ShapeTitle(Shape);
    P.RoughType = RoughnessType::Manning;
    P.MainRough = 0.013;
    P.InvertElev = 50;
    P.ChannelSlope = 0.002;
    P.DepthInc = 0.1;
    P.FlowCount = 1;
    switch (Shape) {
    case ChannelShape::Circular:
        P.Diameter = 1.2;
        P.MaxDepth = 1.1;
        P.Discharge[1] = 1.2;
        P.TailwaterElev[1] = 51;
        break;
    case ChannelShape::Box:
        P.BoxWidth = 2;
        P.BoxHeight = 1.5;
        P.MaxDepth = 1.4;
        P.Discharge[1] = 4;
        P.TailwaterElev[1] = 51.2;
        break;
    case ChannelShape::Triangular:
        P.MainRough = 0.03;
        P.TriangleLeftSlope = 2;
        P.TriangleRightSlope = 3;
        P.MaxDepth = 1;
        P.Discharge[1] = 0.5;
        P.TailwaterElev[1] = 50.8;
        break;
    case ChannelShape::Parabolic:
        P.MainRough = 0.035;
        P.ParabolaTopWidth = 6;
        P.ParabolaDepth = 1;
        P.MaxDepth = 1;
        P.Discharge[1] = 2;
        P.TailwaterElev[1] = 50.9;
        break;
    default:
        break;
    }
    return P;
}

inline constexpr ChannelShape SingleChannelShapes[] = {
    ChannelShape::Circular, ChannelShape::Box, ChannelShape::Triangular, ChannelShape::Parabolic};

} // namespace fluvix::test
