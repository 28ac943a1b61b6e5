#include "insight/JumpSummary.h"

#include "gvf/DirectStep.h"
#include "gvf/FlowEnergy.h"
#include "gvf/HydraulicJump.h"
#include "insight/SequentDepth.h"
#include "model/Workspace.h"

namespace fluvix {
namespace {

std::optional<double> SpecificEnergyAt(Workspace& W, double Y) {
    SectionQuantities Q;
    if (!QuantitiesAtDepth(W, Y, Q)) {
        return std::nullopt;
    }
    return Q.SpecificEnergy;
}

// Where the program put the jump: its upstream end at JumpSta at normal depth,
// its downstream end JumpLength below, drawn to the profile point just before
// JumpSta. When no station of the S1 curve held it, the profile stands the
// jump at the tailwater, and so does this; the tailwater is then the depth
// whose momentum the test weighed.
void ProgramJumpGeometry(Workspace& W, JumpCheck& Jump, double Yn) {
    const double Yt = W.Work.TailwaterDepth;
    double Upstream = W.Step.JumpSta, Length = W.Step.JumpLength;
    double TestDepth = Yt, DrawnSta = 0, DrawnDepth = Yt;
    if (Upstream < 0) {
        Length = 6 * (Yt - Yn);
        Upstream = Length;
    } else {
        TestDepth = StepDepthAt(W, Upstream);
        const double D = Upstream - Length;
        if (D > 0) {
            DrawnSta = D;
            DrawnDepth = StepDepthAt(W, D);
        } else {
            DrawnDepth = Yn + (Yt - Yn) / Length * Upstream;
        }
    }
    Jump.UpstreamSta = Upstream;
    Jump.DownstreamSta = Upstream - Length;
    Jump.DownstreamDepth = DrawnDepth;
    Jump.TestDepth = TestDepth;
    Jump.Length = Length;
    const auto Before = SpecificEnergyAt(W, Yn);
    const auto After = SpecificEnergyAt(W, DrawnDepth);
    if (Before && After) {
        // The bed drops between the jump's two drawn ends.
        Jump.EnergyLoss = *Before + W.Project.ChannelSlope * (Upstream - DrawnSta) - *After;
    }
}

} // namespace

const char* JumpType(double FroudeUpstream) {
    if (FroudeUpstream < 1.7) {
        return "undular";
    }
    if (FroudeUpstream < 2.5) {
        return "weak";
    }
    if (FroudeUpstream < 4.5) {
        return "oscillating";
    }
    if (FroudeUpstream < 9) {
        return "steady";
    }
    return "strong";
}

JumpCheck SummarizeJump(Workspace& W, const FlowSummary& Flow) {
    const double Yn = Flow.NormalDepth, Yc = Flow.CriticalDepth;
    JumpCheck Jump;
    Jump.TailwaterDepth = W.Project.TailwaterElev[Flow.Flow] - DatumElev(W.Project);
    Jump.ProgramJump = Flow.ProfileType == "S1 - Jump - S2";
    if (Jump.ProgramJump) {
        ProgramJumpGeometry(W, Jump, Yn);
    }
    Jump.UpstreamDepth = Yn;
    Jump.FroudeUpstream = Flow.AtNormalDepth.Froude;
    Jump.JumpType = JumpType(Jump.FroudeUpstream);
    Jump.SequentDepth = SequentDepth(
        [&W](double Y, double& M) {
            if (!EvaluateSection(W, Y)) {
                return false;
            }
            M = SpecificForce(W);
            return true;
        },
        Yn, Yc);
    Jump.TailwaterHoldsJump = TailwaterHoldsJump(W, Jump.TailwaterDepth, Yn, Yc);
    return Jump;
}

} // namespace fluvix
