/*
 * Converts a whole project between unit systems on a copy, leaving the argument untouched. The
 * copy starts with the old numbers, and each dimensional field is then rewritten in place; fields
 * not named here, such as slopes and counts, carry over.
 */
#include "model/ProjectUnits.h"

#include "model/ProjectData.h"

#include <initializer_list>

namespace fluvix {

ProjectData ProjectInUnits(const ProjectData& Project, UnitSystem To) {
    ProjectData Out = Project;
    Out.Units = To;
    if (Project.Units == To) {
        return Out;
    }
    // Goes through SI, so one factor per quantity serves both directions: 10 ft becomes 3.048 m,
    // and back.
    const auto Convert = [&](Quantity Kind, double& Value) {
        Value = FromSI(Kind, ToSI(Kind, Value, Project.Units), To);
    };
    const auto Length = [&](double& Value) { Convert(Quantity::Length, Value); };
    if (Project.RoughType == RoughnessType::Height) {
        Length(Out.LeftRough);
        Length(Out.MainRough);
        Length(Out.RightRough);
    }
    Length(Out.LeftBankSta);
    Length(Out.RightBankSta);
    // Runs to MaxPoints, not PointCount, so points beyond the count do not stay in the old units.
    for (int I = 1; I <= MaxPoints; ++I) {
        Length(Out.Station[I]);
        Length(Out.Elevation[I]);
    }
    for (double* Value :
         {&Out.LeftWidth, &Out.MainWidth, &Out.RightWidth, &Out.LeftElev, &Out.MainElev,
          &Out.RightElev, &Out.MaxDepth, &Out.DepthInc, &Out.Diameter, &Out.BoxWidth,
          &Out.BoxHeight, &Out.ParabolaTopWidth, &Out.ParabolaDepth, &Out.InvertElev}) {
        Length(*Value);
    }
    for (int I = 1; I <= MaxFlows; ++I) {
        Convert(Quantity::Discharge, Out.Discharge[I]);
        Length(Out.TailwaterElev[I]);
    }
    return Out;
}

} // namespace fluvix
