/*
 * Derives velocity head, friction slope and momentum from the section properties currently in
 * W.Props. Both FlowEnergy and SpecificForce start from ShareByConveyance, so W.Props must already
 * be computed for the depth in question. The main channel is assumed wet: its area and perimeter
 * are divided by without a test.
 */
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
    const ProjectData& Project = W.Project;
    const SectionProps& Props = W.Props;
    const double KL = Props.LeftArea > 0 ? SubsectionConveyance(Project.RoughType, Props.LeftArea,
                                                                Props.LeftPerim, Project.LeftRough)
                                         : 0;
    const double KM =
        SubsectionConveyance(Project.RoughType, Props.MainArea, Props.MainPerim, Project.MainRough);
    const double KR = Props.RightArea > 0
                          ? SubsectionConveyance(Project.RoughType, Props.RightArea,
                                                 Props.RightPerim, Project.RightRough)
                          : 0;
    // Each share is its part of the total: conveyances 20, 60 and 20 with Q = 50 give 10, 30 and
    // 10.
    const double K = KL + KM + KR;
    SubsectionFlow F;
    if (Props.LeftArea > 0) {
        F.QL = KL * Q / K;
        F.VL = F.QL / Props.LeftArea;
    }
    F.QM = KM * Q / K;
    F.VM = F.QM / Props.MainArea;
    if (Props.RightArea > 0) {
        F.QR = KR * Q / K;
        F.VR = F.QR / Props.RightArea;
    }
    return F;
}

void FlowEnergy(Workspace& W) {
    const ProjectData& Project = W.Project;
    const double Q = Discharge(W);
    const SubsectionFlow F = ShareByConveyance(W, Q);
    // Sums Qi Vi² over 2gQ, so Q must not be zero. Shares 10, 30 and 10 at velocities 1, 2 and 1
    // give 140 / (19.612 × 50), about 0.143.
    W.Step.VelocityHead =
        (F.QL * (F.VL * F.VL) + F.QM * (F.VM * F.VM) + F.QR * (F.VR * F.VR)) / (19.612 * Q);

    const double RM = W.Props.MainArea / W.Props.MainPerim;
    const double R = Project.MainRough;
    const double VM2 = F.VM * F.VM;
    // Each case solves the same law that SubsectionConveyance applies for the slope, using the
    // main channel's velocity and hydraulic radius alone.
    switch (Project.RoughType) {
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
    const SectionProps& Props = W.Props;
    const SubsectionFlow F = ShareByConveyance(W, Discharge(W));
    double Moment = Props.MainMoment, Flux = F.QM * F.VM;
    // Dry overbanks are skipped so that their moments, whatever W.Props holds for them, stay out
    // of the sum.
    if (Props.LeftArea > 0) {
        Moment += Props.LeftMoment;
        Flux += F.QL * F.VL;
    }
    if (Props.RightArea > 0) {
        Moment += Props.RightMoment;
        Flux += F.QR * F.VR;
    }
    return UnitWeight * Moment + Density * Flux;
}

} // namespace fluvix
