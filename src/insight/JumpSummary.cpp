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
// its downstream end JumpLength below. When no station of the S1 curve held
// it, the profile stands the jump at the tailwater, and so does this.
void ProgramJumpGeometry(Workspace& W, JumpCheck& Jump, double Yn) {
    const double Yt = W.Work.TailwaterDepth;
    double Upstream = W.Step.JumpSta, Length = W.Step.JumpLength, DownDepth = 0;
    if (Upstream < 0) {
        Length = 6 * (Yt - Yn);
        Upstream = Length;
        DownDepth = Yt;
    } else {
        DownDepth = StepDepthAt(W, Upstream);
    }
    Jump.UpstreamSta = Upstream;
    Jump.DownstreamSta = Upstream - Length;
    Jump.DownstreamDepth = DownDepth;
    Jump.Length = Length;
    const auto Before = SpecificEnergyAt(W, Yn);
    const auto After = SpecificEnergyAt(W, DownDepth);
    if (Before && After) {
        Jump.EnergyLoss = *Before - *After;
    }
}

} // namespace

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
