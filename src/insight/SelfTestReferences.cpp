/*
 * Computes the self-test's expected values from project fields alone. Critical depth of a
 * rectangle, sequent depth, curve length and the roughness-height discharge are direct formulas.
 * The other depths are roots found by bisection between 1e-6 and the project's MaxDepth, so the
 * answer has to lie inside that range. Gravity and the foot are defined here so that nothing is
 * taken from the engine.
 */
#include "insight/SelfTestReferences.h"

#include "model/ProjectData.h"

#include <cmath>
#include <functional>

namespace fluvix {
namespace {

// In m/s².
constexpr double G = 9.806;
// In metres.
constexpr double Foot = 0.3048;

// The root of F between Lo and Hi, where F changes sign, to the last bit.
double Bisect(const std::function<double(double)>& F, double Lo, double Hi) {
    // The sign at Hi tells whether F rises or falls through zero, so both kinds work. The sign at
    // Lo is not tested: the caller must pass an interval that holds the root.
    const bool RisesThroughZero = F(Hi) > 0;
    // 200 halvings are far more than a double's 53 significant bits can resolve, so no tolerance
    // is needed; the late rounds no longer move the ends.
    for (int I = 0; I < 200; ++I) {
        const double Mid = (Lo + Hi) / 2;
        ((F(Mid) > 0) == RisesThroughZero ? Hi : Lo) = Mid;
    }
    return (Lo + Hi) / 2;
}

// Manning's discharge of a wetted area A with perimeter P in SI.
double ManningSI(double N, double A, double P, double S) {
    return A / N * std::pow(A / P, 2.0 / 3.0) * std::sqrt(S);
}

double Flow(const ProjectData& Project) {
    return Project.Discharge[1];
}

double Depth(const ProjectData& Project, double Elevation) {
    return Elevation - Project.MainElev;
}

} // namespace

double RectangleCriticalDepth(const ProjectData& Project) {
    // Discharge per unit width. For 10 m³/s over 10 m it is 1, and the depth is the cube root of 1
    // / 9.806, about 0.467 m.
    const double Q = Flow(Project) / Project.MainWidth;
    return std::cbrt(Q * Q / G);
}

double TrapezoidNormalDepthUS(const ProjectData& Project) {
    // One side slope stands for both sides, so the project's trapezoid has to be symmetric.
    const double B = Project.MainWidth, Z = Project.LeftSideSlope, N = Project.MainRough;
    const double S = Project.ChannelSlope, Q = Flow(Project);
    // Cube root of 1 / 0.3048, about 1.4859, which converts Manning's formula to feet.
    const double K = std::cbrt(1 / Foot);
    return Bisect(
        [&](double Y) {
            const double A = (B + Z * Y) * Y, P = B + 2 * Y * std::sqrt(1 + Z * Z);
            return K / N * A * std::pow(A / P, 2.0 / 3.0) * std::sqrt(S) - Q;
        },
        1e-6, Project.MaxDepth);
}

double TrapezoidCriticalDepthUS(const ProjectData& Project) {
    const double B = Project.MainWidth, Z = Project.LeftSideSlope, Q = Flow(Project);
    // 9.806 / 0.3048, about 32.17 ft/s².
    const double GFeet = G / Foot;
    return Bisect(
        [&](double Y) {
            const double A = (B + Z * Y) * Y, T = B + 2 * Z * Y;
            // Strongly negative at small depths and rising through zero at the critical depth,
            // which gives the bisection its sign change.
            return 1 - Q * Q * T / (GFeet * A * A * A);
        },
        1e-6, Project.MaxDepth);
}

double BelangerSequentDepth(const ProjectData& Project, double Y1) {
    const double Q = Flow(Project) / Project.MainWidth;
    const double Froude2 = Q * Q / (G * Y1 * Y1 * Y1);
    // At a squared Froude number of 1 the root is 3 and the result is Y1 itself; faster flow gives
    // a larger depth.
    return Y1 / 2 * (std::sqrt(1 + 8 * Froude2) - 1);
}

double BresseM1Length(const ProjectData& Project) {
    // With the Darcy law MainRough holds the friction factor f.
    const double Q = Flow(Project) / Project.MainWidth, F = Project.MainRough;
    const double S = Project.ChannelSlope;
    const double Yn = std::cbrt(F * Q * Q / (8 * G * S)), Yc = std::cbrt(Q * Q / G);
    // Reduces to 8 S / f: S = 0.001 and f = 0.02 give 0.4.
    const double Beta = std::pow(Yc / Yn, 3);
    // Grows without bound as Eta nears 1, which is why the curve is ended at 1.01 Yn and not at
    // the normal depth.
    const auto Phi = [](double Eta) {
        return std::log((Eta * Eta + Eta + 1) / ((Eta - 1) * (Eta - 1))) / 6 -
               std::atan(std::sqrt(3.0) / (2 * Eta + 1)) / std::sqrt(3.0);
    };
    const auto X = [&](double Y) { return Yn / S * (Y / Yn - (1 - Beta) * Phi(Y / Yn)); };
    // Distance rises with depth along the curve, so a tailwater above 1.01 Yn gives a positive
    // length.
    return X(Depth(Project, Project.TailwaterElev[1])) - X(1.01 * Yn);
}

double CompoundNormalDepth(const ProjectData& Project) {
    const double S = Project.ChannelSlope;
    const auto Overbank = [S](double Width, double H, double N) {
        // H is the depth over the overbank's own floor. Below that floor it is negative, and
        // returning 0 keeps it out of the fractional power.
        return Width > 0 && H > 0 ? ManningSI(N, Width * H, Width + 2 * H, S) : 0.0;
    };
    return Bisect(
        [&](double Y) {
            const double B = Project.MainWidth;
            return ManningSI(Project.MainRough, B * Y, B + 2 * Y, S) +
                   Overbank(Project.LeftWidth, Y - Depth(Project, Project.LeftElev),
                            Project.LeftRough) +
                   Overbank(Project.RightWidth, Y - Depth(Project, Project.RightElev),
                            Project.RightRough) -
                   Flow(Project);
        },
        1e-6, Project.MaxDepth);
}

double HeightLawDischarge(const ProjectData& Project) {
    const double Y = Project.MaxDepth, B = Project.MainWidth;
    // MaxDepth is taken as the flow depth itself, not as an elevation.
    const double A = B * Y, R = A / (B + 2 * Y);
    return A * 2.5 * std::log(12 * R / Project.MainRough) * std::sqrt(G * R * Project.ChannelSlope);
}

} // namespace fluvix
