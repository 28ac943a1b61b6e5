/*
 * Draws the axes of the section and profile plots onto a recording surface and checks the recorded
 * lines and labels by coordinate. Horizontal lines belong to the elevation grid and vertical ones
 * to the station grid, which is how the tests tell them apart; labels are found by the fixed x or
 * y of their axis. Expected positions are whole units, since the drawing code rounds down, so they
 * are compared exactly. The last tests cover axes without length and coordinates too large for a
 * step to move them.
 */
#include "plots/PlotAxes.h"

#include "plots/PlotOps.h"

#include <gtest/gtest.h>

namespace fluvix {
namespace {

using test::DrawOp;
using test::RecordingSurface;

// Sets the elevation range only. The profile length and the outline keep their defaults, so a test
// that needs a station axis has to add one of them.
PlotState ElevAxis(double Min, double Max) {
    PlotState P;
    P.ElevAxisMin = Min;
    P.ElevAxisMax = Max;
    return P;
}

// A flat bed of two points. Outline points count from 1, so index 0 is left alone.
SectionOutline Spanning(double First, double Last) {
    SectionOutline O;
    O.Count = 2;
    O.Station[1] = First;
    O.Station[2] = Last;
    O.Elevation[1] = O.Elevation[2] = 10;
    return O;
}

// Texts printed at the given y, in order.
std::vector<DrawOp> TextsAtY(const RecordingSurface& S, double Y) {
    std::vector<DrawOp> Found;
    for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Text)) {
        if (Op.Y1 == Y) {
            Found.push_back(Op);
        }
    }
    return Found;
}

// Finds the elevation labels, which share x 50 whatever their height. The exact comparison works
// because the position is a whole number.
std::vector<DrawOp> TextsAtX(const RecordingSurface& S, double X) {
    std::vector<DrawOp> Found;
    for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Text)) {
        if (Op.X1 == X) {
            Found.push_back(Op);
        }
    }
    return Found;
}

TEST(ElevStep, FollowsTheRangeBands) {
    struct Row {
        double Min, Max, Step;
    };
    // Ranges up to 5 step by 1, up to 10 by 2, up to 25 by 5 and up to 50 by 10. The two rows
    // beyond that fit a fifth of the range cut to a whole number: 51 / 5 = 10.2 gives 10 and 73 /
    // 5 = 14.6 gives 14. The last row starts at 100 to show that the range counts, not the top.
    const Row Rows[] = {{12, 15, 1}, {0, 5, 1},   {0, 7, 2},   {0, 10, 2},  {0, 11, 5},
                        {0, 25, 5},  {0, 26, 10}, {0, 50, 10}, {0, 51, 10}, {100, 173, 14}};
    for (const Row& R : Rows) {
        EXPECT_EQ(ElevStep(ElevAxis(R.Min, R.Max)), R.Step) << R.Min << ".." << R.Max;
    }
}

TEST(SectionAxes, ElevationGridStepsUpToTheTopWhenTheStepDividesTheRange) {
    struct Row {
        double Min, Max;
        std::vector<std::string> Labels;
        std::vector<double> Ys;
    };
    // The axis is 600 units high, from y 800 up to 200. Over 7 m a step of 2 m is 171.4 units, so
    // the lines fall at 628.6, 457.1 and 285.7 and are rounded down.
    const Row Rows[] = {
        {12, 15, {"12", "13", "14", "15"}, {800, 600, 400, 200}},
        // Step 2 does not divide 7: no line or label at the top.
        {0, 7, {"0", "2", "4", "6"}, {800, 628, 457, 285}},
    };
    for (const Row& R : Rows) {
        PlotState P = ElevAxis(R.Min, R.Max);
        P.Outline = Spanning(0, 30);
        RecordingSurface S;
        DrawSectionAxes(S, P);
        const auto Labels = TextsAtX(S, 50);
        // The loop below indexes the labels and lines by the expected row, so a wrong count has to
        // stop the test first.
        ASSERT_EQ(Labels.size(), R.Labels.size()) << R.Max;
        std::vector<DrawOp> Horizontal;
        for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Line)) {
            if (Op.Y1 == Op.Y2) {
                Horizontal.push_back(Op);
            }
        }
        ASSERT_EQ(Horizontal.size(), R.Ys.size());
        for (std::size_t I = 0; I < R.Ys.size(); ++I) {
            EXPECT_EQ(Labels[I].Text, R.Labels[I]);
            EXPECT_EQ(Labels[I].Y1, R.Ys[I] - 10);
            EXPECT_EQ(Horizontal[I].Y1, R.Ys[I]);
            EXPECT_EQ(Horizontal[I].X1, 100);
            EXPECT_EQ(Horizontal[I].X2, 900);
            EXPECT_EQ(Horizontal[I].Width, 1);
        }
    }
}

