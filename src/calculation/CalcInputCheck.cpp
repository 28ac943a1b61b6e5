#include "calculation/CalcInputCheck.h"

#include "hydraulics/ConduitDepths.h"
#include "hydraulics/DepthTable.h"
#include "hydraulics/UserSection.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/ProjectData.h"
#include "model/ProjectUnits.h"
#include "model/ShapeDimensions.h"

namespace fluvix {
namespace {

// The widths and bank heights of a rectangular or trapezoidal section: no
// negative width, and no overbank floor below the main channel's bed, where
// the section's formulas would give negative or doubled areas.
std::optional<std::string> CheckDimensions(const ProjectData& Project) {
    if (Project.LeftWidth < 0) {
        return Msg::LeftWidthNegative;
    }
    if (Project.MainWidth < 0) {
        return Msg::MainWidthNegative;
    }
    if (Project.RightWidth < 0) {
        return Msg::RightWidthNegative;
    }
    // An overbank of width 0 is absent and its elevation is never used.
    if (Project.LeftWidth > 0 && Project.LeftElev < Project.MainElev) {
        return Msg::LeftElevBelowMain;
    }
    if (Project.RightWidth > 0 && Project.RightElev < Project.MainElev) {
        return Msg::RightElevBelowMain;
    }
    return std::nullopt;
}

std::string FlowRow(const char* Start, int J) {
    return Start + (" " + std::to_string(J));
}

// "1.200 m", "0.450000 cfs": a number of a conduit's message in the
// project's units, with three decimals; a discharge below 1 with six, so that
// a small pipe's capacity does not read as 0.
std::string ValueInUnits(double Value, Quantity Kind, UnitSystem Units) {
    const int Decimals = Kind == Quantity::Discharge && Value < 1 ? 6 : 3;
    return FormatFixed(Value, Decimals) + " " + UnitLabel(Kind, Units);
}

// A circle or a box runs part full only: the depth table, each flow's normal
// and critical depth and its tailwater stay below the crown. The depths and
// elevations compare as typed; the capacity and the critical flow are
// computed in SI.
std::optional<std::string> CheckConduit(const ProjectData& Project) {
    const double Crown = CrownDepth(Project);
    if (DecideDepthRows(Project.MaxDepth, Project.DepthInc).MaxDepth >= Crown) {
        return Msg::MaxDepthAtCrown + ValueInUnits(Crown, Quantity::Length, Project.Units);
    }
    const ProjectData SI = ProjectInUnits(Project, UnitSystem::SI);
    const PartFullCapacity Capacity = ConduitCapacity(SI);
    const double CrownElev = Project.InvertElev + Crown;
    for (int J = 1; J <= Project.FlowCount; ++J) {
        const double Q = SI.Discharge[J];
        if (Q > Capacity.Discharge) {
            return FlowRow(Msg::BadDischargeRow, J) + Msg::AboveCapacity +
                   ValueInUnits(FromSI(Quantity::Discharge, Capacity.Discharge, Project.Units),
                                Quantity::Discharge, Project.Units);
        }
        if (!(ConduitCriticalFunction(SI, Q, CriticalSearchTop(SI)) > 0)) {
            return FlowRow(Msg::BadDischargeRow, J) + Msg::SupercriticalAtCrown +
                   ValueInUnits(Crown, Quantity::Length, Project.Units);
        }
        if (Project.TailwaterElev[J] > CrownElev) {
            return FlowRow(Msg::BadTailwaterRow, J) + Msg::TailwaterAboveCrown +
                   ValueInUnits(CrownElev, Quantity::Length, Project.Units);
        }
    }
    return std::nullopt;
}

// The ground line of a user-defined section runs from left to right; a
// station equal to the one before stands a vertical wall there.
std::optional<std::string> CheckStations(const ProjectData& Project) {
    for (int I = 2; I <= Project.PointCount; ++I) {
        if (Project.Station[I] < Project.Station[I - 1]) {
            return Msg::StationDecreasesStart + std::to_string(I) + Msg::StationDecreasesMiddle +
                   std::to_string(I - 1) + Msg::StationDecreasesEnd;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckCalcInputs(const ProjectData& Project) {
    bool LeftCarries = Project.LeftWidth > 0;
    bool RightCarries = Project.RightWidth > 0;
    if (Project.Shape == ChannelShape::UserDefined) {
        if (Project.PointCount < 2) {
            return Msg::TooFewPoints;
        }
        if (auto Problem = CheckStations(Project)) {
            return Problem;
        }
        const UserBanks Banks = ClassifyBanks(Project);
        // A left bank at the first station leaves the overbank no width.
        LeftCarries = Banks.HasLeft && Banks.LB > Project.Station[1];
        RightCarries = Banks.HasRight;
    } else if (IsSingleChannel(Project.Shape)) {
        LeftCarries = RightCarries = false;
        if (auto Problem = CheckShapeDimensions(Project)) {
            return Problem;
        }
    } else if (auto Problem = CheckDimensions(Project)) {
        return Problem;
    }
    if (LeftCarries && !(Project.LeftRough > 0)) {
        return Msg::LeftRoughNotPositive;
    }
    if (!(Project.MainRough > 0)) {
        return Msg::MainRoughNotPositive;
    }
    if (RightCarries && !(Project.RightRough > 0)) {
        return Msg::RightRoughNotPositive;
    }
    if (!(Project.ChannelSlope > 0)) {
        return Msg::SlopeNotPositive;
    }
    for (int J = 1; J <= Project.FlowCount; ++J) {
        if (!(Project.Discharge[J] > 0)) {
            return FlowRow(Msg::BadDischargeRow, J) + Msg::RowNotPositive;
        }
    }
    if (IsClosedConduit(Project.Shape)) {
        return CheckConduit(Project);
    }
    return std::nullopt;
}

} // namespace fluvix
