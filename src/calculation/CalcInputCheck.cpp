#include "calculation/CalcInputCheck.h"

#include "hydraulics/UserSection.h"
#include "model/Messages.h"
#include "model/ProjectData.h"

namespace fluvix {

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
    if (P.ChannelSlope < 0) {
        return Msg::SlopeNegative;
    }
    return std::nullopt;
}

} // namespace fluvix