TEST(SectionAxes, StationGridEndsWithTheLastStation) {
    struct Row {
        double Last;
        std::vector<std::string> Labels;
        std::vector<double> Xs;
    };
    // The outline fills 800 units from x 100. At 25 m wide a metre is 32 units, which puts 10 m at
    // 420. The last station is drawn after the regular steps, so its label comes last even when it
    // is smaller than the one before, as 8 after 10, and it appears once when a step lands on it,
    // as at 30.
    const Row Rows[] = {
        {25, {"0", "10", "20", "25"}, {100, 420, 740, 900}},
        {30, {"0", "10", "20", "30"}, {100, 366, 633, 900}},
        // 8 m wide: the first grid line, at 10 m, lies outside the picture.
        {8, {"0", "10", "8"}, {100, 1100, 900}},
    };
    for (const Row& R : Rows) {
        PlotState P = ElevAxis(10, 12);
        P.Outline = Spanning(0, R.Last);
        RecordingSurface S;
        DrawSectionAxes(S, P);
        const auto Labels = TextsAtY(S, 900);
        std::vector<DrawOp> Vertical;
        for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Line)) {
            if (Op.X1 == Op.X2) {
                Vertical.push_back(Op);
            }
        }
        ASSERT_EQ(Labels.size(), R.Labels.size()) << R.Last;
        ASSERT_EQ(Vertical.size(), R.Xs.size()) << R.Last;
        for (std::size_t I = 0; I < R.Xs.size(); ++I) {
            EXPECT_EQ(Labels[I].Text, R.Labels[I]);
            EXPECT_EQ(Labels[I].X1, R.Xs[I] - 10);
            EXPECT_EQ(Vertical[I].X1, R.Xs[I]);
            EXPECT_EQ(Vertical[I].Y1, 800);
            EXPECT_EQ(Vertical[I].Y2, 200);
        }
    }
}

TEST(SectionAxes, AnOutlineWithoutWidthGetsOnlyItsFirstStation) {
    PlotState P = ElevAxis(10, 12);
    P.Outline = Spanning(5, 5);
    RecordingSurface S;
    DrawSectionAxes(S, P);
    const auto Labels = TextsAtY(S, 900);
    ASSERT_EQ(Labels.size(), 1u);
    // With no width there is no scale to divide by, so the axis must stop after the first label
    // instead of printing positions that are not finite.
    EXPECT_EQ(Labels[0].Text, "5");
    EXPECT_TRUE(test::AllCoordinatesFinite(S));
}

TEST(ProfileAxes, StationLinesStopShortOfTheUpstreamEnd) {
    struct Row {
        double Length, Offset;
        std::vector<std::string> Labels;
        std::vector<double> Xs;
    };
    // Stations run from x 800 leftwards to 200. For 240 m a metre is 2.5 units, so station 50 lies
    // at 675; the next step after 200 would be 250, past the end, and no line marks 240 itself.
    // When the step divides the length, as for 100 m, the last line does fall on the end. The
    // offset moves the picture down and leaves every x as it was.
    const Row Rows[] = {
        {240, 0, {"0", "50", "100", "150", "200"}, {800, 675, 550, 425, 300}},
        {240, 1000, {"0", "50", "100", "150", "200"}, {800, 675, 550, 425, 300}},
        {100,
         0,
         {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"},
         {800, 740, 680, 620, 560, 500, 440, 380, 320, 260, 200}},
        // A step longer than the reach still draws its first line.
        {6, 0, {"0", "10"}, {800, -200}},
        {25000,
         0,
         {"0", "5000", "10000", "15000", "20000", "25000"},
         {800, 680, 560, 440, 320, 200}},
    };
    for (const Row& R : Rows) {
        PlotState P = ElevAxis(10, 12);
        P.ProfileLength = R.Length;
        RecordingSurface S;
        DrawProfileAxes(S, P, R.Offset);
        const auto Labels = TextsAtY(S, 900 + R.Offset);
        std::vector<DrawOp> Vertical;
        for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Line)) {
            if (Op.X1 == Op.X2) {
                Vertical.push_back(Op);
            }
        }
        ASSERT_EQ(Labels.size(), R.Labels.size()) << R.Length;
        ASSERT_EQ(Vertical.size(), R.Xs.size()) << R.Length;
        for (std::size_t I = 0; I < R.Xs.size(); ++I) {
            EXPECT_EQ(Labels[I].Text, R.Labels[I]);
            EXPECT_EQ(Labels[I].X1, R.Xs[I] - 10);
            EXPECT_EQ(Vertical[I].X1, R.Xs[I]);
            EXPECT_EQ(Vertical[I].Y1, 800 + R.Offset);
            EXPECT_EQ(Vertical[I].Y2, 200 + R.Offset);
            EXPECT_EQ(Vertical[I].Width, 1);
        }
    }
}

