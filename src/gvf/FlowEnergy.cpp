#include "gvf/FlowEnergy.h"

#include "gvf/Conveyance.h"
#include "hydraulics/Resistance.h"
#include "model/Workspace.h"

#include <cmath>

namespace fluvix {
namespace {

constexpr double UnitWeight = 9806;
constexpr double Density = 1000;

double Discharge(const Workspace& W) {
    return W.Project.Discharge[W.FlowIndex];
}

} // namespace

SubsectionFlow ShareByConveyance(const Workspace& W, double Q) {
    const ProjectData& P = W.Project;
    const SectionProps& S = W.Props;
    const double KL = S.LeftArea > 0
                          ? SubsectionConveyance(P.RoughType, S.LeftArea, S.LeftPerim, P.LeftRough)
                          : 0;
    const double KM = SubsectionConveyance(P.RoughType, S.MainArea, S.MainPerim, P.MainRough);
    const double KR =
        S.RightArea > 0 ? SubsectionConveyance(P.RoughType, S.RightArea, S.RightPerim, P.RightRough)
                        : 0;
    const double K = KL + KM + KR;
    SubsectionFlow F;
    if (S.LeftArea > 0) {
        F.QL = KL * Q / K;
        F.VL = F.QL / S.LeftArea;
    }
    F.QM = KM * Q / K;
    F.VM = F.QM / S.MainArea;
    if (S.RightArea > 0) {
        F.QR = KR * Q / K;
        F.VR = F.QR / S.RightArea;
    }
    return F;
}

void FlowEnergy(Workspace& W) {
    const ProjectData& P = W.Project;
    const double Q = Discharge(W);
    const SubsectionFlow F = ShareByConveyance(W, Q);
    W.Step.VelocityHead =
        (F.QL * (F.VL * F.VL) + F.QM * (F.VM * F.VM) + F.QR * (F.VR * F.VR)) / (19.612 * Q);

    const double RM = W.Props.MainArea / W.Props.MainPerim;
    const double R = P.MainRough;
    const double VM2 = F.VM * F.VM;
    switch (P.RoughType) {
    case RoughnessType::Manning:
        W.Step.FrictionSlope = R * R * VM2 / std::pow(RM, FrictionExponent);
        break;
    case RoughnessType::Darcy:
        W.Step.FrictionSlope = VM2 / (8 / R * Gravity * RM);
        break;
    case RoughnessType::Height: {
        const double C = 2.5 * std::log(12 * RM / R);
        W.Step.FrictionSlope = VM2 / (C * C * Gravity * RM);
        break;
    }
    }
}

double SpecificForce(const Workspace& W) {
    const SectionProps& S = W.Props;
    const SubsectionFlow F = ShareByConveyance(W, Discharge(W));
    double FL = 0, FR = 0;
    if (S.LeftArea > 0) {
        FL = UnitWeight * S.LeftArea * (S.LeftArea / S.LeftPerim) + Density * F.QL * F.VL;
    }
    const double FM = UnitWeight * S.MainArea * (S.MainArea / S.MainPerim) + Density * F.QM * F.VM;
    if (S.RightArea > 0) {
        FR = UnitWeight * S.RightArea * (S.RightArea / S.RightPerim) + Density * F.QR * F.VR;
    }
    return FL + FM + FR;
}

} // namespace fluvix
