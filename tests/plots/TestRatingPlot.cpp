/*
 * Checks the rating plot, elevation against discharge, along with the lookup that turns a
 * discharge into a depth. Small tables are built from depth and discharge pairs, drawn onto a
 * recording surface and compared with hand-computed positions. The frame runs from x 200 to 900
 * and from y 800 up to 100, with five steps of 140 units each way. The drawing also leaves its
 * axis steps and limits in the plot state, where the tests read them.
 */
#include "plots/RatingPlot.h"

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

// Rows are filled from index 1, raising the count before each write, so the count is also the
// index of the last row. This relies on a new table starting with a count of 0.
RatingTable Table(std::initializer_list<std::pair<double, double>> DepthAndQ) {
    RatingTable R;
    for (const auto& [Depth, Q] : DepthAndQ) {
        ++R.RowCount;
        R.Rows[R.RowCount].Depth = Depth;
        R.Rows[R.RowCount].TotalQ = Q;
    }
    return R;
}

ProjectData RectangularAt(double MainElev) {
    ProjectData D;
    D.Shape = ChannelShape::Rectangular;
    D.MainElev = MainElev;
    return D;
}

TEST(DepthAtQ, InterpolatesAndHoldsTheLastDepthAboveTheTable) {
    const RatingTable R = Table({{0, 0}, {0.5, 2}, {1.0, 6}});
    struct Row {
        double Q, Depth;
    };
    // Discharge 4 lies halfway between 2 and 6, so the depth is 0.5 + 0.5 * 0.5 = 0.75. Beyond the
    // last discharge, as for 7, the depth stays at 1.0 and is not extrapolated.
    const Row Rows[] = {{4, 0.75},
                        {1, 0.25},
                        {2, 0.5},
                        {6, 1.0},
                        {7, 1.0},
                        // An interpolated depth of exactly 0 reads as the last depth.
                        {0, 1.0}};
    for (const Row& Case : Rows) {
        EXPECT_DOUBLE_EQ(DepthAtQ(R, Case.Q), Case.Depth) << Case.Q;
    }
}

TEST(DepthAtQ, EqualFirstDischargesDoNotDivideByZero) {
    const RatingTable R = Table({{0, 1}, {0.5, 1}, {1.0, 3}});
    // 0.5 lies below every discharge in the table and gets the last depth.
    EXPECT_DOUBLE_EQ(DepthAtQ(R, 0.5), 1.0);
    // The equal pair is passed over and 2 is interpolated between 1 and 3: 0.5 + 0.5 * 0.5 = 0.75.
    EXPECT_DOUBLE_EQ(DepthAtQ(R, 2), 0.75);
}

// Depths 0 to 5 m carrying up to 5 cms over a bed at 100 m.
RatingTable FiveByFive() {
    return Table({{0, 0}, {1, 0.5}, {2, 1.2}, {3, 2.2}, {4, 3.5}, {5, 5}});
}

