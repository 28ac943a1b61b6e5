#include "gvf/UniformDischargeScan.h"

#include "gvf/Conveyance.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"

#include <cmath>

namespace fluvix {
namespace {

double Depth(long K) {
    return K / 1000.0;
}

// The conveyance of the current W.Props: the main channel's, then each
// overbank's whose area is positive; 0 for a section without area.
double WetConveyance(const Workspace& W) {
    const SectionProps& P = W.Props;
    const ProjectData& Project = W.Project;
    const RoughnessType Law = Project.RoughType;
    double Area = P.MainArea,
           K = SubsectionConveyance(Law, P.MainArea, P.MainPerim, Project.MainRough);
    if (P.LeftArea > 0) {
        Area += P.LeftArea;
        K += SubsectionConveyance(Law, P.LeftArea, P.LeftPerim, Project.LeftRough);
    }
    if (P.RightArea > 0) {
        Area += P.RightArea;
        K += SubsectionConveyance(Law, P.RightArea, P.RightPerim, Project.RightRough);
    }
    return Area > 0 ? K : 0;
}

} // namespace

long MillimetreScanIndex(double MaxDepth) {
    const double Top = 1000 * MaxDepth;
    if (!(Top < static_cast<double>(MaxMillimetreScanIndex))) {
        return MaxMillimetreScanIndex;
    }
    return Top < 1 ? 1 : static_cast<long>(std::ceil(Top));
}

std::vector<DepthRun> FallingUniformDischarge(Workspace& W) {
    // The scan's own evaluations are not the user's: they warn of nothing.
    WarningSink* const UserSink = W.Sink;
    DiscardedWarnings Quiet;
    W.Sink = &Quiet;
    std::vector<DepthRun> Runs;
    const double RootSlope = std::sqrt(W.Project.ChannelSlope);
    const long Last = MillimetreScanIndex(W.Project.MaxDepth);
    double LastQ = 0;
    long Scanned = 0;
    long RunStart = 0; // 0 while the uniform discharge is not falling
    for (long K = 1; K <= Last && EvaluateSection(W, Depth(K)); ++K) {
        const double Q = WetConveyance(W) * RootSlope;
        if (K > 1 && Q < LastQ) {
            RunStart = RunStart == 0 ? K - 1 : RunStart;
        } else if (RunStart != 0) {
            Runs.push_back({Depth(RunStart), Depth(K - 1)});
            RunStart = 0;
        }
        LastQ = Q;
        Scanned = K;
    }
    if (RunStart != 0) {
        Runs.push_back({Depth(RunStart), Depth(Scanned)});
    }
    W.Sink = UserSink;
    return Runs;
}

} // namespace fluvix
