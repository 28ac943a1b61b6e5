/*
 * Checks which projects CheckCalcInputs lets through and which message it gives for the others.
 * Each case starts from a valid base project, changes a few values and names the expected message,
 * or nullptr when the project should pass. The first table covers compound and user-defined
 * sections, the second single channels and closed conduits. A last test pins the wording of two
 * messages as literal text.
 */
#include "calculation/CalcInputCheck.h"

#include "model/Messages.h"
#include "model/ProjectData.h"
#include "model/ProjectUnits.h"
#include "support/SingleChannelProjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace fluvix {
namespace {

// A compound rectangle with both overbanks and every value in range.
ProjectData Rectangle() {
    // The overbank floors stand 1.55 and 1.85 above the bed at 100, and FlowCount 2 puts just the
    // first two discharges in use. Trapezoid and Natural build on this project, so a change here
    // reaches their cases as well.
    ProjectData P;
    P.Shape = ChannelShape::Rectangular;
    P.LeftRough = 0.045, P.MainRough = 0.028, P.RightRough = 0.05;
    P.LeftWidth = 12, P.MainWidth = 6, P.RightWidth = 18;
    P.LeftElev = 101.55, P.MainElev = 100, P.RightElev = 101.85;
    P.ChannelSlope = 0.0008;
    P.FlowCount = 2;
    P.Discharge[1] = 12, P.Discharge[2] = 30;
    return P;
}

ProjectData Trapezoid() {
    ProjectData P = Rectangle();
    P.Shape = ChannelShape::Trapezoidal;
    P.LeftSideSlope = 1.5, P.RightSideSlope = 2;
    return P;
}

// A V-shaped ground line from station 0 to 40, banks at 10 and 30.
ProjectData Natural() {
    // Keeps the widths and elevations of the rectangle, which a user-defined section should
    // ignore; one case below makes them invalid to show it.
    ProjectData P = Rectangle();
    P.Shape = ChannelShape::UserDefined;
    const double Sta[] = {0, 10, 20, 30, 40};
    const double Elev[] = {105, 101, 100, 101, 105};
    P.PointCount = 5;
    // The project's point arrays count from 1, the two local arrays from 0.
    for (int I = 1; I <= 5; ++I) {
        P.Station[I] = Sta[I - 1];
        P.Elevation[I] = Elev[I - 1];
    }
    // The banks sit on points 2 and 4, both at elevation 101, which leaves an overbank with width
    // on each side.
    P.LeftBankSta = 10, P.RightBankSta = 30;
    return P;
}

// One row of a test table. Base is a function rather than a project, so each row gets a fresh copy
// and no edit leaks into the next. Name is printed when the row fails.
struct CheckCase {
    const char* Name;
    ProjectData (*Base)();
    std::function<void(ProjectData&)> Edit;
    const char* Message; // nullptr: the project passes
};

TEST(CheckCalcInputs, RefusesWhatTheCalculationCannotUse) {
    // Several rows break two things at once to show which entry counts: a width of -3 with
    // roughness 0 must be reported as a width. The station rows work the same way by position:
    // point 3 moved to 9.99 falls short of point 2 at 10, and the last point moved to 0 falls
    // short of point 4 at 30, so the message has to name points 3 and 5. Two equal stations are
    // expected to pass.
    const CheckCase Cases[] = {
        // Compound rectangle.
        {"rectangle in range", Rectangle, [](ProjectData&) {}, nullptr},
        {"absent overbanks without roughness", Rectangle,
         [](ProjectData& P) {
             // Width 0 takes the overbank out of the section, so neither its zero roughness nor
             // its floor at 0, far below the bed at 100, may be refused.
             P.LeftWidth = P.LeftElev = P.LeftRough = 0;
             P.RightWidth = P.RightElev = P.RightRough = 0;
         },
         nullptr},
        {"negative overbank width without roughness", Rectangle,
         [](ProjectData& P) { P.LeftWidth = -3, P.LeftRough = 0; }, Msg::LeftWidthNegative},
        {"negative main channel width", Rectangle, [](ProjectData& P) { P.MainWidth = -6; },
         Msg::MainWidthNegative},
        {"negative right overbank width", Rectangle, [](ProjectData& P) { P.RightWidth = -0.5; },
         Msg::RightWidthNegative},
        {"left overbank floor below the bed", Rectangle, [](ProjectData& P) { P.LeftElev = 99.9; },
         Msg::LeftElevBelowMain},
        {"right overbank floor below the bed", Rectangle, [](ProjectData& P) { P.RightElev = 98; },
         Msg::RightElevBelowMain},
        {"overbank floors level with the bed", Rectangle,
         [](ProjectData& P) { P.LeftElev = P.RightElev = 100; }, nullptr},
        {"left overbank without roughness", Rectangle, [](ProjectData& P) { P.LeftRough = 0; },
         Msg::LeftRoughNotPositive},
        {"left overbank with negative roughness", Rectangle,
         [](ProjectData& P) { P.LeftRough = -0.045; }, Msg::LeftRoughNotPositive},
        {"main channel without roughness", Rectangle, [](ProjectData& P) { P.MainRough = 0; },
         Msg::MainRoughNotPositive},
        {"main channel alone without roughness", Rectangle,
         [](ProjectData& P) {
             // All three roughnesses are 0, but with both overbanks gone only the main channel's
             // may be reported.
             P.LeftWidth = P.RightWidth = 0;
             P.LeftRough = P.MainRough = P.RightRough = 0;
         },
         Msg::MainRoughNotPositive},
        {"main channel with negative roughness", Rectangle,
         [](ProjectData& P) { P.MainRough = -0.028; }, Msg::MainRoughNotPositive},
        {"right overbank without roughness", Rectangle, [](ProjectData& P) { P.RightRough = 0; },
         Msg::RightRoughNotPositive},
        {"zero slope", Rectangle, [](ProjectData& P) { P.ChannelSlope = 0; },
         Msg::SlopeNotPositive},
        {"adverse slope", Rectangle, [](ProjectData& P) { P.ChannelSlope = -0.0001; },
         Msg::SlopeNotPositive},
        {"slope below six decimals", Rectangle, [](ProjectData& P) { P.ChannelSlope = 4e-7; },
         nullptr},
        {"second flow without discharge", Rectangle, [](ProjectData& P) { P.Discharge[2] = 0; },
         "Entry for Discharge #  2 must be greater than 0"},
        {"negative first discharge", Rectangle, [](ProjectData& P) { P.Discharge[1] = -12; },
         "Entry for Discharge #  1 must be greater than 0"},
        {"rows beyond the flows are not used", Rectangle,
         [](ProjectData& P) { P.Discharge[3] = -1, P.Discharge[4] = 0; }, nullptr},
        {"no flows", Rectangle, [](ProjectData& P) { P.FlowCount = 0; }, nullptr},
        {"every law needs a positive value", Rectangle,
         [](ProjectData& P) {
             // Changing the roughness law must not relax the rule: 0 is refused as a height as
             // well.
             P.RoughType = RoughnessType::Height;
             P.MainRough = 0;
         },
         Msg::MainRoughNotPositive},

        // Compound trapezoid: the overbank widths decide likewise.
        {"trapezoid in range", Trapezoid, [](ProjectData&) {}, nullptr},
        {"trapezoid with absent left overbank", Trapezoid,
         [](ProjectData& P) { P.LeftWidth = 0, P.LeftRough = 0; }, nullptr},
        // The trapezoidal dialog keeps the elevation of an overbank it removes.
        {"trapezoid absent overbank with a floor below the bed", Trapezoid,
         [](ProjectData& P) { P.RightWidth = 0, P.RightElev = 90; }, nullptr},
        {"trapezoid negative left width", Trapezoid, [](ProjectData& P) { P.LeftWidth = -12; },
         Msg::LeftWidthNegative},
        {"trapezoid right overbank floor below the bed", Trapezoid,
         [](ProjectData& P) { P.RightElev = 99.5; }, Msg::RightElevBelowMain},
        {"trapezoid right overbank without roughness", Trapezoid,
         [](ProjectData& P) { P.RightRough = 0; }, Msg::RightRoughNotPositive},
        {"trapezoid main channel without roughness", Trapezoid,
         [](ProjectData& P) { P.MainRough = 0; }, Msg::MainRoughNotPositive},

        // User-defined: the bank stations decide, not the rectangular widths.
        {"natural section in range", Natural, [](ProjectData&) {}, nullptr},
        {"left bank inside the points without roughness", Natural,
         [](ProjectData& P) { P.LeftRough = 0; }, Msg::LeftRoughNotPositive},
        {"right bank inside the points without roughness", Natural,
         [](ProjectData& P) { P.RightRough = 0; }, Msg::RightRoughNotPositive},
        {"left bank left of the points", Natural,
         [](ProjectData& P) { P.LeftBankSta = -5, P.LeftRough = 0; }, nullptr},
        {"right bank right of the points", Natural,
         [](ProjectData& P) { P.RightBankSta = 45, P.RightRough = 0; }, nullptr},
        {"right bank at the last point", Natural,
         [](ProjectData& P) { P.RightBankSta = 40, P.RightRough = 0; }, nullptr},
        // The overbank between the first point and a bank at that point has
        // no width, so it never holds water and its roughness is never used.
        // Fails at present: the check counts this overbank as one that can
        // carry water (the bank test gives it iL = 2) and refuses roughness 0.
        {"left bank at the first point", Natural,
         [](ProjectData& P) { P.LeftBankSta = 0, P.LeftRough = 0; }, nullptr},
        {"banks given the wrong way round", Natural,
         [](ProjectData& P) { P.LeftBankSta = 30, P.RightBankSta = 10, P.RightRough = 0; },
         Msg::RightRoughNotPositive},
        {"main channel of a natural section without roughness", Natural,
         [](ProjectData& P) { P.MainRough = 0; }, Msg::MainRoughNotPositive},
        {"one point", Natural, [](ProjectData& P) { P.PointCount = 1; }, Msg::TooFewPoints},
        {"a station less than the one before", Natural,
         [](ProjectData& P) { P.Station[3] = P.Station[2] - 0.01; },
         "Entry for Station of point 3 is less than the Station of point 2: stations must not "
         "decrease from left to right (equal stations make a vertical wall)"},
        {"the last station less than the one before", Natural,
         [](ProjectData& P) { P.Station[P.PointCount] = P.Station[1]; },
         "Entry for Station of point 5 is less than the Station of point 4: stations must not "
         "decrease from left to right (equal stations make a vertical wall)"},
        {"equal stations: a vertical wall", Natural,
         [](ProjectData& P) { P.Station[3] = P.Station[2]; }, nullptr},
        {"no points", Natural, [](ProjectData& P) { P.PointCount = 0; }, Msg::TooFewPoints},
        {"adverse slope of a natural section", Natural,
         [](ProjectData& P) { P.ChannelSlope = -0.002; }, Msg::SlopeNotPositive},
        {"natural section ignores the rectangular widths", Natural,
         [](ProjectData& P) { P.LeftWidth = P.MainWidth = -1, P.LeftElev = 0; }, nullptr},
        {"natural section without discharge", Natural, [](ProjectData& P) { P.Discharge[1] = 0; },
         "Entry for Discharge #  1 must be greater than 0"},
    };
    for (const CheckCase& Case : Cases) {
        ProjectData P = Case.Base();
        Case.Edit(P);
        // An empty optional means the project passed; otherwise it holds the message for the user.
        const std::optional<std::string> Got = CheckCalcInputs(P);
        if (Case.Message == nullptr) {
            EXPECT_FALSE(Got.has_value()) << Case.Name << ": " << Got.value_or("");
        } else {
            // The placeholder makes a project that wrongly passed show up as "(passed)" in the
            // failure output. EXPECT rather than ASSERT lets the remaining rows run after a
            // failure.
            EXPECT_EQ(Got.value_or("(passed)"), Case.Message) << Case.Name;
        }
    }
}

// The expected messages below rest on this project's numbers: a crown 1.2 m above the invert, at
// elevation 51.2 m, and a capacity of 1.876 cms.
ProjectData Pipe() {
    return test::SingleChannel(ChannelShape::Circular);
}
// Its roof is at 1.5 m, and the expected capacity at its own slope is 7.342 cms.
ProjectData Culvert() {
    return test::SingleChannel(ChannelShape::Box);
}
ProjectData Ditch() {
    return test::SingleChannel(ChannelShape::Triangular);
}
ProjectData Swale() {
    return test::SingleChannel(ChannelShape::Parabolic);
}

TEST(CheckCalcInputs, SingleChannelShapesAndClosedConduits) {
    // The crown rows test both sides of each limit. A depth table that reaches 1.2 m in the 1.2 m
    // pipe is refused, while a tailwater exactly at the crown, 51.2 m, passes and 51.25 m does
    // not. A maximum depth of 0 counts as 1 m, which is too much for a pipe of 0.9 m. A circular
    // pipe carries most when it is slightly less than full, so 1.8 cms still passes and 1.9 cms
    // exceeds the 1.876 cms it can carry.
    const CheckCase Cases[] = {
        {"pipe in range", Pipe, [](ProjectData&) {}, nullptr},
        {"box in range", Culvert, [](ProjectData&) {}, nullptr},
        {"ditch in range", Ditch, [](ProjectData&) {}, nullptr},
        {"swale in range", Swale, [](ProjectData&) {}, nullptr},
        // One main channel: stale overbank fields of another shape play no part.
        {"pipe ignores the compound fields", Pipe,
         [](ProjectData& P) { P.LeftWidth = 5, P.LeftRough = 0, P.MainWidth = -1; }, nullptr},
        {"pipe without diameter", Pipe, [](ProjectData& P) { P.Diameter = 0; },
         Msg::DiameterNotPositive},
        {"box without height", Culvert, [](ProjectData& P) { P.BoxHeight = -1; },
         Msg::BoxHeightNotPositive},
        {"box without width", Culvert, [](ProjectData& P) { P.BoxWidth = 0; },
         Msg::BoxWidthNotPositive},
        {"ditch with one vertical side", Ditch, [](ProjectData& P) { P.TriangleLeftSlope = 0; },
         nullptr},
        {"ditch with a negative side slope", Ditch,
         [](ProjectData& P) { P.TriangleRightSlope = -1; }, Msg::RightSideSlopeNegative},
        {"ditch with no width at all", Ditch,
         [](ProjectData& P) { P.TriangleLeftSlope = P.TriangleRightSlope = 0; },
         Msg::SideSlopesBothZero},
        {"swale without reference depth", Swale, [](ProjectData& P) { P.ParabolaDepth = 0; },
         Msg::ReferenceDepthNotPositive},
        {"swale without main roughness", Swale, [](ProjectData& P) { P.MainRough = 0; },
         Msg::MainRoughNotPositive},
        // The crown: the depth table, the flows and the tailwater stay below it.
        {"pipe table up to its crown", Pipe, [](ProjectData& P) { P.MaxDepth = 1.2; },
         "Entry for Maximum Depth must be below the crown of the conduit at 1.200 m"},
        {"pipe table with the 1 m of an empty maximum", Pipe,
         [](ProjectData& P) { P.MaxDepth = 0, P.Diameter = 0.9; },
         "Entry for Maximum Depth must be below the crown of the conduit at 0.900 m"},
        {"box table above its roof", Culvert, [](ProjectData& P) { P.MaxDepth = 2; },
         "Entry for Maximum Depth must be below the crown of the conduit at 1.500 m"},
        {"open ditch table of any depth", Ditch, [](ProjectData& P) { P.MaxDepth = 50; }, nullptr},
        {"pipe flow above its capacity", Pipe, [](ProjectData& P) { P.Discharge[1] = 1.9; },
         "Entry for Discharge #  1 is more than the conduit carries part full; its capacity "
         "is 1.876 cms"},
        {"pipe flow above the full pipe's but within capacity", Pipe,
         [](ProjectData& P) { P.Discharge[1] = 1.8; }, nullptr},
        {"box flow above its capacity", Culvert,
         [](ProjectData& P) {
             // The second discharge is used only once FlowCount is 2. It exceeds the capacity, 7.5
             // against 7.342 cms, so the message must name flow 2 and not the first one.
             P.FlowCount = 2;
             P.Discharge[2] = 7.5;
         },
         "Entry for Discharge #  2 is more than the conduit carries part full; its capacity "
         "is 7.342 cms"},
        {"US pipe above its capacity, in cfs", Pipe,
         [](ProjectData& P) {
             // Converted before the discharge is set, so that 70 is meant in cfs. That is about
             // 1.98 cms, above the pipe's capacity, which the message must then give in cfs too.
             // Setting it first would have 70 cms converted to about 2472 cfs.
             P = ProjectInUnits(P, UnitSystem::US);
             P.Discharge[1] = 70;
         },
         "Entry for Discharge #  1 is more than the conduit carries part full; its capacity "
         "is 66.235 cfs"},
        {"US pipe tailwater above its crown, in feet", Pipe,
         [](ProjectData& P) {
             // The same order as above: 170 is in feet, about 51.82 m, and lies over the crown at
             // 51.2 m, which is 167.979 ft.
             P = ProjectInUnits(P, UnitSystem::US);
             P.TailwaterElev[1] = 170;
         },
         "Entry for TW Elevation #  1 is above the crown of the conduit at elevation 167.979 ft"},
        {"box still supercritical under its roof", Culvert,
         [](ProjectData& P) { P.Discharge[1] = 7, P.ChannelSlope = 0.02, P.MaxDepth = 1; },
         nullptr},
        {"box flow supercritical up to its roof", Culvert,
         [](ProjectData& P) { P.Discharge[1] = 12, P.ChannelSlope = 0.02; },
         "Entry for Discharge #  1 is still supercritical at the crown of the conduit; it has "
         "no critical depth below 1.500 m"},
        {"pipe tailwater at its crown", Pipe, [](ProjectData& P) { P.TailwaterElev[1] = 51.2; },
         nullptr},
        {"pipe tailwater above its crown", Pipe, [](ProjectData& P) { P.TailwaterElev[1] = 51.25; },
         "Entry for TW Elevation #  1 is above the crown of the conduit at elevation 51.200 m"},
    };
    for (const CheckCase& Case : Cases) {
        // Built anew for each row, as in the first table, because Edit changes the project in
        // place.
        ProjectData P = Case.Base();
        Case.Edit(P);
        const std::optional<std::string> Got = CheckCalcInputs(P);
        if (Case.Message == nullptr) {
            EXPECT_FALSE(Got.has_value()) << Case.Name << ": " << Got.value_or("");
        } else {
            EXPECT_EQ(Got.value_or("(passed)"), Case.Message) << Case.Name;
        }
    }
}

// The tables mostly compare with the Msg constants and would follow a change of their wording.
// These literals fail instead when the text the user reads changes.
TEST(CheckCalcInputs, MessagesNameTheEntry) {
    ProjectData P = Rectangle();
    P.MainRough = 0;
    // A project that passes gives an empty text here, which cannot equal the expected sentence.
    EXPECT_EQ(CheckCalcInputs(P).value_or(""),
              "Entry for Main Channel Roughness must be greater than 0");
    // Starts over from a valid project; otherwise the main channel's zero roughness would still be
    // there beside the left overbank's.
    P = Rectangle();
    P.LeftRough = 0;
    EXPECT_EQ(CheckCalcInputs(P).value_or(""),
              "Entry for Left Overbank Roughness must be greater than 0");
}

} // namespace
} // namespace fluvix
