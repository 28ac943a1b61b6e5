#include "hydraulics/DepthSolvers.h"

#include "hydraulics/Resistance.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"

#include <cmath>
#include <limits>

namespace fluvix {
namespace {

constexpr double StartDepth = 0.1;
constexpr double DifferenceStep = 0.001;
constexpr double NewtonTolerance = 0.001;
constexpr int IterationLimit = 20;
constexpr double BracketStep = 0.1;
constexpr double BisectionTolerance = 1e-4;
constexpr double LowestCriticalDepth = 0.01;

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
    bool Exhausted; // more than IterationLimit steps were taken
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
            Next = Y;
            break;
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
    return {Next, Count > IterationLimit};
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

} // namespace

DepthResult SolveNormalDepth(Workspace& W) {
    const double Q = Discharge(W);
    const NewtonEnd End = Newton([&](double& Y) { return Q - DischargeAt(W, Y); },
                                 -std::numeric_limits<double>::infinity());
    if (End.Exhausted) {
        return NormalDepthBisection(W);
    }
    return {End.Depth, true};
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
    // The critical function is given a copy: the trial depth is not adjusted.
    const NewtonEnd End =
        Newton([&W](double Y) { return CriticalFunction(W, Y); }, LowestCriticalDepth);
    if (End.Exhausted) {
        return CriticalDepthBisection(W);
    }
    return {End.Depth, true};
}

DepthResult CriticalDepthBisection(Workspace& W) {
    return Bisection([&W](double& Y) { return CriticalFunction(W, Y); }, 0, 0.001);
}

} // namespace fluvix
