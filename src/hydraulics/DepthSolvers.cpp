#include "hydraulics/DepthSolvers.h"

#include "hydraulics/Resistance.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"

#include <cmath>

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

} // namespace

DepthResult SolveNormalDepth(Workspace& W) {
    const double Q = Discharge(W);
    double Y = StartDepth;
    double Yn = Y;
    int Count = 0;
    for (;;) {
        ++Count;
        const double F0 = Q - DischargeAt(W, Y);
        double Y1 = Y + DifferenceStep;
        const double F1 = Q - DischargeAt(W, Y1);
        const double G = (F1 - F0) / DifferenceStep;
        if (G == 0) {
            Yn = Y;
            break;
        }
        Yn = Y - F0 / G;
        if (std::fabs(Yn - Y) < NewtonTolerance || Count > IterationLimit) {
            break;
        }
        Y = Yn;
    }
    if (Count > IterationLimit) {
        return NormalDepthBisection(W);
    }
    return {Yn, true};
}

DepthResult NormalDepthBisection(Workspace& W) {
    const double Q = Discharge(W);
    double Hi = StartDepth;
    double QHi = DischargeAt(W, Hi);
    int Steps = 0;
    if (Q > QHi) {
        do {
            if (++Steps > MaxBracketSteps) {
                return {Hi, false};
            }
            Hi = Hi + BracketStep;
            QHi = DischargeAt(W, Hi);
        } while (!(QHi > Q));
    }
    double Lo = 0;
    double Mid = Hi;
    Steps = 0;
    do {
        if (++Steps > MaxBisectionSteps) {
            return {Mid, false};
        }
        Mid = (Lo + Hi) / 2;
        if (DischargeAt(W, Mid) > Q) {
            Hi = Mid;
        } else {
            Lo = Mid;
        }
    } while (!(Hi - Lo < BisectionTolerance));
    return {Mid, true};
}

double CriticalFunction(Workspace& W, double& Y) {
    ComputeSectionProps(W, Y);
    const SectionProps& S = W.Props;
    const double Q = Discharge(W);
    const double A = S.MainArea + S.RightArea + S.LeftArea;
    const double T = S.MainTop + S.RightTop + S.LeftTop;
    return 1 - T * (Q * Q) / (A * A * A * Gravity);
}

DepthResult SolveCriticalDepth(Workspace& W) {
    double Y = StartDepth;
    double Yc = Y;
    int Count = 0;
    for (;;) {
        ++Count;
        double Y0 = Y;
        const double F0 = CriticalFunction(W, Y0);
        double Y1 = Y + DifferenceStep;
        const double F1 = CriticalFunction(W, Y1);
        const double G = (F1 - F0) / DifferenceStep;
        if (G == 0) {
            Yc = Y;
            break;
        }
        Yc = Y - F0 / G;
        if (Yc < LowestCriticalDepth) {
            Yc = LowestCriticalDepth;
        }
        if (std::fabs(Yc - Y) < NewtonTolerance || Count > IterationLimit) {
            break;
        }
        Y = Yc;
    }
    if (Count > IterationLimit) {
        return CriticalDepthBisection(W);
    }
    return {Yc, true};
}

DepthResult CriticalDepthBisection(Workspace& W) {
    double Lo = 0.001;
    double Hi = StartDepth;
    double FHi = CriticalFunction(W, Hi);
    int Steps = 0;
    if (FHi < 0) {
        do {
            if (++Steps > MaxBracketSteps) {
                return {Hi, false};
            }
            Hi = Hi + BracketStep;
            FHi = CriticalFunction(W, Hi);
        } while (!(FHi > 0));
    }
    double Mid = Hi;
    Steps = 0;
    do {
        if (++Steps > MaxBisectionSteps) {
            return {Mid, false};
        }
        Mid = (Lo + Hi) / 2;
        if (CriticalFunction(W, Mid) > 0) {
            Hi = Mid;
        } else {
            Lo = Mid;
        }
    } while (!(Hi - Lo < BisectionTolerance));
    return {Mid, true};
}

} // namespace fluvix
