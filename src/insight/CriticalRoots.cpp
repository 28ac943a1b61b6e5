/*
 * Scans the section upward by the millimetre and bisects each step in which the critical-flow
 * function F changes sign or lands on 0. One evaluation in the shared workspace W gives the area
 * and top width for every flow at that depth, and a bisection then overwrites that state with its
 * own trial depths. The sign of F below the root tells a minimum from a maximum, and the gap left
 * at the end tells a jump from a crossing.
 */
#include "insight/CriticalRoots.h"

#include "hydraulics/Resistance.h"
#include "insight/SectionQuantities.h"
#include "model/Workspace.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace fluvix {
namespace {

constexpr double RootBracket = 1e-9;
constexpr double DiscontinuityStep = 1e-3;

double CriticalValue(double Area, double Top, double Q) {
    return 1 - Top * (Q * Q) / (Gravity * (Area * Area * Area));
}

// F at depth Y for discharge Q, or nothing where the section cannot be evaluated.
std::optional<double> CriticalAt(Workspace& W, double Y, double Q) {
    if (!EvaluateSection(W, Y)) {
        return std::nullopt;
    }
    return CriticalValue(WetArea(W), WetTop(W), Q);
}

// Halves [Lo, Hi], keeping the half whose ends keep opposite signs. A root
// where F steps through 0 rather than crossing it (an overbank floor
// flooding) leaves the bracket's ends far apart in F.
std::optional<CriticalRoot> Bisect(Workspace& W, double Lo, double Hi, double FLo, double FHi,
                                   double Q) {
    // The scan also passes brackets whose upper end is exactly 0; remembering this keeps a steep
    // but true root from being classed as a discontinuity.
    bool HitZero = FHi == 0;
    while (Hi - Lo >= RootBracket) {
        const double Mid = (Lo + Hi) / 2;
        const auto FMid = CriticalAt(W, Mid, Q);
        if (!FMid) {
            return std::nullopt;
        }
        HitZero = HitZero || *FMid == 0;
        // An exact 0 at Mid makes the product 0 and so moves Hi, which keeps that root inside the
        // bracket. A 1 mm bracket takes 20 halvings to get below 1e-9.
        if (FLo * *FMid > 0) {
            Lo = Mid;
            FLo = *FMid;
        } else {
            Hi = Mid;
            FHi = *FMid;
        }
    }
    RootKind Kind = FLo < 0 ? RootKind::Minimum : RootKind::Maximum;
    if (!HitZero && std::fabs(FHi - FLo) > DiscontinuityStep) {
        Kind = RootKind::Discontinuity;
    }
    return CriticalRoot{(Lo + Hi) / 2, Kind};
}

} // namespace

long RootScanIndex(double MaxDepth, double Yc, double Yn) {
    const double Top = 1000 * std::max({MaxDepth, 1.5 * Yc, 1.5 * Yn});
    // Written as a negated comparison so that a NaN also takes the cap instead of reaching the
    // cast. With MaxDepth 2, Yc 1.5 and Yn 1 the largest term is 2.25, giving index 2250.
    if (!(Top < static_cast<double>(MaxRootScanIndex))) {
        return MaxRootScanIndex;
    }
    return static_cast<long>(std::ceil(Top));
}

std::vector<std::vector<CriticalRoot>> FindCriticalRoots(Workspace& W,
                                                         const std::vector<RootScan>& Flows) {
    std::vector<std::vector<CriticalRoot>> Roots(Flows.size());
    long Last = 0;
    for (const RootScan& Flow : Flows) {
        Last = std::max(Last, Flow.K);
    }
    std::vector<double> Previous(Flows.size());
    for (long K = 1; K <= Last; ++K) {
        const double Y = K / 1000.0;
        if (!EvaluateSection(W, Y)) {
            break;
        }
        // Copied out before the loop because Bisect leaves W at another depth, while the remaining
        // flows still need the values at Y.
        const double Area = WetArea(W), Top = WetTop(W);
        bool Lost = false;
        for (std::size_t I = 0; I < Flows.size() && !Lost; ++I) {
            if (K > Flows[I].K) {
                continue;
            }
            const double F = CriticalValue(Area, Top, Flows[I].Q);
            const double FBelow = Previous[I];
            Previous[I] = F;
            // The first depth has nothing below it to compare with. A root exactly at a scan depth
            // is taken once: at the next step FBelow is 0, so the product is 0 and the test fails.
            if (K == 1 || !(FBelow * F < 0 || F == 0)) {
                continue;
            }
            const auto Root = Bisect(W, (K - 1) / 1000.0, Y, FBelow, F, Flows[I].Q);
            if (!Root) {
                Lost = true;
                break;
            }
            Roots[I].push_back(*Root);
        }
        if (Lost) {
            break;
        }
    }
    return Roots;
}

const char* RootKindName(RootKind Kind) {
    switch (Kind) {
    case RootKind::Minimum:
        return "minimum";
    case RootKind::Maximum:
        return "maximum";
    case RootKind::Discontinuity:
        break;
    }
    return "discontinuity";
}

} // namespace fluvix
