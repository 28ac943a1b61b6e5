/*
 * Checks the area, wetted perimeter, top width and first moment of circular, box, triangular and
 * parabolic channels. SingleChannel supplies a project, ComputeSectionProps fills the workspace's
 * Props from it, and the results are read from the Main fields, with the overbank fields expected
 * to be 0. Expected values are closed forms where these are short, and otherwise numerical
 * integrals that share no code with the geometry under test.
 */
#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"
#include "support/SingleChannelProjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using fluvix::ChannelShape;
using fluvix::ProjectData;
using fluvix::SectionProps;
using fluvix::test::SingleChannel;
constexpr double Pi = std::numbers::pi;

// Simpson's rule with N (even) intervals.
double Integrate(const std::function<double(double)>& F, double A, double B, int N = 200000) {
    // The ends weigh 1, odd points 4 and even points 2, which is why N must be even. For f = 2
    // (0.9 - h) over 0 to 0.9 with N = 2: (1.8 + 4 * 0.9 + 0) * 0.45 / 3 = 0.81.
    const double H = (B - A) / N;
    double Sum = F(A) + F(B);
    for (int I = 1; I < N; ++I) {
        Sum += F(A + I * H) * (I % 2 == 1 ? 4 : 2);
    }
    return Sum * H / 3;
}

// Depth is a copy, so a depth raised by ComputeSectionProps is not seen by the caller. A test of
// that raise has to call the function itself.
SectionProps PropsAt(const ProjectData& Project, double Depth) {
    fluvix::Workspace W;
    W.Project = Project;
    EXPECT_TRUE(fluvix::ComputeSectionProps(W, Depth));
    return W.Props;
}

// A Perim of 0 means that the perimeter is not compared, not that it is expected to be 0.
struct Expected {
    std::string Name;
    ProjectData Project;
    double Depth, Area, Perim, Top;
};

TEST(SingleChannelSections, ClosedFormsAtTellingDepths) {
    ProjectData Pipe = SingleChannel(ChannelShape::Circular);
    // With a radius of 1 and a subtended angle t, the area is (t - sin t) / 2, the perimeter t and
    // the top width 2 sin(t / 2).
    Pipe.Diameter = 2;
    ProjectData Box = SingleChannel(ChannelShape::Box);         // 2 wide, 1.5 high
    ProjectData Vee = SingleChannel(ChannelShape::Triangular);  // 2:1 and 3:1
    ProjectData Swale = SingleChannel(ChannelShape::Parabolic); // 6 m wide at 1 m
    const double Tiny = 1e-7;
    const double Near = 2 * (1 - 1e-6); // a micrometre below the pipe's crown
    // The angle is 2 acos(1 - 2 y / D), with D = 2. It falls about 0.004 short of 2 pi here, so
    // the surface is still about 0.004 wide, while at the crown itself the top width is 0.
    const double NearTheta = 2 * std::acos(1 - 2 * Near / 2);
    const std::vector<Expected> Cases = {
        // The chord at a quarter of the diameter subtends 120 degrees.
        {"pipe at D/4", Pipe, 0.5, (2 * Pi / 3 - std::sqrt(3) / 2) / 2, 2 * Pi / 3, std::sqrt(3)},
        {"pipe half full", Pipe, 1, Pi / 2, Pi, 2},
        {"pipe near its crown", Pipe, Near, (NearTheta - std::sin(NearTheta)) / 2, NearTheta,
         2 * std::sin(NearTheta / 2)},
        {"pipe full at its crown", Pipe, 2, Pi, 2 * Pi, 0},
        {"box part full", Box, 0.75, 1.5, 3.5, 2},
        {"box at its roof", Box, 1.5, 3, 7, 0},
        {"box at the least depth", Box, Tiny, 2 * Tiny, 2 + 2 * Tiny, 2},
        {"vee one metre deep", Vee, 1, 2.5, std::sqrt(5) + std::sqrt(10), 5},
        {"vee at the least depth", Vee, Tiny, 2.5 * Tiny * Tiny,
         (std::sqrt(5) + std::sqrt(10)) * Tiny, 5 * Tiny},
        {"swale at its reference depth", Swale, 1, 4, 0, 6},
        {"swale a quarter as deep", Swale, 0.25, 0.5, 0, 3},
    };
    for (const Expected& C : Cases) {
        const SectionProps Got = PropsAt(C.Project, C.Depth);
        const double Tol = 1e-12 * std::max(1.0, C.Area);
        EXPECT_NEAR(Got.MainArea, C.Area, Tol) << C.Name;
        // Skips the parabolic cases, whose perimeter is compared with a numerical arc length in a
        // test of its own.
        if (C.Perim > 0) {
            EXPECT_NEAR(Got.MainPerim, C.Perim, 1e-12 * C.Perim) << C.Name;
        }
        EXPECT_NEAR(Got.MainTop, C.Top, 1e-9 * std::max(1.0, C.Top)) << C.Name;
        EXPECT_EQ(Got.LeftArea + Got.LeftPerim + Got.LeftTop + Got.LeftMoment, 0) << C.Name;
        EXPECT_EQ(Got.RightArea + Got.RightPerim + Got.RightTop + Got.RightMoment, 0) << C.Name;
    }
}

