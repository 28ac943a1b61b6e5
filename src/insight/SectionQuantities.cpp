/*
 * Turns the subsection geometry held in W.Props into quantities of the whole section. Summing,
 * ratios and velocity head all read W.Props as it stands, so the section must already have been
 * evaluated at the depth passed in; QuantitiesAtDepth does that itself before it calls the others.
 * The velocity head comes from the profile computation's split of the discharge, while Alpha is
 * worked out here from the conveyances.
 */
#include "insight/SectionQuantities.h"

#include "gvf/Conveyance.h"
#include "gvf/FlowEnergy.h"
#include "hydraulics/Resistance.h"
#include "hydraulics/SectionGeometry.h"
#include "hydraulics/WettedBoundary.h"
#include "model/Workspace.h"

#include <cmath>

namespace fluvix {
namespace {

// Weight of water in N/m³, which gives the shear stresses in N/m².
constexpr double UnitWeight = 9806;

struct WetPart {
    double A, P, T, Rough;
};

// The subsections that carry water: the main channel always, an overbank
// only when its area is positive.
int WetParts(const Workspace& W, WetPart (&Parts)[3]) {
    // Leaving out an overbank without area keeps its perimeter and top width out of the sums and
    // avoids dividing by its zero area.
    const SectionProps& Props = W.Props;
    const ProjectData& Project = W.Project;
    int Count = 0;
    Parts[Count++] = {Props.MainArea, Props.MainPerim, Props.MainTop, Project.MainRough};
    if (Props.LeftArea > 0) {
        Parts[Count++] = {Props.LeftArea, Props.LeftPerim, Props.LeftTop, Project.LeftRough};
    }
    if (Props.RightArea > 0) {
        Parts[Count++] = {Props.RightArea, Props.RightPerim, Props.RightTop, Project.RightRough};
    }
    return Count;
}

} // namespace

double WetArea(const Workspace& W) {
    WetPart Parts[3];
    const int Count = WetParts(W, Parts);
    double Sum = 0;
    for (int I = 0; I < Count; ++I) {
        Sum += Parts[I].A;
    }
    return Sum;
}

double WetTop(const Workspace& W) {
    WetPart Parts[3];
    const int Count = WetParts(W, Parts);
    double Sum = 0;
    for (int I = 0; I < Count; ++I) {
        Sum += Parts[I].T;
    }
    return Sum;
}

namespace {

// The velocity head that the profile computation gives the current W.Props
// for discharge Q (0 without flow).
double VelocityHeadOf(const Workspace& W, double Q) {
    // The formula below divides by Q.
    if (Q == 0) {
        return 0;
    }
    const SubsectionFlow F = ShareByConveyance(W, Q);
    // The discharge-weighted mean of V²/2g, with 19.612 = 2 x 9.806. If the main channel alone
    // carries 10 at velocity 2, this is 10 x 4 / 196.12 = 0.204.
    return (F.QL * (F.VL * F.VL) + F.QM * (F.VM * F.VM) + F.QR * (F.VR * F.VR)) / (19.612 * Q);
}

} // namespace

SectionQuantities QuantitiesOfProps(const Workspace& W, double Y, double Q) {
    WetPart Parts[3];
    const int Count = WetParts(W, Parts);
    SectionQuantities Out;
    for (int I = 0; I < Count; ++I) {
        Out.Area += Parts[I].A;
        Out.Perim += Parts[I].P;
        Out.Top += Parts[I].T;
    }
    // Set before the early return, so a section without area still reports Y.
    Out.SpecificEnergy = Y;
    // Written as a negation so that a NaN area also ends here.
    if (!(Out.Area > 0)) {
        Out.Area = Out.Perim = Out.Top = 0;
        return Out;
    }
    const RoughnessType Law = W.Project.RoughType;
    double EnergySum = 0;
    for (int I = 0; I < Count; ++I) {
        const WetPart& Part = Parts[I];
        const double K = SubsectionConveyance(Law, Part.A, Part.P, Part.Rough);
        Out.Conveyance += K;
        EnergySum += K * K * K / (Part.A * Part.A);
    }
    const double A = Out.Area, K = Out.Conveyance;
    Out.HydRadius = A / Out.Perim;
    Out.HydDepth = A / Out.Top;
    Out.Velocity = Q / A;
    // Exactly uniform velocity gives 1. Two parts of area 1 with conveyances 1 and 3 give (1 + 27)
    // / (64 / 4) = 1.75.
    Out.Alpha = EnergySum / (K * K * K / (A * A));
    // Uses the mean velocity and A / T of the whole section; Alpha does not enter.
    Out.Froude = std::sqrt(Out.Top * (Q * Q) / (Gravity * (A * A * A)));
    Out.SpecificEnergy = Y + VelocityHeadOf(W, Q);
    return Out;
}

double SpecificEnergyOfProps(const Workspace& W, double Y, double Q) {
    return WetArea(W) > 0 ? Y + VelocityHeadOf(W, Q) : Y;
}

bool QuantitiesAtDepth(Workspace& W, double Y, SectionQuantities& Out) {
    if (!EvaluateSection(W, Y)) {
        return false;
    }
    Out = QuantitiesOfProps(W, Y, W.Project.Discharge[W.FlowIndex]);
    const double Slope = W.Project.ChannelSlope;
    if (Out.Area > 0) {
        // Divides by the wetted boundary at Y, not by the summed Perim behind HydRadius.
        Out.ShearStress = UnitWeight * (Out.Area / WettedBoundary(W, Y)) * Slope;
        Out.MaxShearStress = UnitWeight * Y * Slope;
    }
    Out.MomentumFunction = SpecificForce(W);
    return true;
}

} // namespace fluvix
