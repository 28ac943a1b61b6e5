#include "hydraulics/SectionGeometry.h"
#include "hydraulics/UserSection.h"
#include "model/Workspace.h"
#include "support/SectionPropsChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using fluvix::ChannelShape;
using fluvix::SectionProps;
using fluvix::Workspace;

using Points = std::vector<std::pair<double, double>>; // station, elevation

// Polygon areas by the shoelace sum lose a few digits when elevations are
// near 100 m; the hand values below are exact fractions and roots.
constexpr double RelTol = 1e-11;

void ExpectNear(double Got, double Want, const std::string& What) {
    EXPECT_NEAR(Got, Want, RelTol * std::max(1.0, std::fabs(Want))) << What;
}

void ExpectProps(const SectionProps& Got, const SectionProps& Want, const std::string& Label) {
    fluvix::test::ExpectPropsNear(Got, Want, RelTol, Label);
}

Workspace UserSection(const Points& Pts, double LeftBank, double RightBank) {
    Workspace W;
    W.Project.Shape = ChannelShape::UserDefined;
    W.Project.PointCount = static_cast<std::int16_t>(Pts.size());
    for (std::size_t I = 0; I < Pts.size(); ++I) {
        W.Project.Station[static_cast<int>(I) + 1] = Pts[I].first;
        W.Project.Elevation[static_cast<int>(I) + 1] = Pts[I].second;
    }
    W.Project.LeftBankSta = LeftBank;
    W.Project.RightBankSta = RightBank;
    return W;
}

// Floodplains at 102 m from station 2 to 10 and 20 to 30, a main channel
// with a 6 m bed at 100 m between them, ends rising to 105 m. The banks at 10
// and 20 stand at 102 m.
const Points Compound = {{0, 105},  {2, 102},  {10, 102}, {12, 100},
                         {18, 100}, {20, 102}, {30, 102}, {32, 105}};
const double R2 = std::sqrt(2.0);
const double R13 = std::sqrt(13.0);

struct UserCase {
    std::string Name;
    Points Pts;
    double LeftBank, RightBank;
    double Depth;
    SectionProps Want;
    int WantSplits = -1; // -1: not checked
};

void RunCases(const std::vector<UserCase>& Cases) {
    for (const UserCase& C : Cases) {
        Workspace W = UserSection(C.Pts, C.LeftBank, C.RightBank);
        double Depth = C.Depth;
        EXPECT_TRUE(fluvix::ComputeSectionProps(W, Depth)) << C.Name;
        ExpectProps(W.Props, C.Want, C.Name);
        if (C.WantSplits >= 0) {
            EXPECT_EQ(W.UserWork.SplitCount, C.WantSplits) << C.Name;
        }
        EXPECT_TRUE(W.Warnings.Texts().empty()) << C.Name;
    }
}

TEST(UserSection, CompoundGroundLineAtEachStage) {
    RunCases({
        // W = 101: edges where the banks' slopes cross 101 m, at 11 and 19.
        {"in the main channel only",
         Compound,
         10,
         20,
         1.0,
         {.MainArea = 7, .MainPerim = 6 + 2 * R2, .MainTop = 8},
         1},
        // W = 102 equals both bank elevations: the overbanks stay dry.
        {"level with both banks",
         Compound,
         10,
         20,
         2.0,
         {.MainArea = 16, .MainPerim = 6 + 4 * R2, .MainTop = 10},
         1},
        // Left bank at 6 on the floodplain: W = 102 lies on the ground at the
        // bank and at the next point. The flat at W is no part of the wetted
        // stretch, which starts where the ground drops below W at 10.
        {"level with the floodplain across the left bank",
         Compound,
         6,
         20,
         2.0,
         {.MainArea = 16, .MainPerim = 6 + 4 * R2, .MainTop = 10},
         1},
        // W = 103. Left edge on the slope from (0,105) to (2,102) at 4/3; right
        // edge at 30 + 2/3. The 1 m verticals at both banks count in both
        // neighbouring subsections.
        {"one metre over both floodplains",
         Compound,
         10,
         20,
         3.0,
         {.MainArea = 26,
          .MainPerim = 8 + 4 * R2,
          .MainTop = 10,
          .LeftArea = 25.0 / 3,
          .LeftPerim = 9 + R13 / 3,
          .LeftTop = 26.0 / 3,
          .RightArea = 31.0 / 3,
          .RightPerim = 11 + R13 / 3,
          .RightTop = 32.0 / 3},
         1},
        // W = 106 is above both end points, which stand as vertical walls.
        {"above the end points",
         Compound,
         10,
         20,
         6.0,
         {.MainArea = 56,
          .MainPerim = 14 + 4 * R2,
          .MainTop = 10,
          .LeftArea = 37,
          .LeftPerim = 13 + R13,
          .LeftTop = 10,
          .RightArea = 45,
          .RightPerim = 15 + R13,
          .RightTop = 12},
         1},
    });
}

