/*
 * Checks capacity, normal depth and critical depth of single channels against section formulas,
 * Manning discharge and Froude number written out here a second time. The tests take a project for
 * one shape and obtain a reference from those formulas, by scanning depths, by bisection or by
 * putting a returned depth back into the discharge formula. The bisection works only on a rising
 * function, so the brackets and signs passed to it are chosen to make it rise. Conduits are held
 * to near rounding error, open shapes to a millimetre.
 */
#include "hydraulics/ConduitDepths.h"
#include "hydraulics/DepthSolvers.h"
#include "model/Workspace.h"
#include "support/SingleChannelProjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using fluvix::ChannelShape;
using fluvix::ProjectData;
using fluvix::test::SingleChannel;

constexpr double G = 9.806;
// The exact single-precision value matters: it differs from 2/3 by about 2e-8, which would shift
// discharges by far more than the 1e-12 tolerances below.
constexpr double ManningPower = 0.666666686534881591796875; // 2/3 in single precision

struct Geometry {
    double A, P, T;
};

// The closed forms written out again, independently of the program.
Geometry Shape(const ProjectData& P, double Y) {
    switch (P.Shape) {
    case ChannelShape::Circular: {
        const double D = P.Diameter, Th = 2 * std::acos(1 - 2 * Y / D);
        // Th is the angle the water surface subtends at the centre. Half full, Y = D / 2 gives Th
        // = pi, so A = pi D^2 / 8, P = pi D / 2 and T = D. Y must stay within 0 to D, or acos has
        // no value.
        return {D * D * (Th - std::sin(Th)) / 8, D * Th / 2, D * std::sin(Th / 2)};
    }
    case ChannelShape::Box:
        return {P.BoxWidth * Y, P.BoxWidth + 2 * Y, P.BoxWidth};
    case ChannelShape::Triangular: {
        const double ZL = P.TriangleLeftSlope, ZR = P.TriangleRightSlope;
        return {(ZL + ZR) * Y * Y / 2, (std::hypot(1, ZL) + std::hypot(1, ZR)) * Y, (ZL + ZR) * Y};
    }
    default: {
        // Width grows with the square root of depth. Y must be above zero, since U would otherwise
        // be 0 / 0.
        const double T = P.ParabolaTopWidth * std::sqrt(Y / P.ParabolaDepth);
        const double U = 4 * Y / T;
        return {2 * T * Y / 3, T / 2 * std::hypot(1, U) + T * T / (8 * Y) * std::asinh(U), T};
    }
    }
}

double Manning(const ProjectData& P, double Y) {
    const Geometry S = Shape(P, Y);
    return S.A / P.MainRough * std::pow(S.A / S.P, ManningPower) * std::sqrt(P.ChannelSlope);
}

double Froude2(const ProjectData& P, double Q, double Y) {
    const Geometry S = Shape(P, Y);
    // Equals 1 at critical depth and falls as the water deepens, so callers pass 1 minus this to
    // get a rising function.
    return S.T * Q * Q / (G * S.A * S.A * S.A);
}

// Plain bisection for a rising F between Lo and Hi.
double Root(const std::function<double(double)>& F, double Lo, double Hi) {
    // Far more halvings than a double can resolve, so the bounds end up at neighbouring values.
    // Without a sign change the result just runs to one end of the bracket, with no signal.
    for (int I = 0; I < 200; ++I) {
        const double Mid = (Lo + Hi) / 2;
        (F(Mid) > 0 ? Hi : Lo) = Mid;
    }
    return (Lo + Hi) / 2;
}

fluvix::Workspace Flowing(const ProjectData& P, double Q) {
    fluvix::Workspace W;
    W.Project = P;
    W.Project.Discharge[1] = Q;
    W.FlowIndex = 1;
    return W;
}

TEST(ConduitDepths, CircleCarriesMostAtAbout94PerCentOfItsDiameter) {
    for (double D : {0.3, 1.2, 3.0}) {
        ProjectData Pipe = SingleChannel(ChannelShape::Circular);
        Pipe.Diameter = D;
        const fluvix::PartFullCapacity Capacity = fluvix::ConduitCapacity(Pipe);
        EXPECT_NEAR(Capacity.Depth / D, 0.938, 1e-3) << D;
        // No depth of a fine scan carries more.
        double Most = 0;
        // Depth 0 is left out because the hydraulic radius would be 0 / 0 there.
        for (int K = 1; K < 100000; ++K) {
            Most = std::max(Most, Manning(Pipe, D * K / 100000));
        }
        EXPECT_GE(Capacity.Discharge, Most * (1 - 1e-14)) << D;
        // Discharge is flat near its peak, so a scan point within 5e-6 D of it loses only a
        // second-order amount, well under 1e-9.
        EXPECT_NEAR(Capacity.Discharge, Most, 1e-9 * Most) << D;
    }
}

TEST(ConduitDepths, BoxCarriesMostAtItsRoof) {
    const ProjectData Box = SingleChannel(ChannelShape::Box);
    const fluvix::PartFullCapacity Capacity = fluvix::ConduitCapacity(Box);
    // The roof is not counted in the wetted perimeter, so discharge rises all the way up and the
    // maximum sits at the end of the range.
    EXPECT_EQ(Capacity.Depth, Box.BoxHeight);
    EXPECT_NEAR(Capacity.Discharge, Manning(Box, Box.BoxHeight), 1e-13 * Capacity.Discharge);
}

