#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"
#include "support/SectionPropsChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using fluvix::ChannelShape;
using fluvix::SectionProps;
using fluvix::Workspace;

// Closed forms evaluated in double; only rounding separates them from the code.
constexpr double RelTol = 1e-12;

void ExpectProps(const SectionProps& Got, const SectionProps& Want, const std::string& Label) {
    fluvix::test::ExpectPropsNear(Got, Want, RelTol, Label);
}

// Main channel 4 m wide with its bed at 10 m; a left overbank 3 m wide one
// metre above the bed and a right overbank 5 m wide two metres above it.
// Every bank test below is exact in binary (10 + 1 - 11 == 0).
Workspace CompoundSection(ChannelShape Shape, double LeftSlope = 0, double RightSlope = 0) {
    Workspace W;
    W.Project.Shape = Shape;
    W.Project.MainWidth = 4;
    W.Project.MainElev = 10;
    W.Project.LeftWidth = 3;
    W.Project.LeftElev = 11;
    W.Project.RightWidth = 5;
    W.Project.RightElev = 12;
    W.Project.LeftSideSlope = LeftSlope;
    W.Project.RightSideSlope = RightSlope;
    return W;
}

struct GeometryCase {
    std::string Name;
    double Depth;
    SectionProps Want;
};

void RunCases(Workspace& W, const std::vector<GeometryCase>& Cases) {
    for (const GeometryCase& C : Cases) {
        double Depth = C.Depth;
        EXPECT_TRUE(fluvix::ComputeSectionProps(W, Depth)) << C.Name;
        EXPECT_EQ(Depth, C.Depth) << C.Name << ": a positive depth is not changed";
        ExpectProps(W.Props, C.Want, C.Name);
    }
}

TEST(RectangularSection, AreaPerimeterAndTopWidthAtEachStage) {
    Workspace W = CompoundSection(ChannelShape::Rectangular);
    // Main: A = 4 d, P = 4 + 2 d (both walls over the full depth), T = 4.
    // Overbank with h = 10 + d - elevation > 0: A = w h, P = w + 2 h, T = w.
    const std::vector<GeometryCase> Cases = {
        {"below both banks", 0.5, {.MainArea = 2, .MainPerim = 5, .MainTop = 4}},
        {"exactly at the left bank: the overbank is still dry",
         1.0,
         {.MainArea = 4, .MainPerim = 6, .MainTop = 4}},
        {"left overbank wet",
         1.5,
         {.MainArea = 6,
          .MainPerim = 7,
          .MainTop = 4,
          .LeftArea = 1.5,
          .LeftPerim = 4,
          .LeftTop = 3}},
        {"exactly at the right bank: the overbank is still dry",
         2.0,
         {.MainArea = 8,
          .MainPerim = 8,
          .MainTop = 4,
          .LeftArea = 3,
          .LeftPerim = 5,
          .LeftTop = 3}},
        {"both overbanks wet; main walls count to the water surface",
         3.0,
         {.MainArea = 12,
          .MainPerim = 10,
          .MainTop = 4,
          .LeftArea = 6,
          .LeftPerim = 7,
          .LeftTop = 3,
          .RightArea = 5,
          .RightPerim = 7,
          .RightTop = 5}},
    };
    RunCases(W, Cases);
}

TEST(RectangularSection, OverbankWithoutWidthNeverCarriesWater) {
    Workspace W = CompoundSection(ChannelShape::Rectangular);
    W.Project.LeftWidth = 0;
    W.Project.RightWidth = -2;
    RunCases(
        W,
        {{"far above both overbank floors", 3.0, {.MainArea = 12, .MainPerim = 10, .MainTop = 4}}});
}