TEST(UserSection, DepthIsReferredToTheLowestPoint) {
    Workspace W = UserSection(Compound, 10, 20);
    double Depth = 0.3;
    fluvix::ComputeSectionProps(W, Depth);
    EXPECT_EQ(W.ThalwegElev, 100);
    EXPECT_EQ(Depth, (0.3 + 100) - 100); // 0.29999999999999716
    // W = 100.3: the 6 m bed with 1:1 sides, top 6.6, area (6 + 6.6) / 2 * 0.3.
    ExpectNear(W.Props.MainArea, 0.5 * (6 + 6.6) * 0.3, "MainArea");
    ExpectNear(W.Props.MainTop, 6.6, "MainTop");

    double Zero = 0;
    fluvix::ComputeSectionProps(W, Zero);
    EXPECT_EQ(Zero, (1e-7 + 100) - 100);
}

TEST(UserSection, ClassifiesBanks) {
    struct BankCase {
        std::string Name;
        double LeftBank, RightBank;
        double WantLB, WantRB;
        int WantIL, WantIR;
        bool WantLeft, WantRight;
    };
    const std::vector<BankCase> Cases = {
        {"inside the points", 10, 20, 10, 20, 4, 7, true, true},
        {"given in the wrong order", 20, 10, 10, 20, 4, 7, true, true},
        {"left bank before the first point", -5, 20, -5, 20, 1, 7, false, true},
        {"right bank past the last point", 10, 40, 10, 40, 4, 9, true, false},
        {"left bank on the first station", 0, 20, 0, 20, 2, 7, true, true},
        {"right bank on the last station", 10, 32, 10, 32, 4, 9, true, false},
        {"both banks past the last point", 40, 50, 40, 50, 1, 9, false, false},
        {"both banks before the first point", -10, -5, -10, -5, 1, 9, false, false},
    };
    for (const BankCase& C : Cases) {
        Workspace W = UserSection(Compound, C.LeftBank, C.RightBank);
        const fluvix::UserBanks B = fluvix::ClassifyBanks(W.Project);
        EXPECT_EQ(B.LB, C.WantLB) << C.Name;
        EXPECT_EQ(B.RB, C.WantRB) << C.Name;
        EXPECT_EQ(B.IL, C.WantIL) << C.Name;
        EXPECT_EQ(B.IR, C.WantIR) << C.Name;
        EXPECT_EQ(B.HasLeft, C.WantLeft) << C.Name;
        EXPECT_EQ(B.HasRight, C.WantRight) << C.Name;
    }
}

TEST(UserSection, BankPlacementDecidesWhatIsMainChannel) {
    // All at W = 103; compare "one metre over both floodplains" above.
    const SectionProps BothBanks{.MainArea = 26,
                                 .MainPerim = 8 + 4 * R2,
                                 .MainTop = 10,
                                 .LeftArea = 25.0 / 3,
                                 .LeftPerim = 9 + R13 / 3,
                                 .LeftTop = 26.0 / 3,
                                 .RightArea = 31.0 / 3,
                                 .RightPerim = 11 + R13 / 3,
                                 .RightTop = 32.0 / 3};
    RunCases({
        {"banks in the wrong order are swapped", Compound, 20, 10, 3.0, BothBanks},
        // Without a left overbank the main channel reaches the left water
        // edge at 4/3 and has no vertical at station 10.
        {"left bank before the first point: no left overbank",
         Compound,
         -5,
         20,
         3.0,
         {.MainArea = 25.0 / 3 + 26,
          .MainPerim = R13 / 3 + 8 + 2 * R2 + 6 + 2 * R2 + 1,
          .MainTop = 20 - 4.0 / 3,
          .RightArea = 31.0 / 3,
          .RightPerim = 11 + R13 / 3,
          .RightTop = 32.0 / 3}},
        {"right bank past the last point: no right overbank",
         Compound,
         10,
         40,
         3.0,
         {.MainArea = 26 + 31.0 / 3,
          .MainPerim = 1 + 2 * R2 + 6 + 2 * R2 + 10 + R13 / 3,
          .MainTop = 92.0 / 3 - 10,
          .LeftArea = 25.0 / 3,
          .LeftPerim = 9 + R13 / 3,
          .LeftTop = 26.0 / 3}},
        // The whole wetted ground line is one main channel: the same total area
        // as the three subsections, without the two bank verticals.
        {"both banks past the last point: all main channel",
         Compound,
         40,
         50,
         3.0,
         {.MainArea = 134.0 / 3,
          .MainPerim = 24 + 4 * R2 + 2 * R13 / 3,
          .MainTop = 92.0 / 3 - 4.0 / 3}},
    });
}

