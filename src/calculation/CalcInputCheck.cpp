#include "calculation/CalcInputCheck.h"

#include "hydraulics/UserSection.h"
#include "model/Messages.h"
#include "model/ProjectData.h"

namespace fluvix {
namespace {

// The widths and bank heights of a rectangular or trapezoidal section: no
// negative width, and no overbank floor below the main channel's bed, where
// the section's formulas would give negative or doubled areas.
std::optional<std::string> CheckDimensions(const ProjectData& P) {
    if (P.LeftWidth < 0) {
        return Msg::LeftWidthNegative;
    }
    if (P.MainWidth < 0) {
        return Msg::MainWidthNegative;
    }
    if (P.RightWidth < 0) {
        return Msg::RightWidthNegative;
    }
    // An overbank of width 0 is absent and its elevation is never used.
    if (P.LeftWidth > 0 && P.LeftElev < P.MainElev) {
        return Msg::LeftElevBelowMain;
    }
    if (P.RightWidth > 0 && P.RightElev < P.MainElev) {
        return Msg::RightElevBelowMain;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckCalcInputs(const ProjectData& P) {
    bool LeftCarries = P.LeftWidth > 0;
    bool RightCarries = P.RightWidth > 0;
    if (P.Shape == ChannelShape::UserDefined) {
        if (P.PointCount < 2) {
            return Msg::TooFewPoints;
        }
        const UserBanks Banks = ClassifyBanks(P);
        // A left bank at the first station leaves the overbank no width.
        LeftCarries = Banks.HasLeft && Banks.LB > P.Station[1];
        RightCarries = Banks.HasRight;
    } else if (auto Problem = CheckDimensions(P)) {
        return Problem;
    }
    if (LeftCarries && !(P.LeftRough > 0)) {
        return Msg::LeftRoughNotPositive;
    }
    if (!(P.MainRough > 0)) {
        return Msg::MainRoughNotPositive;
    }
    if (RightCarries && !(P.RightRough > 0)) {
        return Msg::RightRoughNotPositive;
    }
    if (!(P.ChannelSlope > 0)) {
        return Msg::SlopeNotPositive;
    }
    for (int J = 1; J <= P.FlowCount; ++J) {
        if (!(P.Discharge[J] > 0)) {
            return Msg::BadDischargeRow + (" " + std::to_string(J)) + Msg::RowNotPositive;
        }
    }
    return std::nullopt;
}

} // namespace fluvix
