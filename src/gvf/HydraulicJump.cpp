/*
 * Decides by a momentum balance whether and where a hydraulic jump stands. Both tests compare the
 * deeper water with normal flow plus the jump's weight along the bed, and both overwrite W.Props
 * as they go. FindJump also needs the S1 curve already in W.Step.Table.
 */
#include "gvf/HydraulicJump.h"

#include "gvf/DirectStep.h"
#include "gvf/FlowEnergy.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"

#include <cmath>

namespace fluvix {

double TotalArea(const Workspace& W) {
    return W.Props.LeftArea + W.Props.MainArea + W.Props.RightArea;
}

bool TailwaterHoldsJump(Workspace& W, double Yt, double Yn, double Yc) {
    double Mt = 0, At = 0;
    double Copy = 0;
    if (Yt > Yc) {
        Copy = Yt;
        ComputeSectionProps(W, Copy);
        At = TotalArea(W);
        Mt = SpecificForce(W);
    }
    Copy = Yn;
    ComputeSectionProps(W, Copy);
    const double An = TotalArea(W);
    const double Mn = SpecificForce(W);
    double Weight = 0;
    if (Yt > Yc) {
        // Slope times unit weight times length times mean area: slope 0.02, Yt - Yn = 1 and areas
        // 10 and 4 give 0.02 × 9806 × 6 × 7, about 8237 N.
        Weight = W.Project.ChannelSlope * 9806 * (6 * (Yt - Yn)) * (At + An) / 2;
    }
    return !(Mt < Mn + Weight);
}

bool FindJump(Workspace& W, double Yn) {
    StepState& St = W.Step;
    const double Length = St.Table.StepDist[20];
    // The negated comparison also turns away NaN, and the limit bounds the loop below.
    if (!(std::fabs(Length) <= MaxJumpSearchLength)) {
        return false;
    }
    const double Slope = W.Project.ChannelSlope;
    double Copy = Yn;
    ComputeSectionProps(W, Copy);
    const double An = TotalArea(W);
    const double Mn = SpecificForce(W);
    // Starts one metre beyond the end because the loop subtracts before testing: a length of 10.4
    // tries 10.4, 9.4 and so on to 0.4.
    St.JumpSta = Length + 1;
    for (;;) {
        St.JumpSta = St.JumpSta - 1;
        if (St.JumpSta < 0) {
            St.JumpSta = -1;
            return true;
        }
        const double Y1 = StepDepthAt(W, St.JumpSta);
        Copy = Y1;
        ComputeSectionProps(W, Copy);
        const double A1 = TotalArea(W);
        const double M1 = SpecificForce(W);
        St.JumpLength = 6 * (Y1 - Yn);
        const double Weight = Slope * 9806 * St.JumpLength * (An + A1) / 2;
        if (M1 > Mn + Weight) {
            return true;
        }
    }
}

} // namespace fluvix