TEST(UserSection, MainChannelSplitsAroundGroundAboveTheWater) {
    RunCases({
        // Banks on the slopes at 8 m: both dry; edges at 6 and 14.
        {"V channel",
         {{0, 10}, {10, 0}, {20, 10}},
         2,
         18,
         4.0,
         {.MainArea = 16, .MainPerim = 8 * R2, .MainTop = 8},
         1},
        // W = 2 around an island reaching 3 m at station 5. Left stretch:
        // edges at 1.2 and 14/3, bed 2 m wide; right stretch mirrors it from
        // 16/3 to 8.8. Each: top 52/15, area (52/15 + 2) / 2 * 2 = 82/15.
        {"island above the water",
         {{0, 5}, {2, 0}, {4, 0}, {5, 3}, {6, 0}, {8, 0}, {10, 5}},
         0,
         10,
         2.0,
         {.MainArea = 2 * 82.0 / 15,
          .MainPerim = 2 * (std::sqrt(0.64 + 4) + 2 + 2 * std::sqrt(10.0) / 3),
          .MainTop = 2 * 52.0 / 15},
         2},
        // A ground point exactly at W = 2 between two dips: two stretches
        // meeting there, totals as for one triangle pair.
        {"ground point exactly at the water",
         {{0, 4}, {2, 0}, {4, 2}, {6, 0}, {8, 4}},
         -1,
         9,
         2.0,
         {.MainArea = 6, .MainPerim = 2 * std::sqrt(5.0) + 4 * R2, .MainTop = 6},
         2},
    });
}

TEST(UserSection, OverbankTakesOnlyTheStretchNextToItsBank) {
    RunCases({
        // W = 3. Left of the bank at 10 the ground is flat at 2 m to station
        // 6, rises to 5 m at 4, and a pond to 1 m lies beyond; the edge is at
        // 16/3 and the pond is not counted. No right overbank (bank on the last
        // station); the main channel ends at 18 + 2 * 3/5 = 19.2.
        {"pond beyond a rise",
         {{0, 5}, {2, 1}, {4, 5}, {6, 2}, {10, 2}, {12, 0}, {18, 0}, {20, 5}},
         10,
         20,
         3.0,
         {.MainArea = 4 + 18 + 1.8,
          .MainPerim = 1 + 2 * R2 + 6 + std::sqrt(1.44 + 9),
          .MainTop = 9.2,
          .LeftArea = 1.0 / 3 + 4,
          .LeftPerim = R13 / 3 + 4 + 1,
          .LeftTop = 10 - 16.0 / 3}},
        // W = 3 touches the ground exactly at (2, 3) left of the bank and at
        // (28, 3) right of it, each with a pond beyond. On the left such a point
        // counts as wet and the walk goes on into the pond, to the edge at 0.5;
        // on the right it ends the stretch and the pond is left out.
        {"ground touching the water in both overbanks",
         {{0, 5},
          {1, 1},
          {2, 3},
          {4, 2},
          {10, 2},
          {12, 0},
          {18, 0},
          {20, 2},
          {26, 2},
          {28, 3},
          {29, 1},
          {30, 5}},
         10,
         20,
         3.0,
         {.MainArea = 26,
          .MainPerim = 8 + 4 * R2,
          .MainTop = 10,
          .LeftArea = 0.5 + 1 + 1 + 6,
          .LeftPerim = std::sqrt(4.25) + 2 * std::sqrt(5.0) + 6 + 1,
          .LeftTop = 9.5,
          .RightArea = 6 + 1,
          .RightPerim = 1 + 6 + std::sqrt(5.0),
          .RightTop = 8}},
        // Left bank on the first station, W = 2 above that point's 1 m: a left
        // overbank of no area and no width whose perimeter is the 1 m wall
        // counted up and down.
        {"left bank on the first station under water",
         {{0, 1}, {2, 0}, {4, 3}},
         0,
         4,
         2.0,
         {.MainArea = 3 + 4.0 / 3,
          .MainPerim = 1 + std::sqrt(5.0) + 2 * R13 / 3,
          .MainTop = 10.0 / 3,
          .LeftArea = 0,
          .LeftPerim = 2,
          .LeftTop = 0}},
    });
}

