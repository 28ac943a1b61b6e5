/*
 * Reconstructs the jump from the results of the jump search and works out the energy it loses.
 * JumpAsDrawn only reads the workspace, while JumpEnergyLoss recomputes the section twice and
 * leaves it at the jump's end depth.
 */
#include "gvf/DrawnJump.h"

#include "gvf/DirectStep.h"
#include "gvf/FlowEnergy.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"

namespace fluvix {
namespace {

double SpecificEnergy(Workspace& W, double Y) {
    double Copy = Y;
    ComputeSectionProps(W, Copy);
    FlowEnergy(W);
    return Y + W.Step.VelocityHead;
}

} // namespace

DrawnJump JumpAsDrawn(const Workspace& W) {
    const double Yt = W.Work.TailwaterDepth, Yn = W.Work.Yn;
    DrawnJump Jump;
    Jump.ToeSta = W.Step.JumpSta;
    Jump.Length = W.Step.JumpLength;
    Jump.TestDepth = Yt;
    Jump.EndDepth = Yt;
    // A negative station is FindJump's sign that no station qualified.
    if (Jump.ToeSta < 0) {
        // The profile stands the jump at the tailwater, whose momentum the test weighed.
        Jump.Length = 6 * (Yt - Yn);
        Jump.ToeSta = Jump.Length;
        return Jump;
    }
    Jump.TestDepth = StepDepthAt(W, Jump.ToeSta);
    const double D = Jump.ToeSta - Jump.Length;
    if (D > 0) {
        Jump.EndSta = D;
        Jump.EndDepth = StepDepthAt(W, D);
    } else {
        // The end is cut off at station 0, on the line rising from Yn at the toe: Yn 1, Yt 3.4,
        // Length 12 and ToeSta 6 give 2.2.
        Jump.EndDepth = Yn + (Yt - Yn) / Jump.Length * Jump.ToeSta;
    }
    return Jump;
}

double JumpEnergyLoss(Workspace& W, const DrawnJump& Jump) {
    const double Before = SpecificEnergy(W, W.Work.Yn);
    const double After = SpecificEnergy(W, Jump.EndDepth);
    return Before + W.Project.ChannelSlope * (Jump.ToeSta - Jump.EndSta) - After;
}

} // namespace fluvix
