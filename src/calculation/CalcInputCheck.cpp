#include "calculation/CalcInputCheck.h"

#include "hydraulics/UserSection.h"
#include "model/Messages.h"
#include "model/ProjectData.h"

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

} // namespace

std::optional<std::string> CheckCalcInputs(const ProjectData& Project) {
    bool LeftCarries = Project.LeftWidth > 0;
    bool RightCarries = Project.RightWidth > 0;
    if (Project.Shape == ChannelShape::UserDefined) {
        if (Project.PointCount < 2) {
            return Msg::TooFewPoints;
        }
        const UserBanks Banks = ClassifyBanks(Project);
        // A left bank at the first station leaves the overbank no width.
        LeftCarries = Banks.HasLeft && Banks.LB > Project.Station[1];
        RightCarries = Banks.HasRight;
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
            return Msg::BadDischargeRow + (" " + std::to_string(J)) + Msg::RowNotPositive;
        }
    }
    return std::nullopt;
}

} // namespace fluvix