TEST(UserSection, MainChannelIsDryWhenNoPointOfItIsBelowTheWater) {
    // The lowest point lies in a pond left of the bank; W = 1 is below both
    // bank elevations (4 and 3) and below every main-channel point.
    Workspace W = UserSection({{0, 4}, {2, 0}, {4, 4}, {6, 3}, {8, 3}, {10, 4}}, 4, 8);
    double Depth = 1;
    EXPECT_TRUE(fluvix::ComputeSectionProps(W, Depth));
    EXPECT_EQ(W.ThalwegElev, 0);
    EXPECT_EQ(Depth, 1);
    ExpectProps(W.Props, {}, "dry main channel");
}

TEST(UserSection, WarnsAboutMoreThanTenFlowSplits) {
    // Dips to 8 m between points at 10 m, one station apart (sides of slope 2).
    // W = 1.27 + 8 = 9.27; each wetted dip is a triangle of height h = W - 8,
    // top h, sides h sqrt(5) / 2.
    for (const int Dips : {10, 11}) {
        Points Pts;
        for (int I = 0; I < Dips; ++I) {
            Pts.push_back({2.0 * I, 10});
            Pts.push_back({2.0 * I + 1, 8});
        }
        Pts.push_back({2.0 * Dips, 10});
        Workspace W = UserSection(Pts, -1, 100);
        double Depth = 1.27;
        EXPECT_TRUE(fluvix::ComputeSectionProps(W, Depth));
        const double H = 9.27 - 8;
        const double Counted = std::min(Dips, 10);
        const std::string Label = std::to_string(Dips) + " dips";
        ExpectNear(W.Props.MainArea, Counted * 0.5 * H * H, Label);
        ExpectNear(W.Props.MainTop, Counted * H, Label);
        ExpectNear(W.Props.MainPerim, Counted * H * std::sqrt(5.0), Label);
        EXPECT_EQ(W.UserWork.SplitCount, Counted) << Label;
        if (Dips <= 10) {
            EXPECT_TRUE(W.Warnings.Texts().empty()) << Label;
        } else {
            ASSERT_EQ(W.Warnings.Texts().size(), 1u) << Label;
            EXPECT_EQ(W.Warnings.Texts()[0],
                      "More than 10 Flow Splits found.\n\rOnly first 10 will be used for WS El. = "
                      "9.3");
        }
    }
}

TEST(UserSection, WettedPolygonsBeyondCapacityFail) {
    // Left overbank: Flat points at 1 m on stations 0 .. Flat - 1, the bank at
    // Flat - 0.5, then the main channel. At W = 1.5 the water covers all of
    // them with a wall at the first point: Flat + 3 vertices, 40 allowed.
    for (const int Flat : {37, 38}) {
        Points Pts;
        for (int I = 0; I < Flat; ++I) {
            Pts.push_back({double(I), 1});
        }
        Pts.push_back({double(Flat), 0});
        Pts.push_back({Flat + 2.0, 0});
        Pts.push_back({Flat + 3.0, 3});
        Workspace W = UserSection(Pts, Flat - 0.5, Flat + 3.0);
        double Depth = 1.5;
        EXPECT_EQ(fluvix::ComputeSectionProps(W, Depth), Flat == 37) << Flat << " flat points";
        // The geometry is computed either way: 0.5 m over the flat part and a
        // trapezoid of depths 0.5 and 1 over the last half metre.
        ExpectNear(W.Props.LeftArea, 0.5 * (Flat - 1) + 0.375, "LeftArea");
    }
    // Main channel between two wet banks: Count - 2 points inside plus four
    // bank vertices, 160 allowed.
    for (const int Count : {158, 159}) {
        Points Pts{{0, 5}};
        for (int I = 1; I <= Count - 2; ++I) {
            Pts.push_back({double(I), 0});
        }
        Pts.push_back({Count - 1.0, 5});
        Workspace W = UserSection(Pts, 0.5, Count - 1.5);
        double Depth = 3;
        EXPECT_EQ(fluvix::ComputeSectionProps(W, Depth), Count == 158) << Count << " points";
    }
}

