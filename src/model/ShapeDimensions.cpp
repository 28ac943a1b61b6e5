/*
 * Describes the single-channel shapes' dimensions as tables, so that dialogs and checks can loop
 * over them without a case for each shape. ShapeDimensions picks the table, and a caller reaches
 * the value through the row's member pointer, as CheckShapeDimensions does. A row's Length flag
 * decides which range applies to it.
 */
#include "model/ShapeDimensions.h"

#include "model/Messages.h"

namespace fluvix {
namespace {

// Row order is the box order of the dialog, which keeps two dimension boxes; a table with a third
// row would run past them.
constexpr ShapeDimension Circle[] = {
    {"Diameter", "Diameter", "TDiameter", &ProjectData::Diameter, true, Msg::BadDiameter,
     Msg::DiameterNotPositive, Msg::FieldDiameter},
};
constexpr ShapeDimension Box[] = {
    {"Width", "BoxWidth", "TBoxWidth", &ProjectData::BoxWidth, true, Msg::BadBoxWidth,
     Msg::BoxWidthNotPositive, Msg::FieldBoxWidth},
    {"Height", "BoxHeight", "TBoxHeight", &ProjectData::BoxHeight, true, Msg::BadBoxHeight,
     Msg::BoxHeightNotPositive, Msg::FieldBoxHeight},
};
constexpr ShapeDimension Triangle[] = {
    {"Left Sideslope", "TriangleLeftSlope", "TLeftSideSlope", &ProjectData::TriangleLeftSlope,
     false, Msg::BadLeftSideSlope, Msg::LeftSideSlopeNegative, Msg::FieldLeftSideSlope},
    {"Right Sideslope", "TriangleRightSlope", "TRightSideSlope", &ProjectData::TriangleRightSlope,
     false, Msg::BadRightSideSlope, Msg::RightSideSlopeNegative, Msg::FieldRightSideSlope},
};
constexpr ShapeDimension Parabola[] = {
    {"Top Width", "ParabolaTopWidth", "TTopWidth", &ProjectData::ParabolaTopWidth, true,
     Msg::BadTopWidth, Msg::TopWidthNotPositive, Msg::FieldTopWidth},
    {"Depth at Top Width", "ParabolaDepth", "TTopWidthDepth", &ProjectData::ParabolaDepth, true,
     Msg::BadReferenceDepth, Msg::ReferenceDepthNotPositive, Msg::FieldTopWidthDepth},
};

} // namespace

// The span views a table with static lifetime, so it can be kept. For the other shapes it is empty
// and a loop over it does nothing.
std::span<const ShapeDimension> ShapeDimensions(ChannelShape Shape) {
    switch (Shape) {
    case ChannelShape::Circular:
        return Circle;
    case ChannelShape::Box:
        return Box;
    case ChannelShape::Triangular:
        return Triangle;
    case ChannelShape::Parabolic:
        return Parabola;
    default:
        return {};
    }
}

std::optional<std::string> CheckShapeDimensions(const ProjectData& Project) {
    double Sum = 0;
    for (const ShapeDimension& Dimension : ShapeDimensions(Project.Shape)) {
        // The negated comparisons below also reject NaN, which Value <= 0 would let through.
        const double Value = Project.*Dimension.Field;
        // A slope of 0 is a vertical side; a length must be positive.
        if (Dimension.Length ? !(Value > 0) : !(Value >= 0)) {
            return Dimension.OutOfRange;
        }
        Sum += Value;
    }
    // Both slopes are known to be at least 0 here, so the sum is 0 just when both are: 0 and 2
    // pass, 0 and 0 fail.
    if (Project.Shape == ChannelShape::Triangular && !(Sum > 0)) {
        return Msg::SideSlopesBothZero;
    }
    return std::nullopt;
}

} // namespace fluvix
