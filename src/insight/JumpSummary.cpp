/*
 * Fills the jump check of one flow from two sources. The jump as the profile draws it is read from
 * the workspace, and only when the profile type names one; the jump type, sequent depth and
 * tailwater test follow from the flow's normal and critical depths. The sequent depth search
 * evaluates the section at trial depths, so W.Props does not keep its earlier geometry.
 */
#include "insight/JumpSummary.h"

#include "gvf/DrawnJump.h"
#include "gvf/FlowEnergy.h"
#include "gvf/HydraulicJump.h"
#include "insight/SequentDepth.h"
#include "model/Workspace.h"

namespace fluvix {
namespace {

// Where the program put the jump, as its profile draws it.
void ProgramJumpGeometry(Workspace& W, JumpCheck& Jump) {
    const DrawnJump Drawn = JumpAsDrawn(W);
    Jump.UpstreamSta = Drawn.ToeSta;
    // Stations fall in the downstream direction: a toe at 120 with length 15 ends at 105.
    Jump.DownstreamSta = Drawn.ToeSta - Drawn.Length;
    Jump.DownstreamDepth = Drawn.EndDepth;
    Jump.TestDepth = Drawn.TestDepth;
    Jump.Length = Drawn.Length;
    Jump.EnergyLoss = JumpEnergyLoss(W, Drawn);
}

} // namespace

const char* JumpType(double FroudeUpstream) {
    // Each limit belongs to the class above it, so exactly 1.7 is "weak".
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
        ProgramJumpGeometry(W, Jump);
    }
    Jump.UpstreamDepth = Yn;
    Jump.FroudeUpstream = Flow.AtNormalDepth.Froude;
    Jump.JumpType = JumpType(Jump.FroudeUpstream);
    // SpecificForce takes no depth, so the section has to be evaluated at Y first. A failed
    // evaluation ends the search without a sequent depth.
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