// The first moment of each subsection is the sum over its wetted polygons of
// area times centroid depth, here split into rectangles (centroid at half
// their depth), triangles (a third) and trapezoids by hand.
TEST(UserSection, FirstMomentIsTheSumOverTheWettedPolygons) {
    struct Case {
        std::string Name;
        Points Pts;
        double LeftBank, RightBank, Depth;
        fluvix::test::Moments Want;
    };
    const std::vector<Case> Cases = {
        // Water at 103: each overbank a triangle 2/3 wide and 1 deep beside a
        // floor under 1 m; the main channel a layer 10 x 1 over a trapezoid
        // 10 and 6 wide and 2 high, whose centroid lies 2 (10 + 12) / 48 below its top.
        {"compound",
         Compound,
         10,
         20,
         3,
         {.Left = 1.0 / 3 * 1.0 / 3 + 8 * 0.5,
          .Main = 10 * 0.5 + 16 * (1 + 2 * 22.0 / 48),
          .Right = 10 * 0.5 + 1.0 / 3 * 1.0 / 3}},
        // Two stretches beside an island, each a triangle 0.8 wide, a 2 x 2
        // rectangle and a triangle 2/3 wide, all 2 deep.
        {"island above the water",
         {{0, 5}, {2, 0}, {4, 0}, {5, 3}, {6, 0}, {8, 0}, {10, 5}},
         0,
         10,
         2,
         {.Main = 2 * (0.8 * 2 / 2 * 2.0 / 3 + 4 * 1 + 2.0 / 3 * 2 / 2 * 2.0 / 3)}},
        // Water above the first point: a vertical wall stands on it.
        {"over the left end",
         {{0, 1}, {4, 0}, {8, 3}},
         0,
         8,
         2,
         {.Main = 4 * 1 * 0.5 + 4 * 1 / 2.0 * (1 + 1.0 / 3) + 8.0 / 3 * 2 / 2 * 2.0 / 3}},
    };
    for (const Case& C : Cases) {
        Workspace W = UserSection(C.Pts, C.LeftBank, C.RightBank);
        double Depth = C.Depth;
        fluvix::ComputeSectionProps(W, Depth);
        fluvix::test::ExpectMomentsNear(W.Props, C.Want, RelTol, C.Name);
    }
}

// One workspace computes section after section as the user edits the points;
// every edit must give exactly what a fresh workspace gives.
TEST(UserSection, EditedPointsAreComputedAfresh) {
    // The compound section with a bar in its main channel, so that the main
    // channel splits at the lower depths.
    const Points Barred = {{0, 105},  {2, 102},  {10, 102}, {12, 100}, {14, 100}, {15, 101},
                           {16, 100}, {18, 100}, {20, 102}, {30, 102}, {32, 105}};
    struct Edit {
        std::string Name;
        void (*Apply)(fluvix::ProjectData&);
    };
    const std::vector<Edit> Edits = {
        {"a point lowered below the thalweg", [](fluvix::ProjectData& P) { P.Elevation[5] = 99; }},
        {"the bar raised", [](fluvix::ProjectData& P) { P.Elevation[6] = 101.5; }},
        {"a station moved", [](fluvix::ProjectData& P) { P.Station[7] = 16.5; }},
        {"the left bank moved", [](fluvix::ProjectData& P) { P.LeftBankSta = 11; }},
        {"the banks swapped",
         [](fluvix::ProjectData& P) { std::swap(P.LeftBankSta, P.RightBankSta); }},
        {"the last point dropped", [](fluvix::ProjectData& P) { P.PointCount = 10; }},
    };
    for (const Edit& E : Edits) {
        Workspace Reused = UserSection(Barred, 10, 20);
        for (const double Depth : {0.5, 1.5, 2.5, 4.0}) {
            double D = Depth;
            fluvix::ComputeSectionProps(Reused, D);
        }
        E.Apply(Reused.Project);
        Workspace Fresh;
        Fresh.Project = Reused.Project;
        for (const double Depth : {0.5, 1.5, 2.5, 4.0}) {
            double DReused = Depth, DFresh = Depth;
            const bool OkReused = fluvix::ComputeSectionProps(Reused, DReused);
            const bool OkFresh = fluvix::ComputeSectionProps(Fresh, DFresh);
            const std::string Label = E.Name + " at " + std::to_string(Depth);
            EXPECT_EQ(OkReused, OkFresh) << Label;
            EXPECT_EQ(DReused, DFresh) << Label;
            EXPECT_EQ(Reused.ThalwegElev, Fresh.ThalwegElev) << Label;
            EXPECT_EQ(Reused.UserWork.SplitCount, Fresh.UserWork.SplitCount) << Label;
            fluvix::test::ExpectPropsNear(Reused.Props, Fresh.Props, 0, Label);
            fluvix::test::ExpectMomentsNear(
                Reused.Props,
                {Fresh.Props.LeftMoment, Fresh.Props.MainMoment, Fresh.Props.RightMoment}, 0,
                Label);
        }
    }
}

} // namespace
