/*
 * Finds where a function takes a target value by scanning a grid and halving each interval in
 * which the difference changes sign. A crossing shows only as a sign change between neighbouring
 * points, so the grid's density decides which roots are told apart.
 */
#include "solve/Crossings.h"

#include <cmath>
#include <limits>

namespace fluvix {
namespace {

constexpr int MaxHalvings = 400;

// The root of F - Target between A and B, where it changes sign, or NaN.
double Refine(const std::function<double(double)>& F, double A, double GA, double B, double Target,
              double Tolerance) {
    // The geometric half multiplies two square roots so that A * B cannot overflow. Between 1 and
    // 100 it falls at 10.
    for (int Step = 0; Step < MaxHalvings; ++Step) {
        // Geometric halves while the interval spans decades, then plain ones.
        const double Mid = B > 2 * A ? std::sqrt(A) * std::sqrt(B) : A + (B - A) / 2;
        // No double is left between the ends, so halving again would not narrow the interval.
        if (!(Mid > A && Mid < B)) {
            break;
        }
        const double G = F(Mid) - Target;
        if (std::fabs(G) <= Tolerance) {
            return Mid;
        }
        // The end with Mid's sign is the one replaced, which keeps the sign change between A and
        // B.
        if ((G < 0) == (GA < 0)) {
            A = Mid;
            GA = G;
        } else {
            B = Mid;
        }
    }
    // The nearer end still has to meet the tolerance: a jump from -5 to 3 gives NaN, not a root.
    const double GB = F(B) - Target;
    const double Best = std::fabs(GA) <= std::fabs(GB) ? A : B;
    return std::fabs(F(Best) - Target) <= Tolerance ? Best
                                                    : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

std::vector<double> LogGrid(double From, double To, int PerDecade) {
    std::vector<double> Grid;
    const double Decades = std::log10(To / From);
    // From 1 to 50 at 2 per decade is 3.4 steps, rounded up to 4: 1, 3.16, 10 and 31.6, then 50
    // itself.
    const int Steps = static_cast<int>(std::ceil(Decades * PerDecade));
    for (int I = 0; I < Steps; ++I) {
        Grid.push_back(From * std::pow(10.0, static_cast<double>(I) / PerDecade));
    }
    Grid.push_back(To);
    return Grid;
}

Crossings FindCrossings(const std::function<double(double)>& F, const std::vector<double>& Grid,
                        double Target, double RelativeTolerance) {
    const double Tolerance = RelativeTolerance * std::fabs(Target);
    Crossings Found;
    // If F is finite nowhere on the grid, these infinities are what the caller gets.
    Found.Lowest = std::numeric_limits<double>::infinity();
    Found.Highest = -std::numeric_limits<double>::infinity();
    double PrevU = 0, PrevG = std::numeric_limits<double>::quiet_NaN();
    for (const double U : Grid) {
        const double Value = F(U);
        const double G = Value - Target;
        if (std::isfinite(Value)) {
            Found.Lowest = std::fmin(Found.Lowest, Value);
            Found.Highest = std::fmax(Found.Highest, Value);
        }
        // A grid point on target is itself the root. The test of PrevG below keeps the next
        // interval from reporting it again.
        if (std::isfinite(G) && std::fabs(G) <= Tolerance) {
            Found.Roots.push_back(U);
        } else if (std::isfinite(G) && std::isfinite(PrevG) && std::fabs(PrevG) > Tolerance &&
                   (G < 0) != (PrevG < 0)) {
            const double Root = Refine(F, PrevU, PrevG, U, Target, Tolerance);
            if (!std::isnan(Root)) {
                Found.Roots.push_back(Root);
            }
        }
        PrevU = U;
        PrevG = G;
    }
    return Found;
}

} // namespace fluvix
