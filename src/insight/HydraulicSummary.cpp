/*
 * Builds the hydraulic summary of a calculated project on a private copy of its workspace. Roots
 * and energy minima are first found for all flows together, then each flow is taken in turn: its
 * profile is recomputed, and its jump and curve checks are read from what that leaves in W. Rating
 * rows, their checks and the capacity follow. A project in other units is summarized through an SI
 * engine copy and converted at the end.
 */
#include "insight/HydraulicSummary.h"

#include "calculation/EngineUnits.h"
#include "gvf/ProfileAssumptions.h"
#include "gvf/ProfileDriver.h"
#include "gvf/UniformDischargeScan.h"
#include "hydraulics/ConduitDepths.h"
#include "hydraulics/Resistance.h"
#include "insight/EnergyMinima.h"
#include "insight/JumpSummary.h"
#include "insight/RatingSummary.h"
#include "insight/ReferenceCurve.h"
#include "insight/SummaryUnits.h"
#include "model/Workspace.h"

#include <cmath>

namespace fluvix {
namespace {

constexpr int ReferenceSteps = 2000;

std::optional<int> NearestRoot(const std::vector<CriticalRoot>& Roots, double Yc) {
    std::optional<int> Best;
    for (std::size_t I = 0; I < Roots.size(); ++I) {
        // The strict comparison keeps the earlier, shallower root when two are equally near; with
        // no roots the result stays empty.
        if (!Best || std::fabs(Roots[I].Depth - Yc) < std::fabs(Roots[*Best].Depth - Yc)) {
            Best = static_cast<int>(I);
        }
    }
    return Best;
}

// (Q / Q1)^2, Q1 the discharge at critical depth on a slope of 1: every law
// gives a discharge proportional to the square root of the slope.
double CriticalSlope(Workspace& W, double Yc, double Q) {
    if (!EvaluateSection(W, Yc)) {
        return NAN;
    }
    // The slope is set to 1 only for this one call and then put back, since later steps use the
    // same W. With Q = 3 and 60 at slope 1, the ratio is 0.05 and the critical slope 0.0025.
    const double Slope = W.Project.ChannelSlope;
    W.Project.ChannelSlope = 1;
    SectionDischarge(W);
    W.Project.ChannelSlope = Slope;
    const double Ratio = Q / W.TrialDischarge;
    return Ratio * Ratio;
}

// The end depth the profile computation stepped its curve to.
double CurveEnd(const std::string& Type, const ProfileWork& Work) {
    // A gradually varied curve nears normal depth without reaching it, so the end lies 1% short of
    // it: above for M1, below for M2. Any other type ends 1% above critical depth.
    if (Type == "M1") {
        return 1.01 * Work.Yn;
    }
    if (Type == "M2") {
        return 0.99 * Work.Yn;
    }
    return 1.01 * Work.Yc;
}

// The program's curve of W.Work and W.Step against one of 2,000 steps.
CurveCheck CheckCurve(Workspace& W, const FlowSummary& Flow) {
    CurveCheck Check;
    // Entry 1 is where the stepping starts and entry 20 where it stands after 19 steps. The table
    // and W.Work must still be those of this flow's own profile.
    const double Y0 = W.Step.Table.StepDepth[1];
    Check.Length = W.Step.Table.StepDist[20];
    const StepCurve Reference =
        DirectStepCurve(W, Y0, CurveEnd(Flow.ProfileType, W.Work), ReferenceSteps);
    Check.ReferenceLength = Reference.Dist.back();
    // Negative when the program's curve is the shorter: 980 against 1000 gives -0.02.
    Check.RelativeError = (Check.Length - Check.ReferenceLength) / Check.ReferenceLength;
    // An S1 curve is drawn from the tailwater to the jump's downstream end only.
    int Last = W.Work.WorkCount;
    if (Flow.Jump) {
        const bool Drawn = Flow.Jump->DownstreamSta && *Flow.Jump->DownstreamSta > 0;
        // With a jump the last two work points are left out; if its downstream end is missing or
        // not above station 0, no points are compared and only the lengths are reported.
        Last = Drawn ? W.Work.WorkCount - 2 : 0;
    }
    for (int P = 1; P <= Last; ++P) {
        Check.Stations.push_back(W.Work.WorkSta[P]);
        Check.ReferenceDepths.push_back(CurveDepthAt(Reference, W.Work.WorkSta[P]));
    }
    return Check;
}

FlowSummary SummarizeFlow(Workspace& W, int F, std::vector<CriticalRoot> Roots,
                          std::vector<std::string>& Warnings) {
    // Set before anything else, because calls further down, such as ComputeProfile, receive W but
    // no flow number.
    W.FlowIndex = static_cast<std::int16_t>(F);
    FlowSummary Flow;
    Flow.Flow = F;
    Flow.Discharge = W.Project.Discharge[F];
    Flow.ProfileType = W.Profiles.ProfileType[F];
    Flow.NormalDepth = W.Profiles.NormalDepth[F];
    Flow.CriticalDepth = W.Profiles.CriticalDepth[F];
    Flow.Circle = W.Project.Shape == ChannelShape::Circular;
    Flow.UpperNormalDepth = ConduitUpperNormalDepth(W.Project, Flow.Discharge);
    QuantitiesAtDepth(W, Flow.NormalDepth, Flow.AtNormalDepth);
    QuantitiesAtDepth(W, Flow.CriticalDepth, Flow.AtCriticalDepth);
    // The index has to be found before the next line moves Roots away; it stays valid because the
    // order of the roots is kept.
    Flow.CriticalDepthUsed = NearestRoot(Roots, Flow.CriticalDepth);
    Flow.CriticalDepths = std::move(Roots);
    Flow.CriticalSlope = CriticalSlope(W, Flow.CriticalDepth, Flow.Discharge);

    // The profile again, for the step table and jump that the program drew.
    const bool Profiled = ComputeProfile(W).empty();
    // Normal depth below critical means a steep slope, the only case given a jump check. It has to
    // come before CheckCurve, which reads Flow.Jump to decide how many points to compare.
    if (Flow.NormalDepth < Flow.CriticalDepth) {
        Flow.Jump = SummarizeJump(W, Flow);
    }
    const bool Curved = Flow.ProfileType == "M1" || Flow.ProfileType == "M2" ||
                        Flow.ProfileType == "S1 - Jump - S2";
    if (Profiled && Curved) {
        Flow.Curve = CheckCurve(W, Flow);
    }
    if (Profiled) {
        Flow.CurveFoldsBack = CurveFoldsBack(W);
        for (std::string& Warning : ProfileAssumptions(W)) {
            Warnings.push_back(std::move(Warning));
        }
    }
    return Flow;
}

} // namespace

HydraulicSummary SummarizeHydraulics(const Workspace& Calculated) {
    // The inner call must receive an SI project, or the recursion would not end. Capacity is taken
    // again from the original project, replacing the figures worked out on the engine copy.
    if (Calculated.Project.Units != UnitSystem::SI) {
        HydraulicSummary Summary = SummarizeHydraulics(EngineCopy(Calculated));
        ShowSummaryInUnits(Summary, Calculated.Project.Units);
        Summary.Capacity = CapacityOf(Calculated.Project);
        return Summary;
    }
    Workspace W = Calculated;
    // The summary's own evaluations are not the user's: they warn of nothing.
    DiscardedWarnings Quiet;
    W.Sink = &Quiet;
    HydraulicSummary Summary;
    const int Flows = W.Project.FlowCount;
    std::vector<RootScan> Scans;
    for (int F = 1; F <= Flows; ++F) {
        // Flows count from 1 in the project but from 0 in these vectors, hence the F - 1 when the
        // results are handed out below.
        Scans.push_back(
            {W.Project.Discharge[F], RootScanIndex(W.Project.MaxDepth, W.Profiles.CriticalDepth[F],
                                                   W.Profiles.NormalDepth[F])});
    }
    std::vector<std::vector<CriticalRoot>> Roots = FindCriticalRoots(W, Scans);
    std::vector<double> Discharges;
    for (int F = 1; F <= Flows; ++F) {
        Discharges.push_back(W.Project.Discharge[F]);
    }
    std::vector<std::vector<EnergyMinimum>> Minima = FindEnergyMinima(W, Discharges);
    for (int F = 1; F <= Flows; ++F) {
        Summary.Flows.push_back(SummarizeFlow(W, F, std::move(Roots[F - 1]), Summary.Warnings));
        Summary.Flows.back().EnergyMinima = std::move(Minima[F - 1]);
    }
    Summary.RatingRows = SummarizeRatingRows(W);
    Summary.RatingChecks = FindRatingChecks(W, Summary.RatingRows);
    for (const DepthRun& Run : FallingUniformDischarge(W)) {
        Summary.RatingChecks.push_back(
            {Run.FromDepth, Run.ToDepth, RatingCheckKind::UniformDischargeFalls});
    }
    Summary.Capacity = CapacityOf(W.Project);
    return Summary;
}

const char* RatingCheckKindName(RatingCheckKind Kind) {
    switch (Kind) {
    case RatingCheckKind::DischargeFalls:
        return "discharge falls";
    case RatingCheckKind::ConveyanceFalls:
        return "conveyance falls";
    case RatingCheckKind::UniformDischargeFalls:
        // Leaves the switch so that the return below serves this kind and also any value outside
        // the enum.
        break;
    }
    return "uniform discharge falls";
}

} // namespace fluvix
