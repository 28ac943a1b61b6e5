/*
 * Follows a click or pointer position on the rating and profile plots to the section it opens.
 * Drawing a plot first leaves its axis limits in the shared plot state; a readout then turns x
 * into a discharge or station, finds the water surface there, and stores both with the outline
 * that the section window draws. The fixtures therefore draw the plot in SetUp, and a test that
 * changes the profile data has to draw it again. The pointer texts read the same values but must
 * leave the stored readout alone.
 */
#include "plots/PlotReadouts.h"

#include "model/Workspace.h"
#include "plots/PlotOps.h"
#include "plots/PointerReadout.h"
#include "plots/ProfilePlot.h"
#include "plots/RatingPlot.h"
#include "plots/SectionPlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace fluvix {
namespace {

using test::RecordingSurface;

TEST(SectionGeometryReady, NeedsTheGeometryOfTheCurrentShape) {
    struct Row {
        ChannelShape Shape;
        std::int16_t Rect, Trap, Points;
        bool Ready;
    };
    // Only the entry for the current shape counts: a rectangular channel is not ready through the
    // trapezoidal flag or 5 points. A user-defined one needs at least 2 points, whatever the flags
    // say.
    const Row Rows[] = {
        {ChannelShape::Rectangular, 1, 0, 0, true}, {ChannelShape::Rectangular, 0, 1, 5, false},
        {ChannelShape::Trapezoidal, 0, 1, 0, true}, {ChannelShape::Trapezoidal, 1, 0, 5, false},
        {ChannelShape::UserDefined, 1, 1, 2, true}, {ChannelShape::UserDefined, 1, 1, 1, false},
    };
    for (const Row& R : Rows) {
        ProjectData D;
        D.Shape = R.Shape;
        D.PointCount = R.Points;
        AppState A;
        A.RectGeometryEntered = R.Rect;
        A.TrapGeometryEntered = R.Trap;
        EXPECT_EQ(SectionGeometryReady(D, A), R.Ready) << static_cast<int>(R.Shape);
    }
}

// A rectangular channel 5 m wide at 10 m between overbanks at 12 and 12.5 m.
struct Readouts : ::testing::Test {
    void SetUp() override {
        ProjectData& D = W->Project;
        D.Shape = ChannelShape::Rectangular;
        D.LeftWidth = 10;
        D.LeftElev = 12;
        D.MainWidth = 5;
        D.MainElev = 10;
        D.RightWidth = 10;
        D.RightElev = 12.5;
        D.FlowCount = 1;
        W->App.RectGeometryEntered = 1;
    }
    // Built before SetUp runs, and anew for each test.
    std::unique_ptr<Workspace> W = std::make_unique<Workspace>();
};

TEST_F(Readouts, ProjectFormOpensWithWallsSizedByTheLastReadout) {
    W->App.XSPlotSource = SectionSource::ProfileClick;
    // The seed gives walls at 15, the whole metre just under 14.2 + 1.
    W->Plot.OutlineTopSeed = 14.2;
    EXPECT_TRUE(OpenSectionFromProject(W->Plot, W->App, W->Project));
    EXPECT_EQ(W->App.XSPlotSource, SectionSource::Project);
    EXPECT_EQ(W->Plot.Outline.Count, 8);
    EXPECT_EQ(W->Plot.Outline.Elevation[1], 15);

    W->App.RectGeometryEntered = 0;
    // Set to another source first, to show that the call switches it to the project even when it
    // returns false.
    W->App.XSPlotSource = SectionSource::RatingClick;
    EXPECT_FALSE(OpenSectionFromProject(W->Plot, W->App, W->Project));
    EXPECT_EQ(W->App.XSPlotSource, SectionSource::Project);
}

// Depths 0, 0.5 and 1 m carrying 0, 2 and 6 cms: a discharge axis to 10 cms.
struct RatingReadouts : Readouts {
    void SetUp() override {
        Readouts::SetUp();
        RatingTable& R = W->Rating;
        R.RowCount = 3;
        // Rows count from 1. Row 1 keeps its default values and serves as the dry start of the
        // curve.
        R.Rows[2].Depth = 0.5;
        R.Rows[2].TotalQ = 2;
        R.Rows[3].Depth = 1;
        R.Rows[3].TotalQ = 6;
        RecordingSurface S;
        // Sets the discharge axis that the readouts need to turn x into a discharge.
        DrawRatingPlot(S, W->Plot, W->Rating, W->Project);
        // Stands for a raise left by an earlier profile click. It comes after the drawing, and the
        // tests check whether it is cleared or kept.
        W->Plot.SectionRaise = 0.3;
    }
};

TEST_F(RatingReadouts, AClickPicksTheDischargeAndItsWaterSurface) {
    struct Row {
        double X, Q, WS;
    };
    // x 480 is 4 cms (depth 0.75); beyond the curve's end the water is at the last depth.
    const Row Rows[] = {{480, 4, 10.75}, {900, 10, 11}, {620, 6, 11}};
    for (const Row& R : Rows) {
        EXPECT_TRUE(RatingReadout(W->Plot, W->App, W->Rating, W->Project, R.X)) << R.X;
        EXPECT_EQ(W->App.XSPlotSource, SectionSource::RatingClick);
        EXPECT_EQ(W->Plot.SectionRaise, 0);
        EXPECT_NEAR(W->Plot.ReadoutQ, R.Q, 1e-12) << R.X;
        EXPECT_NEAR(W->Plot.ReadoutWSElev, R.WS, 1e-12) << R.X;
        // One metre above the highest of these surfaces is only 12, so the lower limit of 13
        // decides the walls in every row.
        EXPECT_NEAR(W->Plot.OutlineTopSeed, R.WS, 1e-12) << R.X;
        // Walls one metre above the water, but never below 13.
        EXPECT_EQ(W->Plot.Outline.Elevation[1], 13);
    }
}

TEST_F(RatingReadouts, AClickOffTheDischargeAxisOpensNothing) {
    // 200 is the start of the axis, where the discharge is 0; that opens nothing, just like the
    // positions outside.
    for (double X : {150.0, 200.0, 901.0}) {
        W->Plot.ReadoutQ = 3;
        EXPECT_FALSE(RatingReadout(W->Plot, W->App, W->Rating, W->Project, X)) << X;
        // The source and the raise change even though the click is refused, while the last
        // discharge read stays.
        EXPECT_EQ(W->App.XSPlotSource, SectionSource::RatingClick);
        EXPECT_EQ(W->Plot.SectionRaise, 0);
        EXPECT_EQ(W->Plot.ReadoutQ, 3);
    }
}

TEST_F(RatingReadouts, ThePointerReadsWhatAClickWouldPickAndChangesNothing) {
    const struct {
        double X;
        const char* Text;
    } Rows[] = {{480, "Q = 4.00 cms   WS Elev = 10.75 m"},
                {620, "Q = 6.00 cms   WS Elev = 11.00 m"},
                {900, "Q = 10.00 cms   above the table (6.0 cms at 11.00 m)"},
                {200, ""},
                {901, ""}};
    // A marker no row would produce, to show that the pointer does not store what it reads.
    W->Plot.ReadoutQ = 3;
    for (const auto& R : Rows) {
        EXPECT_EQ(RatingPointerText(W->Plot, W->Rating, W->Project, R.X), R.Text) << R.X;
    }
    EXPECT_EQ(W->Plot.ReadoutQ, 3);
    EXPECT_EQ(W->Plot.SectionRaise, 0.3);
    EXPECT_EQ(W->App.XSPlotSource, SectionSource::Project);
}

TEST_F(RatingReadouts, TheSectionShowsTheWaterAndTheLabel) {
    ASSERT_TRUE(RatingReadout(W->Plot, W->App, W->Rating, W->Project, 480));
    RecordingSurface S;
    DrawSectionWindow(S, W->Plot, W->App);
    EXPECT_EQ(S.TextsEqual("WS Elev = 10.75 at Q: 4.0").size(), 1u);
    EXPECT_EQ(test::LinesIn(S, PaletteColour::LightBlue, 4).size(), 1u);
    // 10.75 is above the bed at 10 and below both overbanks, so the water ends at the channel
    // sides, stations 10 and 15.
    EXPECT_NEAR(W->Plot.LeftWaterEdge, 10, 1e-12);
    EXPECT_NEAR(W->Plot.RightWaterEdge, 15, 1e-12);
}

// The table ends at 6 cms: a discharge above it has no water surface to show,
// and the label says where the table ends.
TEST_F(RatingReadouts, AboveTheTableTheSectionShowsNoWater) {
    struct Row {
        double X;
        const char* Label;
        std::size_t WaterLines;
    };
    // Rows above the table alternate with rows within it, so a missing water line must not carry
    // over to the next click. Exactly 6 cms still counts as within the table.
    const Row Rows[] = {
        {900, "Q: 10.0 is above the table (6.0 cms at 11.00 m)", 0},
        {620, "WS Elev = 11.00 at Q: 6.0", 1},
        {690, "Q: 7.0 is above the table (6.0 cms at 11.00 m)", 0},
        {480, "WS Elev = 10.75 at Q: 4.0", 1},
    };
    for (const Row& R : Rows) {
        ASSERT_TRUE(RatingReadout(W->Plot, W->App, W->Rating, W->Project, R.X)) << R.X;
        RecordingSurface S;
        DrawSectionWindow(S, W->Plot, W->App);
        EXPECT_EQ(S.TextsEqual(R.Label).size(), 1u) << R.X;
        EXPECT_EQ(test::LinesIn(S, PaletteColour::LightBlue, 4).size(), R.WaterLines) << R.X;
    }
}

// One flow over 400 m, water from 10.5 to 10.9 m, bed slope 0.001.
struct ProfileReadouts : Readouts {
    void SetUp() override {
        Readouts::SetUp();
        // The bed rises by this much for each metre of station, which is what raises a section
        // opened from the profile.
        W->Project.ChannelSlope = 0.001;
        ProfileSet& G = W->Profiles;
        G.ProfilePoints[1] = 2;
        // The point comes first and the flow second. Point 1 keeps its default station.
        G.ProfileSta(2, 1) = 400;
        G.ProfileWSElev(1, 1) = 10.5;
        G.ProfileWSElev(2, 1) = 10.9;
        RecordingSurface S;
        // Leaves the 400 m station axis in the plot state, so it has to follow the profile data.
        DrawProfilePlot(S, W->Plot, W->Profiles, W->Project, 1);
    }
};

TEST_F(ProfileReadouts, AClickRaisesTheSectionByTheBedSlope) {
    // x 350 is station 300.
    EXPECT_TRUE(ProfileReadout(W->Plot, W->App, W->Profiles, W->Project, 350));
    EXPECT_EQ(W->App.XSPlotSource, SectionSource::ProfileClick);
    // (800 - 350) / 600 of 400 m is 300. The bed there is 300 * 0.001 = 0.3 higher, and three
    // quarters of the way from 10.5 to 10.9 is 10.8.
    EXPECT_NEAR(W->Plot.ReadoutSta, 300, 1e-9);
    EXPECT_NEAR(W->Plot.SectionRaise, 0.3, 1e-12);
    EXPECT_NEAR(W->Plot.ReadoutWSElev, 10.8, 1e-12);
    EXPECT_NEAR(W->Plot.OutlineTopSeed, 10.8, 1e-12);

    RecordingSurface S;
    DrawSectionWindow(S, W->Plot, W->App);
    EXPECT_EQ(S.TextsEqual("WS Elev = 10.80 at STA: 300").size(), 1u);
    // The raised bed (10.3 m) is the bottom of the axis.
    EXPECT_EQ(W->Plot.ElevAxisMin, 10);
}

TEST_F(ProfileReadouts, ThePointerReadsTheStationAndWaterSurface) {
    EXPECT_EQ(ProfilePointerText(W->Plot, W->Profiles, 1, 350),
              "STA = 300.0 m   WS Elev = 10.80 m");
    // x 800 is station 0, the downstream end, and reads as nothing, like a position outside the
    // window.
    EXPECT_EQ(ProfilePointerText(W->Plot, W->Profiles, 1, 800), "");
    EXPECT_EQ(ProfilePointerText(W->Plot, W->Profiles, 1, 150), "");
    EXPECT_EQ(W->Plot.ReadoutSta, 0);
}

TEST(SectionPointerText, ReadsTheBedUnderThePointerAlongTheOutline) {
    struct Row {
        std::vector<double> Sta, Elev;
        double Raise, X;
        const char* Text;
    };
    // Station 2.5 is halfway down from 12 to 10, which is 11, and the raise of 0.3 makes it 11.30.
    // Both edges, x 100 and 900, still read; an outline without width gives no text anywhere.
    const Row Rows[] = {
        // A V over 10 m: x 300 is station 2.5 on the left slope.
        {{0, 5, 10}, {12, 10, 12}, 0.3, 300, "STA = 2.5 m   Bed Elev = 11.30 m"},
        {{0, 5, 10}, {12, 10, 12}, 0, 900, "STA = 10.0 m   Bed Elev = 12.00 m"},
        // At a wall the bed is the bottom it stands on.
        {{0, 0, 5, 5}, {13, 12, 12, 13}, 0, 100, "STA = 0.0 m   Bed Elev = 12.00 m"},
        {{0, 5, 10}, {12, 10, 12}, 0, 99, ""},
        {{0, 5, 10}, {12, 10, 12}, 0, 901, ""},
        {{3, 3}, {12, 10}, 0, 500, ""},
    };
    for (const Row& R : Rows) {
        PlotState P;
        P.Outline.Count = static_cast<std::int16_t>(R.Sta.size());
        for (std::size_t I = 0; I < R.Sta.size(); ++I) {
            // The rows count from 0 and the outline from 1.
            P.Outline.Station[static_cast<int>(I) + 1] = R.Sta[I];
            P.Outline.Elevation[static_cast<int>(I) + 1] = R.Elev[I];
        }
        EXPECT_EQ(SectionPointerText(P, R.Raise, R.X), R.Text) << R.X;
    }
}

TEST_F(ProfileReadouts, AClickAtOrBeyondTheStationWindowOpensNothing) {
    for (double X : {100.0, 200.0, 800.0, 850.0}) {
        W->App.XSPlotSource = SectionSource::Project;
        W->Plot.SectionRaise = 0.7;
        EXPECT_FALSE(ProfileReadout(W->Plot, W->App, W->Profiles, W->Project, X)) << X;
        EXPECT_EQ(W->App.XSPlotSource, SectionSource::ProfileClick);
        // A refused profile click keeps the old raise, where a refused rating click sets it to 0.
        EXPECT_EQ(W->Plot.SectionRaise, 0.7);
    }
}

TEST_F(ProfileReadouts, ABlankProfilePlotOpensNothing) {
    W->Project.FlowCount = 0;
    RecordingSurface S;
    // SetUp left a valid axis on which x 500 is station 200, so only this blank drawing can make
    // the click below fail.
    DrawProfilePlot(S, W->Plot, W->Profiles, W->Project, 1);
    EXPECT_FALSE(ProfileReadout(W->Plot, W->App, W->Profiles, W->Project, 500));
}

TEST_F(ProfileReadouts, AUserDefinedSectionKeepsItsOwnPoints) {
    ProjectData& D = W->Project;
    D.Shape = ChannelShape::UserDefined;
    D.PointCount = 3;
    D.Station[1] = 0;
    D.Elevation[1] = 12;
    D.Station[2] = 5;
    D.Elevation[2] = 10;
    D.Station[3] = 10;
    D.Elevation[3] = 12;
    D.ChannelSlope = 0.02;
    W->Profiles.ProfileSta(2, 1) = 100;
    W->Profiles.ProfileWSElev(1, 1) = 12;
    W->Profiles.ProfileWSElev(2, 1) = 12.4;
    RecordingSurface Profile;
    // The reach is now 100 m long. Without drawing again, x 500 would still be read on the 400 m
    // axis.
    DrawProfilePlot(Profile, W->Plot, W->Profiles, D, 1);

    // x 500 is station 50: the ground is drawn 1 m higher.
    ASSERT_TRUE(ProfileReadout(W->Plot, W->App, W->Profiles, D, 500));
    EXPECT_EQ(W->Plot.Outline.Count, 3);
    // The outline keeps the elevations as entered; the raise of 50 * 0.02 = 1 m is stored apart
    // and added when the section is drawn.
    EXPECT_EQ(W->Plot.Outline.Elevation[2], 10);
    RecordingSurface S;
    DrawSectionWindow(S, W->Plot, W->App);
    EXPECT_EQ(W->Plot.ElevAxisMin, 11);
    EXPECT_EQ(S.TextsEqual("WS Elev = 12.20 at STA: 50").size(), 1u);
    // Raised ground at 13, 11, 13: the water meets it at stations 2 and 8.
    EXPECT_NEAR(W->Plot.LeftWaterEdge, 2, 1e-9);
    // The raised ground falls 0.4 m for each metre of station. The water at 12.2 is 0.8 below the
    // ends at 13, so it starts 2 m in from either side.
    EXPECT_NEAR(W->Plot.RightWaterEdge, 8, 1e-9);
}

} // namespace
} // namespace fluvix
