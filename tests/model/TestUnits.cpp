/*
 * Checks the change between SI and US units for single values, whole projects and label texts.
 * ToSI and FromSI work on one number and its kind of quantity, while ProjectInUnits applies such
 * factors throughout a project, going by the units the project itself records. InUnits rewrites
 * the unit words in a text and leaves its numbers alone, so values must be converted separately
 * from their labels.
 */
#include "model/ProjectData.h"
#include "model/ProjectUnits.h"
#include "model/Units.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using fluvix::Quantity;
using fluvix::UnitSystem;

TEST(Units, ConvertsEachKindByTheExactFoot) {
    struct Case {
        Quantity Kind;
        double SIPerUS;
        const char* SI;
        const char* US;
    };
    // The factors follow from 1 ft = 0.3048 m: area takes its square, 0.09290304, and discharge
    // its cube, 0.028316846592. A slope is a length over a length, so its factor is 1 and just the
    // label differs.
    const Case Cases[] = {
        {Quantity::Length, 0.3048, "m", "ft"},
        {Quantity::Area, 0.09290304, "sq.m", "sq.ft"},
        {Quantity::Velocity, 0.3048, "m/s", "ft/s"},
        {Quantity::Discharge, 0.028316846592, "cms", "cfs"},
        {Quantity::Slope, 1, "m/m", "ft/ft"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.SI);
        EXPECT_NEAR(fluvix::ToSI(C.Kind, 1, UnitSystem::US), C.SIPerUS, 1e-16);
        EXPECT_NEAR(fluvix::FromSI(C.Kind, C.SIPerUS, UnitSystem::US), 1, 1e-15);
        // A value already in SI must come back bit for bit, hence the exact comparison here and
        // the tolerances for US above.
        EXPECT_EQ(fluvix::ToSI(C.Kind, 0.1, UnitSystem::SI), 0.1);
        EXPECT_EQ(fluvix::FromSI(C.Kind, 0.1, UnitSystem::SI), 0.1);
        // The labels are C strings, so their characters are compared, not their addresses.
        EXPECT_STREQ(fluvix::UnitLabel(C.Kind, UnitSystem::SI), C.SI);
        EXPECT_STREQ(fluvix::UnitLabel(C.Kind, UnitSystem::US), C.US);
    }
}

TEST(Units, NamesTheSystems) {
    EXPECT_STREQ(fluvix::UnitSystemName(UnitSystem::SI), "SI");
    EXPECT_STREQ(fluvix::UnitSystemName(UnitSystem::US), "US");
    // Lower case is accepted too. An unknown or empty name gives an empty result, not a fallback
    // system.
    EXPECT_EQ(fluvix::UnitSystemNamed("us"), UnitSystem::US);
    EXPECT_EQ(fluvix::UnitSystemNamed("SI"), UnitSystem::SI);
    EXPECT_FALSE(fluvix::UnitSystemNamed("metric"));
    EXPECT_FALSE(fluvix::UnitSystemNamed(""));
}

// A project in US units for the tests below. The roughness type is a parameter because it decides
// whether the roughness values are lengths.
fluvix::ProjectData Typed(fluvix::RoughnessType Rough) {
    fluvix::ProjectData P;
    P.Units = UnitSystem::US;
    P.RoughType = Rough;
    P.LeftRough = 0.15;
    P.MainRough = 0.1;
    P.RightRough = 0.2;
    P.LeftWidth = 40;
    P.MainWidth = 20;
    P.MainElev = 328.1;
    P.LeftSideSlope = 2;
    P.Station[1] = 12.5;
    // PointCount is left unset, so a conversion that stopped at the count would miss this point.
    P.Elevation[160] = 99.9;
    P.LeftBankSta = 3;
    P.MaxDepth = 10;
    P.DepthInc = 0.5;
    P.ChannelSlope = 0.001;
    P.FlowCount = 1;
    P.Discharge[1] = 353.1;
    P.TailwaterElev[1] = 334;
    // Beyond the FlowCount of 1, to show that the discharges convert past the count as well.
    P.Discharge[5] = 7;
    return P;
}

