/*
 * Checks the cross-section plot: ground line, axes, bank marks, water line and readout label.
 * Outlines are written out by hand, put into the plot state with a water level and drawn onto a
 * recording surface. Finding the water edges is tested by itself, since the water line runs
 * between them. The source of the readout in the application state selects the label's wording,
 * and the window drawing also uses it to decide whether water is shown. Stations are stretched
 * over x 100 to 900 whatever the width of the section; elevations run upwards from y 800.
 */
#include "plots/SectionPlot.h"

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

// Points are stored from index 1 in the order given, left to right. The bank stations are set
// independently and need not match a point.
SectionOutline Outline(std::initializer_list<std::pair<double, double>> Points, double LeftBank,
                       double RightBank) {
    SectionOutline O;
    for (const auto& [Station, Elevation] : Points) {
        ++O.Count;
        O.Station[O.Count] = Station;
        O.Elevation[O.Count] = Elevation;
    }
    O.LeftBankSta = LeftBank;
    O.RightBankSta = RightBank;
    return O;
}

// The U of a 4 m rectangular channel at 10 m without overbanks.
SectionOutline NarrowRectangle() {
    return Outline({{0, 10.5}, {0, 10}, {0, 10}, {0, 10}, {4, 10}, {4, 10}, {4, 10}, {4, 10.5}}, 0,
                   4);
}

// A V from 10 m down to 5 m at station 5 and up again at station 10.
SectionOutline Vee() {
    return Outline({{0, 10}, {5, 5}, {10, 10}}, 2, 8);
}

TEST(DrawSectionPlot, NarrowRectangleWithoutWater) {
    PlotState P;
    P.Outline = NarrowRectangle();
    RecordingSurface S;
    DrawSectionPlot(S, P);

    // The axis takes in the whole metres around the outline, 10 to 11, so 1 m covers 600 units and
    // the wall top at 10.5 lies at y 500.
    EXPECT_EQ(P.ElevAxisMin, 10);
    EXPECT_EQ(P.ElevAxisMax, 11);
    const std::vector<std::string> Texts = S.Texts();
    // The order is part of the check: elevations first, then stations, the extra end station, and
    // the bank names last.
    EXPECT_EQ(Texts, (std::vector<std::string>{"10", "11", "0", "10", "4", "Left Bank",
                                               "Main Channel", "Right Bank"}));
    // The 10 m station line falls beyond the picture; the extra line is at 4 m.
    EXPECT_EQ(OnlyText(S, "4").X1, 890);

    const auto Outline = LinesIn(S, PaletteColour::Foreground, 4);
    // Eight points make seven segments, including those of no length where points coincide.
    ASSERT_EQ(Outline.size(), 7u);
    EXPECT_EQ(Outline[0].X1, 100);
    EXPECT_EQ(Outline[0].Y1, 500);
    EXPECT_EQ(Outline[0].Y2, 800);
    EXPECT_EQ(Outline[6].X2, 900);
    EXPECT_EQ(Outline[6].Y2, 500);

    // "Left Bank" is centred over a stretch of no width at x 100.
    const DrawOp Left = OnlyText(S, "Left Bank");
    // The names are shifted left by a fixed amount from the middle of their stretch: 35 units for
    // the banks, 45 for the main channel.
    EXPECT_EQ(Left.X1, 65);
    EXPECT_EQ(Left.Y1, 80);
    EXPECT_EQ(Left.Colour, PaletteColour::Foreground);
    EXPECT_EQ(OnlyText(S, "Main Channel").X1, 455);
    EXPECT_EQ(OnlyText(S, "Right Bank").X1, 865);
}

TEST(DrawBankMarks, StrokesAtEndsAndBanksThenTheLineBetween) {
    RecordingSurface S;
    DrawBankMarks(S, Outline({{0, 13}, {10, 12}, {15, 10}, {25, 12.5}}, 10, 15));
    const auto Marks = LinesIn(S, PaletteColour::Green, 1);
    ASSERT_EQ(Marks.size(), 5u);
    // The section is 25 m wide, so a station lies at 100 + 800 * station / 25: 10 gives 420 and 15
    // gives 580.
    const double Xs[] = {100, 420, 580, 900};
    for (int I = 0; I < 4; ++I) {
        EXPECT_EQ(Marks[I].X1, Xs[I]);
        EXPECT_EQ(Marks[I].X2, Xs[I]);
        EXPECT_EQ(Marks[I].Y1, 190);
        EXPECT_EQ(Marks[I].Y2, 130);
    }
    EXPECT_EQ(Marks[4].X1, 100);
    EXPECT_EQ(Marks[4].X2, 900);
    EXPECT_EQ(Marks[4].Y1, 160);
    EXPECT_EQ(Marks[4].Y2, 160);
    // The left stretch runs from 100 to 420, with its middle at 260; less 35 that is 225.
    EXPECT_EQ(OnlyText(S, "Left Bank").X1, 225);
    EXPECT_EQ(OnlyText(S, "Main Channel").X1, 455);
    EXPECT_EQ(OnlyText(S, "Right Bank").X1, 705);
}

