#include "hydraulics/Resistance.h"

#include "model/Workspace.h"

#include <cmath>

namespace fluvix {

double SubsectionVelocity(RoughnessType Law, double Slope, double Area, double Perim,
                          double Roughness) {
    const double R = Area / Perim;
    switch (Law) {
    case RoughnessType::Manning:
        return (1 / Roughness) * std::pow(R, ManningExponent) * std::sqrt(Slope);
    case RoughnessType::Darcy:
        return std::sqrt(8 / Roughness) * std::sqrt(Slope * (Gravity * R));
    case RoughnessType::Height:
        return 2.5 * std::log(12 * R / Roughness) * std::sqrt(Slope * (Gravity * R));
    }
    return 0;
}

void SectionDischarge(Workspace& W) {
    const ProjectData& P = W.Project;
    const SectionProps& S = W.Props;
    double QL = 0, QR = 0, QM = 0;
    if (S.LeftArea > 0) {
        QL = SubsectionVelocity(P.RoughType, P.ChannelSlope, S.LeftArea, S.LeftPerim, P.LeftRough) *
             S.LeftArea;
    }
    if (S.RightArea > 0) {
        QR = SubsectionVelocity(P.RoughType, P.ChannelSlope, S.RightArea, S.RightPerim,
                                P.RightRough) *
             S.RightArea;
    }
    if (S.MainArea > 0) {
        QM = SubsectionVelocity(P.RoughType, P.ChannelSlope, S.MainArea, S.MainPerim, P.MainRough) *
             S.MainArea;
    }
    W.TrialDischarge = (QL + QR) + QM;
}

} // namespace fluvix