TEST(ProjectUnits, ConvertsLengthsAndDischargesOnly) {
    const fluvix::ProjectData US = Typed(fluvix::RoughnessType::Height);
    const fluvix::ProjectData SI = fluvix::ProjectInUnits(US, UnitSystem::SI);
    EXPECT_EQ(SI.Units, UnitSystem::SI);
    // As a height, roughness is a length: 0.1 ft becomes 0.03048 m.
    EXPECT_EQ(SI.MainRough, 0.1 * 0.3048);
    EXPECT_EQ(SI.LeftWidth, 40 * 0.3048);
    EXPECT_EQ(SI.MainElev, 328.1 * 0.3048);
    EXPECT_EQ(SI.Station[1], 12.5 * 0.3048);
    EXPECT_EQ(SI.Elevation[160], 99.9 * 0.3048);
    EXPECT_EQ(SI.LeftBankSta, 3 * 0.3048);
    EXPECT_EQ(SI.MaxDepth, 10 * 0.3048);
    EXPECT_EQ(SI.DepthInc, 0.5 * 0.3048);
    // The brackets matter: multiplying by 0.3048 three times in turn can round differently from
    // multiplying once by the cube, and this comparison is exact.
    EXPECT_EQ(SI.Discharge[1], 353.1 * (0.3048 * 0.3048 * 0.3048));
    EXPECT_EQ(SI.Discharge[5], 7 * (0.3048 * 0.3048 * 0.3048));
    EXPECT_EQ(SI.TailwaterElev[1], 334 * 0.3048);
    EXPECT_EQ(SI.LeftSideSlope, 2);
    EXPECT_EQ(SI.ChannelSlope, 0.001);

    // The single-channel shapes' lengths convert; a V ditch's side slopes do not.
    fluvix::ProjectData Shapes = US;
    Shapes.Diameter = 4, Shapes.BoxWidth = 6, Shapes.BoxHeight = 5;
    Shapes.ParabolaTopWidth = 20, Shapes.ParabolaDepth = 3, Shapes.InvertElev = 300;
    Shapes.TriangleLeftSlope = 2, Shapes.TriangleRightSlope = 3;
    const fluvix::ProjectData ShapesSI = fluvix::ProjectInUnits(Shapes, UnitSystem::SI);
    EXPECT_EQ(ShapesSI.Diameter, 4 * 0.3048);
    EXPECT_EQ(ShapesSI.BoxWidth, 6 * 0.3048);
    EXPECT_EQ(ShapesSI.BoxHeight, 5 * 0.3048);
    EXPECT_EQ(ShapesSI.ParabolaTopWidth, 20 * 0.3048);
    EXPECT_EQ(ShapesSI.ParabolaDepth, 3 * 0.3048);
    EXPECT_EQ(ShapesSI.InvertElev, 300 * 0.3048);
    EXPECT_EQ(ShapesSI.TriangleLeftSlope, 2);
    EXPECT_EQ(ShapesSI.TriangleRightSlope, 3);

    const fluvix::ProjectData Manning =
        fluvix::ProjectInUnits(Typed(fluvix::RoughnessType::Manning), UnitSystem::SI);
    // Manning roughness keeps its number in both systems, so 0.1 stays 0.1.
    EXPECT_EQ(Manning.MainRough, 0.1);
    // Asking for the units a project already has must change nothing, compared over the whole
    // project.
    EXPECT_EQ(fluvix::ProjectInUnits(US, UnitSystem::US), US);
}

TEST(ProjectUnits, ThereAndBackKeepsEveryValue) {
    const fluvix::ProjectData US = Typed(fluvix::RoughnessType::Height);
    const fluvix::ProjectData Back =
        fluvix::ProjectInUnits(fluvix::ProjectInUnits(US, UnitSystem::SI), UnitSystem::US);
    // Each direction rounds, so equality is relative: for 328.1 a difference of about 3.3e-10
    // passes.
    const auto Near = [](double A, double B) { return std::abs(A - B) <= 1e-12 * std::abs(B); };
    EXPECT_TRUE(Near(Back.MainRough, US.MainRough));
    EXPECT_TRUE(Near(Back.MainElev, US.MainElev));
    EXPECT_TRUE(Near(Back.Station[1], US.Station[1]));
    EXPECT_TRUE(Near(Back.Discharge[1], US.Discharge[1]));
    EXPECT_TRUE(Near(Back.TailwaterElev[1], US.TailwaterElev[1]));
    EXPECT_EQ(Back.Units, UnitSystem::US);
}

} // namespace

namespace {

TEST(Units, LabelsTakeTheProjectsUnits) {
    // Texts are written with SI units and matched against their US form. Spacing and tabs must
    // survive, and 69.7 stays 69.7 while cms turns into cfs.
    const struct {
        const char* SI;
        const char* US;
    } Cases[] = {
        {"Elev. (m)", "Elev. (ft)"},
        {"A (sq.m)", "A (sq.ft)"},
        {"(sq. m)\t(m/s)\t(cms)", "(sq. ft)\t(ft/s)\t(cfs)"},
        {"Channel Slope (m/m) :", "Channel Slope (ft/ft) :"},
        {"X(m)", "X(ft)"},
        {"(69.7 cms at 53.50 m)", "(69.7 cfs at 53.50 ft)"},
        {"Q = 25.00 cms   WS Elev = 8.50 m", "Q = 25.00 cfs   WS Elev = 8.50 ft"},
        {"Max. Depth (m) :", "Max. Depth (ft) :"},
        // Words that hold the letters keep them.
        {"Momentum mass cms2 Sum", "Momentum mass cms2 Sum"},
        {"Normal depth (m)", "Normal depth (ft)"},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(fluvix::InUnits(C.SI, UnitSystem::US), C.US);
        // For SI the text must come back unchanged.
        EXPECT_EQ(fluvix::InUnits(C.SI, UnitSystem::SI), C.SI);
    }
}

} // namespace
