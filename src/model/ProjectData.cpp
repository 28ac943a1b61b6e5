/*
 * Answers what follows from a project's shape alone: its title, its class and the reference depths
 * and elevations. None of the functions changes the project. DatumElev is the point where they
 * meet: it takes LowestElevation for a user-defined section, uses IsSingleChannel to choose the
 * invert, and falls back on the main bed.
 */
#include "model/ProjectData.h"

namespace fluvix {

const char* ShapeTitle(ChannelShape Shape) {
    switch (Shape) {
    case ChannelShape::Rectangular:
        return "Rectangular";
    case ChannelShape::Trapezoidal:
        return "Trapezoidal";
    case ChannelShape::UserDefined:
        return "User Defined";
    case ChannelShape::Circular:
        return "Circular";
    case ChannelShape::Box:
        return "Box";
    case ChannelShape::Triangular:
        return "Triangular";
    case ChannelShape::Parabolic:
        return "Parabolic";
    }
    return "";
}

bool IsSingleChannel(ChannelShape Shape) {
    return Shape == ChannelShape::Circular || Shape == ChannelShape::Box ||
           Shape == ChannelShape::Triangular || Shape == ChannelShape::Parabolic;
}

bool IsClosedConduit(ChannelShape Shape) {
    return Shape == ChannelShape::Circular || Shape == ChannelShape::Box;
}

double CrownDepth(const ProjectData& Project) {
    switch (Project.Shape) {
    case ChannelShape::Circular:
        return Project.Diameter;
    case ChannelShape::Box:
        return Project.BoxHeight;
    default:
        return 0;
    }
}

double LowestElevation(const ProjectData& Project) {
    // Starting from point 1 instead of 0 keeps a section lying wholly above 0 from reporting 0:
    // elevations 12, 9.5 and 11 give 9.5.
    double Lowest = Project.Elevation[1];
    for (int I = 2; I <= Project.PointCount; ++I) {
        if (Project.Elevation[I] < Lowest) {
            Lowest = Project.Elevation[I];
        }
    }
    return Lowest;
}

double DatumElev(const ProjectData& Project) {
    // A user-defined section without points falls through to MainElev, as LowestElevation needs at
    // least one point.
    if (Project.Shape == ChannelShape::UserDefined && Project.PointCount >= 1) {
        return LowestElevation(Project);
    }
    if (IsSingleChannel(Project.Shape)) {
        return Project.InvertElev;
    }
    return Project.MainElev;
}

} // namespace fluvix
