/*
 * Draws water-surface profiles onto a recording surface and compares the recorded lines, texts,
 * boxes and fills with coordinates worked out by hand. The fixture supplies one flow on a mild
 * slope; its tests may change the profile or the project data, then call the drawing or axis code
 * and read back the plot state, the surface or both. Station 0 is the downstream end and is drawn
 * on the right at x 800, with the upstream end at x 200. The discharge note and the water-level
 * lookup by station are tested directly, without a surface.
 */
#include "plots/ProfilePlot.h"

#include "plots/AxisTitles.h"
#include "plots/PlotOps.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace fluvix {
namespace {

using test::DrawOp;
using test::LinesIn;
using test::OnlyText;
using test::RecordingSurface;

// Fills one flow's points from index 1 and sets the count last. Points from an earlier, longer
// list are not erased: when a test goes from two points to one, the second stays in the set and
// only the count of 1 leaves it out.
void SetProfile(ProfileSet& G, std::int16_t Flow,
                std::initializer_list<std::pair<double, double>> StationAndWS) {
    std::int16_t N = 0;
    for (const auto& [Station, WS] : StationAndWS) {
        ++N;
        G.ProfileSta(N, Flow) = Station;
        G.ProfileWSElev(N, Flow) = WS;
    }
    G.ProfilePoints[Flow] = N;
}

std::vector<double> Coords(const DrawOp& Op) {
    return {Op.X1, Op.Y1, Op.X2, Op.Y2};
}

// The "Mild - Normal" profile: 100 m, bed at 10 m, slope 0.001, normal depth
// 1.5 m, critical depth 0.75 m.
struct MildNormal : ::testing::Test {
    void SetUp() override {
        D.Shape = ChannelShape::Rectangular;
        D.MainElev = 10;
        D.ChannelSlope = 0.001;
        // Two flows are declared although only flow 1 gets a profile here, so a test can fill and
        // draw flow 2 without touching the project data.
        D.FlowCount = 2;
        G.ProfileType[1] = "Mild - Normal";
        G.NormalDepth[1] = 1.5;
        G.CriticalDepth[1] = 0.75;
        SetProfile(G, 1, {{0, 11.5}, {100, 11.6}});
    }
    ProjectData D;
    ProfileSet G;
    PlotState P;
    RecordingSurface S;
};

TEST_F(MildNormal, AxesBedAndDepthLines) {
    DrawProfilePlot(S, P, G, D, 1);
    EXPECT_EQ(P.DrawnFlow, 1);
    EXPECT_EQ(P.ElevAxisMin, 10);
    EXPECT_EQ(P.ElevAxisMax, 12);
    EXPECT_EQ(P.ProfileLength, 100);
    EXPECT_EQ(S.TextsEqual("11").size(), 1u);
    EXPECT_EQ(S.TextsEqual("12").size(), 1u);
    EXPECT_EQ(OnlyText(S, "100").X1, 190);

    const auto Bed = LinesIn(S, PaletteColour::Foreground, 4);
    ASSERT_EQ(Bed.size(), 1u);
    // The axis spans 2 m between y 800 and y 200, so 1 m is 300 units. The bed rises 0.001 * 100 =
    // 0.1 m towards the upstream end, which is 30 units: from 800 to 770.
    EXPECT_EQ(Coords(Bed[0]), (std::vector<double>{800, 800, 200, 770}));

    const auto Normal = LinesIn(S, PaletteColour::LightGreen, 1);
    ASSERT_EQ(Normal.size(), 2u);
    // The depth is added to the bed at both ends: 10 + 1.5 = 11.5 lies at 800 - 1.5 * 300 = 350,
    // and 11.6 at 320. The second line of this colour is the sample in the legend.
    EXPECT_EQ(Coords(Normal[0]), (std::vector<double>{800, 350, 200, 320}));
    EXPECT_EQ(Normal[0].Style, LineStyle::Dash);
    EXPECT_EQ(Coords(Normal[1]), (std::vector<double>{825, 710, 855, 710}));

    const auto Critical = LinesIn(S, PaletteColour::LightRed, 1);
    ASSERT_EQ(Critical.size(), 2u);
    EXPECT_EQ(Coords(Critical[0]), (std::vector<double>{800, 575, 200, 545}));
    EXPECT_EQ(Critical[0].Style, LineStyle::Dot);
    EXPECT_EQ(Coords(Critical[1]), (std::vector<double>{825, 760, 855, 760}));

    // The water surface lies on the normal-depth line.
    const auto Water = LinesIn(S, PaletteColour::LightBlue, 2);
    ASSERT_EQ(Water.size(), 1u);
    EXPECT_EQ(Coords(Water[0]), (std::vector<double>{800, 350, 200, 320}));
    EXPECT_EQ(Water[0].Style, LineStyle::Solid);

    const DrawOp Title = OnlyText(S, "Flow Description : Mild - Normal");
    EXPECT_EQ(Title.X1, 50);
    EXPECT_EQ(Title.Y1, 50);
    EXPECT_EQ(Title.Colour, PaletteColour::Foreground);
}

TEST_F(MildNormal, ElevationAxisReachesAboveTheHighestWaterSurface) {
    struct Row {
        const char* Name;
        std::initializer_list<std::pair<double, double>> Points;
        double Top;
    };
    const Row Rows[] = {
        {"rising upstream", {{0, 11.5}, {100, 11.6}}, 12},
        {"S1 curve above the upstream end", {{0, 14.2}, {30, 13.1}, {60, 11.7}, {100, 11.6}}, 15},
        {"highest between the ends", {{0, 11.2}, {40, 13.7}, {100, 11.9}}, 14},
    };
    for (const Row& R : Rows) {
        SetProfile(G, 1, R.Points);
        // The axis top follows the highest point anywhere in the profile, not just the ends: 13.7
        // at station 40 gives 14 although the ends are at 11.2 and 11.9.
        SetProfileAxes(P, G, D, 1);
        EXPECT_EQ(P.ElevAxisMax, R.Top) << R.Name;
        EXPECT_EQ(P.ElevAxisMin, 10) << R.Name;
    }
}

TEST_F(MildNormal, LegendGoesLowWhenTheDownstreamWaterIsHigh) {
    struct Row {
        double DownstreamWS, Top;
    };
    // Axis 10 to 12: the middle is 11.
    const Row Rows[] = {{11.5, 670}, {11, 200}, {10.8, 200}};
    for (const Row& R : Rows) {
        // The upstream level stays at 11.6, which holds the axis at 10 to 12 in each row. Water
        // exactly at the middle still leaves the legend at the top, so the comparison is strict.
        SetProfile(G, 1, {{0, R.DownstreamWS}, {100, 11.6}});
        // A fresh surface for each row keeps the single-box check from counting boxes of earlier
        // rows.
        RecordingSurface Surface;
        DrawProfilePlot(Surface, P, G, D, 1);
        const auto Boxes = Surface.OfKind(DrawOp::Kind::Box);
        ASSERT_EQ(Boxes.size(), 1u);
        EXPECT_EQ(Coords(Boxes[0]), (std::vector<double>{820, R.Top, 970, R.Top + 230}));
        EXPECT_EQ(Boxes[0].Colour, PaletteColour::Black);
        EXPECT_EQ(Boxes[0].Style, LineStyle::Solid);
        EXPECT_EQ(Boxes[0].Width, 1);
        EXPECT_EQ(OnlyText(Surface, "Normal").Y1, R.Top + 20);
        EXPECT_EQ(OnlyText(Surface, "Normal").X1, 870);
        EXPECT_EQ(OnlyText(Surface, "Critical").Y1, R.Top + 70);
    }
}

TEST_F(MildNormal, NotesNameTheDischargeTheLegendLinesAndTheAxes) {
    D.Discharge[1] = 90;
    DrawProfilePlot(S, P, G, D, 1);
    // The downstream water at 11.5 lies above the middle: the legend is low.
    struct Row {
        const char* Text;
        double X, Y;
    };
    // The discharge follows the title on the same line, so its x depends on the title's width,
    // including the four trailing spaces that separate the two.
    const double TitleEnd = 50 + S.TextWidth("Flow Description : Mild - Normal    ");
    const Row Rows[] = {
        {"Q = 90 cms", TitleEnd, 50},
        {"Water surface", 870, 790},
        {"Bed", 870, 840},
        {"Elevation (m)", 10, 140},
        {"Station (m)", 500 - S.TextWidth("Station (m)") / 2, 960 - S.TextHeight("") / 2},
    };
    for (const Row& R : Rows) {
        const DrawOp Text = OnlyText(S, R.Text);
        EXPECT_EQ(Text.X1, R.X) << R.Text;
        EXPECT_EQ(Text.Y1, R.Y) << R.Text;
        EXPECT_EQ(Text.Colour, PaletteColour::Foreground) << R.Text;
    }
    for (const char* Title : {"Elevation (m)", "Station (m)"}) {
        EXPECT_TRUE(test::OnBackground(S, Title)) << Title;
    }

    // The new entries show swatches inside the grown box, not lines.
    const auto Swatches = S.OfKind(DrawOp::Kind::Fill);
    // Further fills may follow, but the two legend swatches must come first because they are
    // picked by index.
    ASSERT_GE(Swatches.size(), 2u);
    // Each swatch is as thick as the line it stands for: 2 units for the water surface, 4 for the
    // bed.
    EXPECT_EQ(Coords(Swatches[0]), (std::vector<double>{825, 809, 855, 811}));
    EXPECT_EQ(Swatches[0].Colour, PaletteColour::LightBlue);
    EXPECT_EQ(Coords(Swatches[1]), (std::vector<double>{825, 858, 855, 862}));
    EXPECT_EQ(Swatches[1].Colour, PaletteColour::Foreground);
}

TEST(DischargeNote, ShortestExactDecimal) {
    struct Row {
        double Q;
        const char* Text;
    };
    // The text has just as many decimals as the value needs: no trailing zeros on 90, and no
    // binary rounding digits on 0.1.
    const Row Rows[] = {{90, "Q = 90 cms"},
                        {12.5, "Q = 12.5 cms"},
                        {0.1, "Q = 0.1 cms"},
                        {1234.5678, "Q = 1234.5678 cms"}};
    for (const Row& R : Rows) {
        EXPECT_EQ(DischargeNote(R.Q, UnitSystem::SI), R.Text) << R.Q;
    }
}

TEST_F(MildNormal, AnotherFlowIsDrawnAlone) {
    G.ProfileType[2] = "M1";
    SetProfile(G, 2, {{0, 12.2}, {50, 12.4}, {240, 12.5}});
    DrawProfilePlot(S, P, G, D, 2);
    EXPECT_EQ(P.DrawnFlow, 2);
    EXPECT_EQ(P.ProfileLength, 240);
    // Three points make two water segments; a third or fourth would mean that flow 1 was drawn as
    // well.
    EXPECT_EQ(LinesIn(S, PaletteColour::LightBlue, 2).size(), 2u);
    EXPECT_EQ(S.TextsEqual("Flow Description : M1").size(), 1u);
    EXPECT_TRUE(S.TextsEqual("240").empty());
}

TEST_F(MildNormal, NoFlowDrawsNothingAndForgetsTheLength) {
    // This first drawing sets the length to 100, so the final check for 0 shows that the second
    // call resets it.
    DrawProfilePlot(S, P, G, D, 1);
    // A later calculation without flows keeps the old profile in the set.
    D.FlowCount = 0;
    RecordingSurface Blank;
    DrawProfilePlot(Blank, P, G, D, 1);
    EXPECT_TRUE(Blank.Ops.empty());
    EXPECT_EQ(P.ProfileLength, 0);
}

TEST_F(MildNormal, AProfileWithoutLengthDrawsNothing) {
    // One point gives a profile of zero length, which could not be scaled to the width of the
    // plot.
    SetProfile(G, 1, {{0, 11.5}});
    DrawProfilePlot(S, P, G, D, 1);
    EXPECT_TRUE(S.Ops.empty());
    EXPECT_EQ(P.ProfileLength, 0);
}

TEST(WSElevAtStation, InterpolatesBetweenProfilePoints) {
    ProfileSet G;
    SetProfile(G, 3, {{0, 10}, {100, 11}, {240, 12.4}});
    struct Row {
        double Station, WS;
    };
    // Between points the level is linear: station 170 is halfway from 100 to 240, so 11 + 0.5 *
    // 1.4 = 11.7. Stations outside the profile take the level of the nearer end.
    const Row Rows[] = {{0, 10},     {50, 10.5},  {100, 11}, {170, 11.7},
                        {240, 12.4}, {300, 12.4}, {-5, 10}};
    for (const Row& R : Rows) {
        EXPECT_NEAR(WSElevAtStation(G, 3, R.Station), R.WS, 1e-12) << R.Station;
    }
}

TEST(WSElevAtStation, AJumpAtOneStationTakesTheFirstPointThere) {
    ProfileSet G;
    SetProfile(G, 1, {{0, 10}, {50, 10.5}, {50, 11.5}, {100, 12}});
    EXPECT_NEAR(WSElevAtStation(G, 1, 50), 10.5, 1e-12);
    // Upstream of the jump the second point at station 50 counts: 11.5 + 0.5 * (12 - 11.5) =
    // 11.75.
    EXPECT_NEAR(WSElevAtStation(G, 1, 75), 11.75, 1e-12);
}

} // namespace
} // namespace fluvix