TEST(TrapezoidalSection, AreaPerimeterAndTopWidthAtEachStage) {
    // Left side slope zL = 2 up to the bank 1 m high, right side zR = 1 up to
    // the bank 2 m high. Below a bank the side is a triangle: a = z d^2 / 2,
    // t = z d, p = d sqrt(1 + z^2). Above it the slope stops at the bank and a
    // vertical interface runs to the water: a = h z b + z b^2 / 2, t = z b,
    // p = b sqrt(1 + z^2) + h. Main: A = aL + aR + 4 d, T = 4 + tL + tR,
    // P = 4 + pL + pR.
    Workspace W = CompoundSection(ChannelShape::Trapezoidal, 2, 1);
    const double S5 = std::sqrt(5.0); // sqrt(1 + zL^2)
    const double S2 = std::sqrt(2.0); // sqrt(1 + zR^2)
    const std::vector<GeometryCase> Cases = {
        {"below both banks",
         0.5,
         // aL = 0.25, aR = 0.125, tL = 1, tR = 0.5
         {.MainArea = 2.375, .MainPerim = 4 + 0.5 * S5 + 0.5 * S2, .MainTop = 5.5}},
        {"exactly at the left bank: overbank wet with zero area",
         1.0,
         // hL = 0: aL = 1, tL = 2, pL = sqrt5; right dry: aR = 0.5, tR = 1, pR = sqrt2
         {.MainArea = 5.5,
          .MainPerim = 4 + S5 + S2,
          .MainTop = 7,
          .LeftArea = 0,
          .LeftPerim = 3,
          .LeftTop = 3}},
        {"left overbank wet",
         1.5,
         // hL = 0.5: aL = 1 + 1 = 2, pL = sqrt5 + 0.5; aR = 1.125, tR = 1.5, pR = 1.5 sqrt2
         {.MainArea = 9.125,
          .MainPerim = 4 + S5 + 0.5 + 1.5 * S2,
          .MainTop = 7.5,
          .LeftArea = 1.5,
          .LeftPerim = 4,
          .LeftTop = 3}},
        {"exactly at the right bank: overbank wet with zero area",
         2.0,
         // hL = 1: aL = 3, pL = sqrt5 + 1; hR = 0: aR = 2, tR = 2, pR = 2 sqrt2
         {.MainArea = 13,
          .MainPerim = 4 + S5 + 1 + 2 * S2,
          .MainTop = 8,
          .LeftArea = 3,
          .LeftPerim = 5,
          .LeftTop = 3,
          .RightArea = 0,
          .RightPerim = 5,
          .RightTop = 5}},
        {"both overbanks wet",
         3.0,
         // hL = 2: aL = 4 + 1 = 5, pL = sqrt5 + 2; hR = 1: aR = 2 + 2 = 4, pR = 2 sqrt2 + 1
         {.MainArea = 21,
          .MainPerim = 4 + S5 + 2 + 2 * S2 + 1,
          .MainTop = 8,
          .LeftArea = 6,
          .LeftPerim = 7,
          .LeftTop = 3,
          .RightArea = 5,
          .RightPerim = 7,
          .RightTop = 5}},
    };
    RunCases(W, Cases);
}

TEST(TrapezoidalSection, SideSlopesRunToTheWaterWhenThereIsNoOverbank) {
    Workspace W = CompoundSection(ChannelShape::Trapezoidal, 2, 1);
    W.Project.LeftWidth = 0;
    W.Project.RightWidth = 0;
    // d = 3 above both bank elevations, yet both sides are plain slopes:
    // aL = 2 * 9 / 2 = 9, aR = 4.5, tL = 6, tR = 3.
    RunCases(W, {{"no overbanks",
                  3.0,
                  {.MainArea = 9 + 4.5 + 12,
                   .MainPerim = 4 + 3 * std::sqrt(5.0) + 3 * std::sqrt(2.0),
                   .MainTop = 13}}});
}

TEST(TrapezoidalSection, VerticalSidesGiveTheRectangularMainChannel) {
    Workspace W = CompoundSection(ChannelShape::Trapezoidal, 0, 0);
    // With z = 0 and both overbanks wet, P = 4 + 2 d as for the rectangle.
    RunCases(W, {{"both overbanks wet",
                  3.0,
                  {.MainArea = 12,
                   .MainPerim = 10,
                   .MainTop = 4,
                   .LeftArea = 6,
                   .LeftPerim = 7,
                   .LeftTop = 3,
                   .RightArea = 5,
                   .RightPerim = 7,
                   .RightTop = 5}},
                 {"below both banks", 0.5, {.MainArea = 2, .MainPerim = 5, .MainTop = 4}}});
}