TEST(DrawRatingPlot, FrameLabelsAndGrid) {
    PlotState P;
    RecordingSurface S;
    DrawRatingPlot(S, P, FiveByFive(), RectangularAt(100));

    // The last discharge, 5, gets a step of 2 and an axis to 10, so the curve fills only half the
    // width, while the last depth, 5, reaches the top of the frame.
    EXPECT_EQ(P.QStep, 2);
    EXPECT_EQ(P.QAxisMax, 10);
    EXPECT_EQ(P.DepthStep, 1);
    EXPECT_EQ(P.DepthAxisMax, 5);
    ASSERT_FALSE(S.Ops.empty());
    EXPECT_EQ(S.Ops[0].Type, DrawOp::Kind::Clear);

    const auto Axes = LinesIn(S, PaletteColour::Black, 4);
    ASSERT_EQ(Axes.size(), 2u);
    EXPECT_EQ(std::vector<double>({Axes[0].X1, Axes[0].Y1, Axes[0].X2, Axes[0].Y2}),
              std::vector<double>({200, 800, 900, 800}));
    EXPECT_EQ(std::vector<double>({Axes[1].X1, Axes[1].Y1, Axes[1].X2, Axes[1].Y2}),
              std::vector<double>({200, 800, 200, 100}));

    // Labels in the recording font: 8.25 units a character, 16.5 high.
    const char* Elevations[] = {"100.000", "101.000", "102.000", "103.000", "104.000", "105.000"};
    const char* Discharges[] = {"0.00", "2.00", "4.00", "6.00", "8.00", "10.00"};
    for (int I = 0; I <= 5; ++I) {
        const DrawOp E = OnlyText(S, Elevations[I]);
        // Elevation labels are right-aligned to end at x 190, 10 units left of the axis: seven
        // characters of 8.25 are taken off. Half the text height centres them on their grid line.
        EXPECT_DOUBLE_EQ(E.X1, 190 - 7 * 8.25) << I;
        EXPECT_DOUBLE_EQ(E.Y1, 800 - 140 * I - 8.25) << I;
        EXPECT_EQ(E.Colour, PaletteColour::Black);
        const DrawOp Q = OnlyText(S, Discharges[I]);
        const double Width = 8.25 * std::string(Discharges[I]).size();
        // Discharge labels are centred under their grid line, so the start moves left as the text
        // gets longer, as with "10.00".
        EXPECT_DOUBLE_EQ(Q.X1, 200 + 140 * I - Width / 2) << I;
        EXPECT_DOUBLE_EQ(Q.Y1, 818.25) << I;
    }

    const auto Grid = LinesIn(S, PaletteColour::Black, 1);
    ASSERT_EQ(Grid.size(), 10u);
    for (int I = 1; I <= 5; ++I) {
        const DrawOp& V = Grid[2 * I - 2];
        const DrawOp& H = Grid[2 * I - 1];
        EXPECT_EQ(std::vector<double>({V.X1, V.Y1, V.X2, V.Y2}),
                  std::vector<double>({200.0 + 140 * I, 800, 200.0 + 140 * I, 100}));
        EXPECT_EQ(std::vector<double>({H.X1, H.Y1, H.X2, H.Y2}),
                  std::vector<double>({200, 800.0 - 140 * I, 900, 800.0 - 140 * I}));
    }

    const DrawOp Elev = OnlyText(S, "Elevation (m)");
    EXPECT_DOUBLE_EQ(Elev.X1, 100 - 13 * 8.25 / 2);
    EXPECT_DOUBLE_EQ(Elev.Y1, 450 - 8.25);
    const DrawOp Dis = OnlyText(S, "Discharge (cms)");
    EXPECT_DOUBLE_EQ(Dis.X1, 500 - 15 * 8.25 / 2);
    EXPECT_DOUBLE_EQ(Dis.Y1, 940 - 8.25);
    EXPECT_EQ(Dis.Colour, PaletteColour::Black);
}

TEST(DrawRatingPlot, CurveOverTheGridFromTheBottomLeftCorner) {
    PlotState P;
    RecordingSurface S;
    DrawRatingPlot(S, P, FiveByFive(), RectangularAt(100));
    const auto Curve = LinesIn(S, PaletteColour::LightGreen, 2);
    ASSERT_EQ(Curve.size(), 5u);
    EXPECT_EQ(Curve[0].X1, 200);
    EXPECT_EQ(Curve[0].Y1, 800);
    // The second table row, 0.5 cms at 1 m, lies at x 200 + 0.5 / 10 * 700 = 235 and y 800 - 140 =
    // 660.
    EXPECT_EQ(Curve[0].X2, 235);
    EXPECT_EQ(Curve[0].Y2, 660);
    EXPECT_EQ(Curve[4].X2, 550);
    EXPECT_EQ(Curve[4].Y2, 100);
}

TEST(DrawRatingPlot, UserDefinedSectionIsLabelledFromItsLowestPoint) {
    ProjectData D;
    D.Shape = ChannelShape::UserDefined;
    // This bed level must be ignored for a user-defined section; using it would label the axis
    // from 100.000 instead of 48.500.
    D.MainElev = 100;
    D.PointCount = 3;
    D.Elevation[1] = 52;
    D.Elevation[2] = 48.5;
    D.Elevation[3] = 51;
    PlotState P;
    RecordingSurface S;
    DrawRatingPlot(S, P, FiveByFive(), D);
    EXPECT_EQ(S.TextsEqual("48.500").size(), 1u);
    // The top label is the lowest point plus the depth axis: 48.5 + 5.
    EXPECT_EQ(S.TextsEqual("53.500").size(), 1u);
}

TEST(DrawRatingPlot, ATableWithoutDischargeGetsAOneCmsAxisAndNoCurve) {
    PlotState P;
    RecordingSurface S;
    DrawRatingPlot(S, P, Table({{0, 0}, {1, 0}, {2, 0}}), RectangularAt(10));
    EXPECT_DOUBLE_EQ(P.QAxisMax, 1);
    for (const char* Label : {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}) {
        EXPECT_EQ(S.TextsEqual(Label).size(), 1u) << Label;
    }
    EXPECT_EQ(S.TextsEqual("10.000").size(), 1u);
    EXPECT_EQ(LinesIn(S, PaletteColour::Black, 4).size(), 2u);
    EXPECT_EQ(LinesIn(S, PaletteColour::Black, 1).size(), 10u);
    EXPECT_TRUE(LinesIn(S, PaletteColour::LightGreen, 2).empty());
    // With every discharge at 0, a scale taken from the table would divide by zero, so no
    // coordinate may be infinite or NaN.
    EXPECT_TRUE(test::AllCoordinatesFinite(S));
}

} // namespace
} // namespace fluvix