TEST(ConduitDepths, NormalAndCriticalDepthsMatchAnIndependentBisection) {
    struct Case {
        ChannelShape Shape;
        double Q;
    };
    // 1.8 cms lies between the full pipe's 1.74 and its capacity of 1.876;
    // the box carries 7.34 at its roof.
    // Open shapes keep Newton's millimetre; the conduits' bisections run to the last bit.
    const Case Cases[] = {{ChannelShape::Circular, 0.05},  {ChannelShape::Circular, 1.2},
                          {ChannelShape::Circular, 1.8},   {ChannelShape::Box, 0.3},
                          {ChannelShape::Box, 4},          {ChannelShape::Box, 7},
                          {ChannelShape::Triangular, 0.5}, {ChannelShape::Parabolic, 2}};
    for (const Case& C : Cases) {
        const ProjectData P = SingleChannel(C.Shape);
        const bool Conduit = fluvix::IsClosedConduit(C.Shape);
        const double Top = Conduit ? fluvix::CrownDepth(P) * (1 - 1e-9) : 20;
        // Above the capacity depth a circle's discharge falls again. Stopping there keeps the
        // function rising and selects the lower root, which matters for 1.8 cms, where a second
        // depth exists.
        const double Hi = Conduit ? fluvix::ConduitCapacity(P).Depth : 20;
        const double Yn = Root([&](double Y) { return Manning(P, Y) - C.Q; }, 1e-7, Hi);
        const double Yc = Root([&](double Y) { return 1 - Froude2(P, C.Q, Y); }, 1e-7, Top);
        const double Tol = Conduit ? 1e-12 : 1e-3;
        fluvix::Workspace W = Flowing(P, C.Q);
        const std::string Name =
            std::string(fluvix::ShapeTitle(C.Shape)) + " Q " + std::to_string(C.Q);
        const fluvix::DepthResult Normal = fluvix::SolveNormalDepth(W);
        const fluvix::DepthResult Critical = fluvix::SolveCriticalDepth(W);
        ASSERT_TRUE(Normal.Found && Critical.Found) << Name;
        // The tolerance is absolute for depths up to 1 and relative beyond.
        EXPECT_NEAR(Normal.Depth, Yn, Tol * std::max(1.0, Yn)) << Name;
        EXPECT_NEAR(Critical.Depth, Yc, Tol * std::max(1.0, Yc)) << Name;
    }
}

TEST(ConduitDepths, CircleHasASecondDepthAboveItsCapacityDepth) {
    const ProjectData Pipe = SingleChannel(ChannelShape::Circular);
    const fluvix::PartFullCapacity Capacity = fluvix::ConduitCapacity(Pipe);
    const double Full = Manning(Pipe, Pipe.Diameter);
    // Between the full pipe's discharge and the capacity there are two depths.
    const double Q = (Full + Capacity.Discharge) / 2;
    const std::optional<double> Upper = fluvix::ConduitUpperNormalDepth(Pipe, Q);
    ASSERT_TRUE(Upper.has_value());
    EXPECT_GT(*Upper, Capacity.Depth);
    EXPECT_LT(*Upper, Pipe.Diameter);
    EXPECT_NEAR(Manning(Pipe, *Upper), Q, 1e-12 * Q);
    const fluvix::DepthResult Lower = fluvix::ConduitNormalDepth(Pipe, Q);
    EXPECT_LT(Lower.Depth, Capacity.Depth);
    EXPECT_NEAR(Manning(Pipe, Lower.Depth), Q, 1e-12 * Q);
    // Below the full pipe's discharge, and for any box, the normal depth is the only one.
    EXPECT_FALSE(fluvix::ConduitUpperNormalDepth(Pipe, 0.9 * Full));
    EXPECT_FALSE(fluvix::ConduitUpperNormalDepth(SingleChannel(ChannelShape::Box), 4));
}

TEST(ConduitDepths, SearchesThatCannotStayInsideTheConduitFindNothing) {
    const ProjectData Pipe = SingleChannel(ChannelShape::Circular);
    EXPECT_FALSE(
        fluvix::ConduitNormalDepth(Pipe, 1.01 * fluvix::ConduitCapacity(Pipe).Discharge).Found);
    // A box whose flow is still supercritical under its roof has no critical depth in it:
    // Q^2 B / (g (B H)^3) > 1 at H = 1.5, B = 2 needs Q > 11.5 cms.
    const ProjectData Box = SingleChannel(ChannelShape::Box);
    // With g (B H)^3 = 9.806 * 27 = 264.8, Q = 12 gives 288 / 264.8 = 1.09 at the roof, still
    // supercritical, while Q = 11 gives 242 / 264.8 = 0.91, so critical depth lies below the roof.
    EXPECT_FALSE(fluvix::ConduitCriticalDepth(Box, 12).Found);
    EXPECT_TRUE(fluvix::ConduitCriticalDepth(Box, 11).Found);
}

} // namespace