TEST(ProfileAxes, ElevationGridSpansTheProfileWindowWithTheOffset) {
    PlotState P = ElevAxis(10, 12);
    P.ProfileLength = 100;
    RecordingSurface S;
    // A width left by earlier drawing must not reach the grid, whose lines are expected to be 1
    // wide.
    S.SetLineWidth(4);
    DrawProfileAxes(S, P, 1000);
    std::vector<DrawOp> Horizontal;
    for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Line)) {
        if (Op.Y1 == Op.Y2) {
            Horizontal.push_back(Op);
        }
    }
    ASSERT_EQ(Horizontal.size(), 3u);
    // Two metres over 600 units make 300 a metre, counted up from 800 + 1000.
    const double Ys[] = {1800, 1500, 1200};
    for (int I = 0; I < 3; ++I) {
        EXPECT_EQ(Horizontal[I].Y1, Ys[I]);
        EXPECT_EQ(Horizontal[I].X1, 200);
        EXPECT_EQ(Horizontal[I].X2, 800);
        EXPECT_EQ(Horizontal[I].Width, 1);
    }
    EXPECT_EQ(test::OnlyText(S, "11").Y1, 1490);
    EXPECT_EQ(test::OnlyText(S, "11").X1, 50);
}

TEST(ProfileAxes, AProfileWithoutLengthGetsOnlyTheElevationAxis) {
    PlotState P = ElevAxis(10, 12);
    RecordingSurface S;
    DrawProfileAxes(S, P, 0);
    EXPECT_TRUE(TextsAtY(S, 900).empty());
    EXPECT_TRUE(test::AllCoordinatesFinite(S));
}

// Coordinates so large that adding a step leaves them as they were: every
// grid still ends after a few lines instead of stepping on the spot.
TEST(PlotAxes, GridsEndWhereAStepNoLongerMovesTheCoordinate) {
    struct Row {
        const char* Name;
        bool Profile;
        double ElevMin, ElevMax, FirstStation, LastStation;
    };
    // Near 1e16 neighbouring doubles are 2 apart, so adding a step of 1 gives the same number
    // back; near 1e18 they are 128 apart. The ranges of 4 and 256 are two such gaps, so the axis
    // still has some length.
    const Row Rows[] = {
        {"section elevations near 1e16", false, 1e16, 1e16 + 4, 0, 30},
        {"section stations near 1e18", false, 10, 12, 1e18, 1e18 + 256},
        {"section elevations and stations", false, 1e16, 1e16 + 4, 1e18, 1e18 + 256},
        {"profile elevations near 1e16", true, 1e16, 1e16 + 4, 0, 240},
    };
    for (const Row& R : Rows) {
        PlotState P = ElevAxis(R.ElevMin, R.ElevMax);
        RecordingSurface S;
        if (R.Profile) {
            // A profile has a length and no first station, so FirstStation is not used here.
            P.ProfileLength = R.LastStation;
            DrawProfileAxes(S, P, 0);
        } else {
            P.Outline = Spanning(R.FirstStation, R.LastStation);
            DrawSectionAxes(S, P);
        }
        EXPECT_LE(S.OfKind(DrawOp::Kind::Line).size(), 20u) << R.Name;
    }
}

} // namespace
} // namespace fluvix