// First moments about the water surface, each piece of bed written out as
// half the integral of the squared depth over it: a level floor w wide under
// h gives w h^2 / 2; a slope running dx while the depth falls from h0 to h1
// gives dx (h0^2 + h0 h1 + h1^2) / 6.
TEST(ComputeSectionProps, FirstMomentOfEachSubsectionAboutTheWaterSurface) {
    struct Case {
        std::string Name;
        Workspace W;
        double Depth;
        fluvix::test::Moments Want;
    };
    Workspace NoOverbanks = CompoundSection(ChannelShape::Trapezoidal, 1.5, 2);
    NoOverbanks.Project.LeftWidth = NoOverbanks.Project.RightWidth = 0;
    const Case Cases[] = {
        {"rectangle below both banks",
         CompoundSection(ChannelShape::Rectangular),
         0.5,
         {.Main = 4 * 0.25 / 2}},
        {"rectangle with both overbanks wet",
         CompoundSection(ChannelShape::Rectangular),
         3,
         {.Left = 3 * 4 / 2.0, .Main = 4 * 9 / 2.0, .Right = 5 * 1 / 2.0}},
        // Slopes 1.5 and 2 up to banks 1 and 2 m high, then vertical to the water.
        {"trapezoid below both banks",
         CompoundSection(ChannelShape::Trapezoidal, 1.5, 2),
         0.5,
         {.Main = 4 * 0.25 / 2 + 0.75 * 0.25 / 6 + 1.0 * 0.25 / 6}},
        {"trapezoid with its main channel above both banks",
         CompoundSection(ChannelShape::Trapezoidal, 1.5, 2),
         3,
         {.Left = 3 * 4 / 2.0,
          .Main = 4 * 9 / 2.0 + 1.5 * (9 + 6 + 4) / 6 + 4 * (9 + 3 + 1) / 6.0,
          .Right = 5 * 1 / 2.0}},
        {"trapezoid at its left bank",
         CompoundSection(ChannelShape::Trapezoidal, 1.5, 2),
         1,
         {.Main = 4 * 1 / 2.0 + 1.5 * 1 / 6 + 2 * 1 / 6.0}},
        {"trapezoid without overbanks",
         NoOverbanks,
         3,
         {.Main = 4 * 9 / 2.0 + 4.5 * 9 / 6 + 6 * 9 / 6.0}},
    };
    for (const Case& C : Cases) {
        Workspace W = C.W;
        double Depth = C.Depth;
        fluvix::ComputeSectionProps(W, Depth);
        fluvix::test::ExpectMomentsNear(W.Props, C.Want, RelTol, C.Name);
    }
}

TEST(ComputeSectionProps, NonPositiveDepthIsRaisedInTheCallersVariable) {
    for (const double Start : {0.0, -1.0, -1e-3}) {
        Workspace W = CompoundSection(ChannelShape::Rectangular);
        double Depth = Start;
        fluvix::ComputeSectionProps(W, Depth);
        EXPECT_EQ(Depth, 1e-7) << "start " << Start;
        ExpectProps(W.Props, {.MainArea = 4e-7, .MainPerim = 4 + 2e-7, .MainTop = 4},
                    "start " + std::to_string(Start));
    }
}

TEST(ComputeSectionProps, UnknownShapeLeavesThePropertiesAlone) {
    Workspace W = CompoundSection(static_cast<ChannelShape>(0));
    const SectionProps Before{.MainArea = 1,
                              .MainPerim = 2,
                              .MainTop = 3,
                              .LeftArea = 4,
                              .LeftPerim = 5,
                              .LeftTop = 6,
                              .RightArea = 7,
                              .RightPerim = 8,
                              .RightTop = 9};
    W.Props = Before;
    double Depth = 2;
    fluvix::ComputeSectionProps(W, Depth);
    ExpectProps(W.Props, Before, "unknown shape");
}

} // namespace