TEST(SingleChannelSections, PipeAtTheLeastDepthIsATinySegment) {
    // A depth of 0 is computed as 1e-7: a segment of area (4/3) sqrt(D) y^1.5
    // to first order, a top width 2 sqrt(D y).
    ProjectData Pipe = SingleChannel(ChannelShape::Circular);
    fluvix::Workspace W;
    W.Project = Pipe;
    double Depth = 0;
    fluvix::ComputeSectionProps(W, Depth);
    EXPECT_EQ(Depth, 1e-7);
    const double D = Pipe.Diameter;
    // At this depth t and sin t nearly cancel, so the leading term of the series serves as the
    // expected area. For D = 1 it is about 4.2e-11, and the tolerance of 1e-16 is some 2e-6 of
    // that.
    EXPECT_NEAR(W.Props.MainArea, 4.0 / 3 * std::sqrt(D) * std::pow(1e-7, 1.5), 1e-6 * 1e-10);
    EXPECT_NEAR(W.Props.MainTop, 2 * std::sqrt(D * 1e-7), 1e-6 * 1e-3);
    // In so flat a segment arc and chord differ only by a term in y^1.5, well below the tolerance.
    EXPECT_NEAR(W.Props.MainPerim, W.Props.MainTop, 1e-6 * 1e-3);
}

TEST(SingleChannelSections, ParabolaPerimeterIsItsArcLength) {
    // The arc of y = a x^2 on each side, a = 4 yr / Tr^2, measured numerically.
    const ProjectData Swale = SingleChannel(ChannelShape::Parabolic);
    // Makes the curve pass through half the top width at the reference depth: 6 m wide at 1 m
    // gives 4 / 36 = 1/9, and so a half width of 3 at y = 1.
    const double A = 4 * Swale.ParabolaDepth / (Swale.ParabolaTopWidth * Swale.ParabolaTopWidth);
    // The last depth lies above the 1 m reference depth, where the same parabola is expected to
    // carry on.
    for (double Y : {1e-4, 0.3, 1.0, 2.5}) {
        const double Half = std::sqrt(Y / A);
        const double Arc =
            Integrate([&](double X) { return std::sqrt(1 + 4 * A * A * X * X); }, 0, Half, 2000);
        EXPECT_NEAR(PropsAt(Swale, Y).MainPerim, 2 * Arc, 1e-11 * 2 * Arc) << Y;
    }
}

TEST(SingleChannelSections, FirstMomentAboutTheSurfaceIsTheIntegralOfWidthTimesDepth) {
    struct Case {
        ProjectData Project;
        std::function<double(double)> Width; // at a height above the invert
        double Depth;
    };
    const ProjectData Pipe = SingleChannel(ChannelShape::Circular);
    const ProjectData Box = SingleChannel(ChannelShape::Box);
    const ProjectData Vee = SingleChannel(ChannelShape::Triangular);
    const ProjectData Swale = SingleChannel(ChannelShape::Parabolic);
    const double D = Pipe.Diameter;
    // The chord at height H. The clamp keeps rounding near the crown from putting a negative
    // number under the root, as one NaN would spoil the whole sum.
    const auto Circle = [D](double H) { return 2 * std::sqrt(std::max(0.0, H * (D - H))); };
    // Only Circle takes its size from the project. The other widths repeat the dimensions
    // SingleChannel gives, so they must change along with them.
    const std::vector<Case> Cases = {
        {Pipe, Circle, 0.2},
        {Pipe, Circle, 0.6},
        {Pipe, Circle, 1.1},
        {Box, [](double) { return 2.0; }, 0.9},
        {Vee, [](double H) { return 5 * H; }, 0.7},
        {Swale, [](double H) { return 6 * std::sqrt(H); }, 0.8},
    };
    for (const Case& C : Cases) {
        // Each strip of width w at height H lies Depth - H below the surface. For the box this is
        // 2 * 0.9^2 / 2 = 0.81.
        const double Want =
            Integrate([&](double H) { return C.Width(H) * (C.Depth - H); }, 0, C.Depth);
        const double Got = PropsAt(C.Project, C.Depth).MainMoment;
        EXPECT_NEAR(Got, Want, 1e-6 * Want)
            << fluvix::ShapeTitle(C.Project.Shape) << " at " << C.Depth;
    }
}

} // namespace
