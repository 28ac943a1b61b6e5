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
    }
    return "";
}

double LowestElevation(const ProjectData& Project) {
    double Lowest = Project.Elevation[1];
    for (int I = 2; I <= Project.PointCount; ++I) {
        if (Project.Elevation[I] < Lowest) {
            Lowest = Project.Elevation[I];
        }
    }
    return Lowest;
}

double DatumElev(const ProjectData& Project) {
    if (Project.Shape == ChannelShape::UserDefined && Project.PointCount >= 1) {
        return LowestElevation(Project);
    }
    return Project.MainElev;
}

} // namespace fluvix
