#include "hydraulics/DepthSolvers.h"

#include "hydraulics/ConduitDepths.h"
#include "hydraulics/Resistance.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"

#include <cmath>
#include <limits>
#include <utility>

namespace fluvix {
namespace {

constexpr double StartDepth = 0.1;
constexpr double DifferenceStep = 0.001;
constexpr double NewtonTolerance = 0.001;
constexpr int IterationLimit = 20;
constexpr double BracketStep = 0.1;
constexpr double BisectionTolerance = 1e-4;
constexpr double LowestCriticalDepth = 0.01;
// A depth is an answer only where the section carries the flow there to within this share.
constexpr double DischargeMatch = 0.01;

double Discharge(const Workspace& W) {
    return W.Project.Discharge[W.FlowIndex];
}

// Discharge at depth Y, which the section computation may adjust.
double DischargeAt(Workspace& W, double& Y) {
    ComputeSectionProps(W, Y);
    SectionDischarge(W);
    return W.TrialDischarge;
}

struct NewtonEnd {
    double Depth;
    // A step below NewtonTolerance within IterationLimit steps; false where
    // more were taken or F was flat, which leaves the answer to the bisection.
    bool Settled;
};

// Newton's method on F from StartDepth with a forward difference, each new
// depth raised to Floor at least; it stops on a step below NewtonTolerance,
// after IterationLimit + 1 steps or where F is flat. F may adjust the depth
// it is given (a parameter by reference), which then moves on from there.
template <class Function> NewtonEnd Newton(Function F, double Floor) {
    double Y = StartDepth;
    double Next = Y;
    int Count = 0;
    for (;;) {
        ++Count;
        const double F0 = F(Y);
        double Y1 = Y + DifferenceStep;
        const double F1 = F(Y1);
        const double G = (F1 - F0) / DifferenceStep;
        if (G == 0) {
            // No flow changes here (a level channel, a dry main channel): the
            // trial depth says nothing of the answer.
            return {Y, false};
        }
        Next = Y - F0 / G;
        if (Next < Floor) {
            Next = Floor;
        }
        if (std::fabs(Next - Y) < NewtonTolerance || Count > IterationLimit) {
            break;
        }
        Y = Next;
    }
    return {Next, Count <= IterationLimit};
}

// Bisection for the depth at which F, rising with depth, passes Target:
// from StartDepth the upper end climbs by BracketStep until F is above
// Target, then [Lo, upper end] is halved to BisectionTolerance. F may adjust
// the depth it is given, and the bracket keeps the adjusted depth.
template <class Function> DepthResult Bisection(Function F, double Target, double Lo) {
    double Hi = StartDepth;
    double FHi = F(Hi);
    int Steps = 0;
    if (FHi < Target) {
        do {
            if (++Steps > MaxBracketSteps) {
                return {Hi, false};
            }
            Hi = Hi + BracketStep;
            FHi = F(Hi);
        } while (!(FHi > Target));
    }
    double Mid = Hi;
    Steps = 0;
    do {
        if (++Steps > MaxBisectionSteps) {
            return {Mid, false};
        }
        Mid = (Lo + Hi) / 2;
        if (F(Mid) > Target) {
            Hi = Mid;
        } else {
            Lo = Mid;
        }
    } while (!(Hi - Lo < BisectionTolerance));
    return {Mid, true};
}

// Newton's depth where it settled, otherwise the bisection's; either stands
// only where Carries says the section carries the flow at that depth.
template <class Fallback, class Check>
DepthResult NewtonOrBisection(const NewtonEnd& End, Fallback Bisect, Check Carries) {
    DepthResult Result = End.Settled ? DepthResult{End.Depth, true} : Bisect();
    Result.Found = Result.Found && Carries(Result.Depth);
    return Result;
}

// Measure's value with the section at a copy of Y, leaving no trace: the
// solvers' last trial depth stays in W.Props and W.TrialDischarge, and the
// warnings are those of the search itself.
template <class Function> double Untraced(Workspace& W, double Y, Function Measure) {
    const SectionProps Props = W.Props;
    const double Trial = W.TrialDischarge;
    DiscardedWarnings Quiet;
    WarningSink* const Sink = std::exchange(W.Sink, &Quiet);
    ComputeSectionProps(W, Y);
    const double Value = Measure();
    W.Sink = Sink;
    W.Props = Props;
    W.TrialDischarge = Trial;
    return Value;
}

// Whether Y answers the search for the flow Q, Carried giving the discharge
// of the section's current properties: the section carries Q to within
// DischargeMatch at Y or at a depth within NewtonTolerance of it, the
// resolution at which Newton stops (coarse beside a depth of a few
// centimetres). That depth is sought by halving the window around Y, which
// finds none where the discharge leaps past Q (the ground first wetted at
// the water's level), however narrow the window grows.
template <class Function> bool CarriesFlow(Workspace& W, double Y, Function Carried) {
    const double Q = Discharge(W);
    const auto Miss = [&](double At) { return Untraced(W, At, Carried) - Q; };
    const auto Close = [&](double Missed) {
        return std::fabs(Missed) <= DischargeMatch * std::fabs(Q);
    };
    if (Close(Miss(Y))) {
        return true;
    }
    double Lo = Y - NewtonTolerance, Hi = Y + NewtonTolerance;
    double MissLo = Miss(Lo);
    const double MissHi = Miss(Hi);
    if (Close(MissLo) || Close(MissHi)) {
        return true;
    }
    if (!(MissLo * MissHi < 0)) {
        return false;
    }
    for (int Step = 0; Step < MaxBisectionSteps; ++Step) {
        const double Mid = (Lo + Hi) / 2;
        if (!(Lo < Mid && Mid < Hi)) {
            break;
        }
        const double MissMid = Miss(Mid);
        if (Close(MissMid)) {
            return true;
        }
        if (MissLo * MissMid < 0) {
            Hi = Mid;
        } else {
            Lo = Mid;
            MissLo = MissMid;
        }
    }
    return false;
}

double UniformDischarge(Workspace& W) {
    SectionDischarge(W);
    return W.TrialDischarge;
}

// The discharge that flows critically in the section: Fr = 1.
double CriticalDischarge(const Workspace& W) {
    const SectionProps& Props = W.Props;
    const double A = Props.MainArea + Props.RightArea + Props.LeftArea;
    const double T = Props.MainTop + Props.RightTop + Props.LeftTop;
    return std::sqrt(Gravity * (A * A * A) / T);
}

// At the lowest depth the critical search goes to, a section that already
// carries the flow subcritically stands: the critical depth lies below it.
bool CarriesCritically(Workspace& W, double Y) {
    const auto Critical = [&W] { return CriticalDischarge(W); };
    if (Y <= LowestCriticalDepth && Untraced(W, Y, Critical) >= Discharge(W)) {
        return true;
    }
    return CarriesFlow(W, Y, Critical);
}

} // namespace

DepthResult SolveNormalDepth(Workspace& W) {
    const double Q = Discharge(W);
    if (IsClosedConduit(W.Project.Shape)) {
        return ConduitNormalDepth(W.Project, Q);
    }
    const NewtonEnd End = Newton([&](double& Y) { return Q - DischargeAt(W, Y); },
                                 -std::numeric_limits<double>::infinity());
    return NewtonOrBisection(
        End, [&W] { return NormalDepthBisection(W); },
        [&W](double Y) { return CarriesFlow(W, Y, [&W] { return UniformDischarge(W); }); });
}

DepthResult NormalDepthBisection(Workspace& W) {
    return Bisection([&W](double& Y) { return DischargeAt(W, Y); }, Discharge(W), 0);
}

double CriticalFunction(Workspace& W, double& Y) {
    ComputeSectionProps(W, Y);
    const SectionProps& Props = W.Props;
    const double Q = Discharge(W);
    const double A = Props.MainArea + Props.RightArea + Props.LeftArea;
    const double T = Props.MainTop + Props.RightTop + Props.LeftTop;
    return 1 - T * (Q * Q) / (A * A * A * Gravity);
}

DepthResult SolveCriticalDepth(Workspace& W) {
    if (IsClosedConduit(W.Project.Shape)) {
        return ConduitCriticalDepth(W.Project, Discharge(W));
    }
    // The critical function is given a copy: the trial depth is not adjusted.
    const NewtonEnd End =
        Newton([&W](double Y) { return CriticalFunction(W, Y); }, LowestCriticalDepth);
    return NewtonOrBisection(
        End, [&W] { return CriticalDepthBisection(W); },
        [&W](double Y) { return CarriesCritically(W, Y); });
}

DepthResult CriticalDepthBisection(Workspace& W) {
    return Bisection([&W](double& Y) { return CriticalFunction(W, Y); }, 0, 0.001);
}

} // namespace fluvix