TEST(FindWaterEdges, UsesTheOutermostCrossings) {
    struct Row {
        const char* Name;
        SectionOutline O;
        double Water, Raise;
        bool Wet;
        double Left, Right;
    };
    // In the vee, 8.5 is 1.5 m below the top of a 1:1 side, so the edges are at 1.5 and 8.5. For
    // the island, the left edge is 2 * 2 / 5 = 0.8 and the right 6 + 2 * 3 / 5 = 7.2; the dry
    // point between them is ignored. Where an end point is wet, that end is the edge.
    const Row Rows[] = {
        {"vee", Vee(), 8.5, 0, true, 1.5, 8.5},
        {"raised vee", Vee(), 9.5, 1, true, 1.5, 8.5},
        {"island", Outline({{0, 10}, {2, 5}, {4, 9}, {6, 5}, {8, 10}}, 2, 6), 8, 0, true, 0.8, 7.2},
        {"first point wet", Outline({{0, 4}, {5, 2}, {10, 10}}, 2, 8), 6, 0, true, 0, 7.5},
        {"last point wet", Outline({{0, 10}, {5, 2}, {10, 4}}, 2, 8), 6, 0, true, 2.5, 10},
        // A point exactly at the water is dry.
        {"at the lowest point", Vee(), 5, 0, false, -1, -1},
        {"below every point", Vee(), 3, 0, false, -1, -1},
    };
    for (const Row& R : Rows) {
        PlotState P;
        P.Outline = R.O;
        P.ReadoutWSElev = R.Water;
        // The raise lifts the ground, not the water: a level of 9.5 with a raise of 1 meets the
        // outline where 8.5 would without it.
        P.SectionRaise = R.Raise;
        // The preset -1 shows in the dry rows that a failed search leaves both edges as they were.
        P.LeftWaterEdge = P.RightWaterEdge = -1;
        EXPECT_EQ(FindWaterEdges(P), R.Wet) << R.Name;
        EXPECT_NEAR(P.LeftWaterEdge, R.Left, 1e-12) << R.Name;
        EXPECT_NEAR(P.RightWaterEdge, R.Right, 1e-12) << R.Name;
    }
}

TEST(DrawSectionWithWater, WaterLineAndRatingLabel) {
    PlotState P;
    P.Outline = Vee();
    P.ReadoutWSElev = 8.5;
    P.ReadoutQ = 25;
    AppState A;
    A.XSPlotSource = SectionSource::RatingClick;
    RecordingSurface S;
    DrawSectionWithWater(S, P, A);

    EXPECT_EQ(P.ElevAxisMin, 5);
    // The outline ends exactly at 10, yet the axis goes on to 11, leaving room above the ground.
    EXPECT_EQ(P.ElevAxisMax, 11);
    const auto Water = LinesIn(S, PaletteColour::LightBlue, 4);
    ASSERT_EQ(Water.size(), 1u);
    // Edge station 1.5 of 10 gives 100 + 0.15 * 800 = 220. The 6 m axis makes 1 m 100 units, so
    // 8.5 lies at 800 - 350 = 450.
    EXPECT_EQ(Water[0].X1, 220);
    EXPECT_EQ(Water[0].X2, 780);
    EXPECT_EQ(Water[0].Y1, 450);
    EXPECT_EQ(Water[0].Y2, 450);
    EXPECT_EQ(Water[0].Style, LineStyle::Solid);

    const DrawOp Label = OnlyText(S, "WS Elev = 8.50 at Q: 25.0");
    EXPECT_EQ(Label.X1, 400);
    // The label starts 30 units above the water line.
    EXPECT_EQ(Label.Y1, 420);
    EXPECT_EQ(Label.Colour, PaletteColour::Foreground);
    EXPECT_EQ(LinesIn(S, PaletteColour::Green, 1).size(), 5u);
    // The grid and the water line run under the label, not through it.
    EXPECT_TRUE(test::OnBackground(S, "WS Elev = 8.50 at Q: 25.0"));
}

