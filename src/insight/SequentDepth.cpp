/*
 * Finds the depth above critical at which the momentum function regains its value at normal depth,
 * by stepping up from Yc until it is bracketed and then bisecting.
 */
#include "insight/SequentDepth.h"

namespace fluvix {
namespace {

constexpr double SearchStep = 0.01;
constexpr double DepthBracket = 1e-9;

} // namespace

std::optional<double> SequentDepth(const MomentumOfDepth& Momentum, double Yn, double Yc) {
    double Mn = 0, M = 0;
    // Without a lower momentum at Yc there is no rise back to Mn to look for.
    if (!Momentum(Yn, Mn) || !Momentum(Yc, M) || M >= Mn) {
        return std::nullopt;
    }
    double Lo = Yc, Hi = Yc;
    for (int K = 1;; ++K) {
        if (K > MaxSequentSteps) {
            return std::nullopt;
        }
        Hi = Yc + SearchStep * K;
        if (!Momentum(Hi, M)) {
            return std::nullopt;
        }
        if (M - Mn >= 0) {
            break;
        }
        // Keeps the momentum at Lo below Mn, so the bisection starts from a bracket one step wide.
        Lo = Hi;
    }
    while (Hi - Lo >= DepthBracket) {
        const double Mid = (Lo + Hi) / 2;
        if (!Momentum(Mid, M)) {
            return std::nullopt;
        }
        if (M - Mn < 0) {
            Lo = Mid;
        } else {
            Hi = Mid;
        }
    }
    return (Lo + Hi) / 2;
}

} // namespace fluvix