TEST(DrawSectionWithWater, RaisedSectionFromTheProfile) {
    PlotState P;
    P.Outline = Vee();
    P.SectionRaise = 1;
    P.ReadoutWSElev = 9.5;
    P.ReadoutSta = 50;
    AppState A;
    A.XSPlotSource = SectionSource::ProfileClick;
    RecordingSurface S;
    DrawSectionWithWater(S, P, A);

    // Both axis limits move up with the raised ground, from 5 and 11 to 6 and 12.
    EXPECT_EQ(P.ElevAxisMin, 6);
    EXPECT_EQ(P.ElevAxisMax, 12);
    const auto Ground = LinesIn(S, PaletteColour::Foreground, 4);
    ASSERT_EQ(Ground.size(), 2u);
    // 11 m (10 raised by 1) at y 300, the 6 m bottom at y 800.
    EXPECT_EQ(Ground[0].Y1, 300);
    EXPECT_EQ(Ground[0].Y2, 800);
    // Opened from the profile, the label names the station instead of the discharge.
    EXPECT_EQ(OnlyText(S, "WS Elev = 9.50 at STA: 50").X1, 400);
}

TEST(DrawSectionWithWater, WithoutAWetPointOrWidthNoWaterLineIsDrawn) {
    struct Row {
        const char* Name;
        SectionOutline O;
        double Water;
    };
    const Row Rows[] = {
        {"water at the lowest point", Vee(), 5},
        {"outline without width", Outline({{3, 10}, {3, 5}}, 3, 3), 8},
    };
    for (const Row& R : Rows) {
        PlotState P;
        P.Outline = R.O;
        P.ReadoutWSElev = R.Water;
        P.ReadoutQ = 1;
        AppState A;
        A.XSPlotSource = SectionSource::RatingClick;
        RecordingSurface S;
        DrawSectionWithWater(S, P, A);
        // In the second row the water does lie between the two points, but both share station 3,
        // so there is no width to scale by. The ground line must still be drawn.
        EXPECT_TRUE(LinesIn(S, PaletteColour::LightBlue, 4).empty()) << R.Name;
        EXPECT_FALSE(LinesIn(S, PaletteColour::Foreground, 4).empty()) << R.Name;
        EXPECT_TRUE(test::AllCoordinatesFinite(S)) << R.Name;
    }
}

TEST(DrawSectionWindow, ProjectFormOpeningDrawsNoWater) {
    PlotState P;
    P.Outline = Vee();
    // This level would wet the vee, so it is the source alone that keeps the water out.
    P.ReadoutWSElev = 8.5;
    AppState A;
    A.XSPlotSource = SectionSource::Project;
    RecordingSurface S;
    DrawSectionWindow(S, P, A);
    EXPECT_TRUE(LinesIn(S, PaletteColour::LightBlue, 4).empty());
    EXPECT_TRUE(S.TextsEqual("WS Elev = 8.50").empty());
    EXPECT_EQ(P.ElevAxisMax, 11);
}

TEST(DrawSectionWindow, AxisTitlesOnABackgroundWithAndWithoutWater) {
    for (const SectionSource Source :
         {SectionSource::Project, SectionSource::RatingClick, SectionSource::ProfileClick}) {
        PlotState P;
        P.Outline = Vee();
        P.ReadoutWSElev = 8.5;
        AppState A;
        A.XSPlotSource = Source;
        RecordingSurface S;
        DrawSectionWindow(S, P, A);
        const DrawOp Elevation = OnlyText(S, "Elevation (m)");
        EXPECT_EQ(Elevation.X1, 10) << static_cast<int>(Source);
        EXPECT_EQ(Elevation.Y1, 140) << static_cast<int>(Source);
        const DrawOp Station = OnlyText(S, "Station (m)");
        // The title is centred at x 500 and y 960, so half its measured size is added back before
        // comparing.
        EXPECT_EQ(Station.X1 + S.TextWidth("Station (m)") / 2, 500) << static_cast<int>(Source);
        EXPECT_EQ(Station.Y1 + S.TextHeight("") / 2, 960) << static_cast<int>(Source);
        EXPECT_TRUE(test::OnBackground(S, "Elevation (m)")) << static_cast<int>(Source);
        EXPECT_TRUE(test::OnBackground(S, "Station (m)")) << static_cast<int>(Source);
    }
}

} // namespace
} // namespace fluvix
