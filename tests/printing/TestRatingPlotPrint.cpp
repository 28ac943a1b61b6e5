/*
 * Prints the rating curve and checks its axes, grid, curve and labels as recorded ops.
 * RatedWorkspace sets up three rating rows whose discharges each test chooses, and Print sends the
 * plot to a fresh surface. The plot area runs from x 200 to 900 and from y 800 up to 100, and the
 * tests derive their coordinates from that and the axis steps. Zero discharge and the untouched
 * screen plot state have tests of their own.
 */
#include "printing/RatingPlotPrint.h"

#include "model/Workspace.h"
#include "printing/PageChecks.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using fluvix::PaletteColour;
using fluvix::Workspace;
using fluvix::test::DrawOp;
using fluvix::test::FixedDate;
using fluvix::test::LineAt;
using fluvix::test::RecordingSurface;
using fluvix::test::TextAt;

// Depths 0, 2.5, 5 m carrying 0, 2, 5 cms above a bed at 100 m: depth step
// 1 (axis to 5 m), discharge step 2 (axis to 10 cms).
std::unique_ptr<Workspace> RatedWorkspace(double Q2, double Q3) {
    auto W = std::make_unique<Workspace>();
    W->Project.Description = "Rated reach";
    W->Project.MainElev = 100;
    W->Rating.RowCount = 3;
    const double Depths[] = {0, 2.5, 5};
    const double Flows[] = {0, Q2, Q3};
    for (int R = 1; R <= 3; ++R) {
        // Rating rows count from 1 and the arrays from 0, hence R - 1.
        W->Rating.Rows[R].Depth = Depths[R - 1];
        W->Rating.Rows[R].TotalQ = Flows[R - 1];
    }
    return W;
}

RecordingSurface Print(const Workspace& W) {
    RecordingSurface S;
    fluvix::PrintRatingPlot(S, W, FixedDate);
    return S;
}

std::vector<DrawOp> LinesOfWidth(const RecordingSurface& S, int Width) {
    std::vector<DrawOp> Found;
    for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Line)) {
        // Width tells the parts of the plot apart: axes and curve are drawn in width 5, grid lines
        // in width 1.
        if (Op.Width == Width) {
            Found.push_back(Op);
        }
    }
    return Found;
}

TEST(PrintRatingPlot, HeaderAxesGridAndCurveInBlack) {
    const auto W = RatedWorkspace(2, 5);
    const RecordingSurface S = Print(*W);
    ASSERT_EQ(S.Ops.front().Type, DrawOp::Kind::NewLine);
    EXPECT_NE(TextAt(S, "Fluvix v1.0 Output for Project :", 50, 50), nullptr);
    EXPECT_NE(TextAt(S, "Rated reach", 380, 50), nullptr);
    EXPECT_NE(TextAt(S, "Date : 01-05-18", 840, 50), nullptr);

    const auto Wide = LinesOfWidth(S, 5);
    // Two axes and two curve segments, one segment fewer than the three rating rows.
    ASSERT_EQ(Wide.size(), 4u);
    EXPECT_NE(LineAt(S, 200, 800, 900, 800), nullptr);
    EXPECT_NE(LineAt(S, 200, 800, 200, 100), nullptr);
    // The discharge axis has 700 / 10 = 70 units per cms and the depth axis 700 / 5 = 140 per
    // metre. The middle row, 2 cms at 2.5 m, is therefore at x = 200 + 140 = 340 and y = 800 - 350
    // = 450.
    EXPECT_NE(LineAt(S, 200, 800, 340, 450), nullptr);
    EXPECT_NE(LineAt(S, 340, 450, 550, 100), nullptr);
    EXPECT_EQ(LineAt(S, 340, 450, 550, 100)->Width, 5);

    const auto Grid = LinesOfWidth(S, 1);
    ASSERT_EQ(Grid.size(), 10u);
    // Each axis has five steps of 140 units. The grid starts at step 1, because step 0 is the axis
    // itself, and ends on the far edge: I = 5 gives x 900 and y 100.
    for (int I = 1; I <= 5; ++I) {
        EXPECT_NE(LineAt(S, 200 + 140 * I, 800, 200 + 140 * I, 100), nullptr) << I;
        EXPECT_NE(LineAt(S, 200, 800 - 140 * I, 900, 800 - 140 * I), nullptr) << I;
    }
    for (const DrawOp& Line : S.OfKind(DrawOp::Kind::Line)) {
        EXPECT_EQ(Line.Colour, PaletteColour::Black);
        EXPECT_EQ(Line.Style, fluvix::LineStyle::Solid);
    }
}

// At 8 pt a character is 8 wide and 16 high; at 10 pt 10 and 20.
TEST(PrintRatingPlot, LabelsInArial8BoldAndTitlesInArial10Bold) {
    const auto W = RatedWorkspace(2, 5);
    const RecordingSurface S = Print(*W);
    // Elevation labels end 10 left of the axis and are centred on their grid line: "103.000" is 56
    // wide, so x = 190 - 56 = 134, and y = 380 - 8 = 372. Discharge labels are centred below
    // theirs: "4.00" is 32 wide, so x = 480 - 16 = 464.
    const struct {
        const char* Text;
        double X, Y, Points;
    } Labels[] = {
        {"100.000", 134, 792, 8},       {"103.000", 134, 372, 8},
        {"105.000", 134, 92, 8},        {"0.00", 184, 818, 8},
        {"4.00", 464, 818, 8},          {"10.00", 880, 818, 8},
        {"Elevation (m)", 35, 440, 10}, {"Discharge (cms)", 425, 930, 10},
    };
    for (const auto& L : Labels) {
        const DrawOp* Op = TextAt(S, L.Text, L.X, L.Y);
        ASSERT_NE(Op, nullptr) << L.Text;
        EXPECT_EQ(Op->FontName, "Arial");
        EXPECT_EQ(Op->FontPoints, L.Points) << L.Text;
        EXPECT_TRUE(Op->Bold);
        EXPECT_EQ(Op->Colour, PaletteColour::Black);
    }
}

TEST(PrintRatingPlot, NoDischargeGivesAOneCmsAxisWithoutCurve) {
    const auto W = RatedWorkspace(0, 0);
    const RecordingSurface S = Print(*W);
    // The two axes alone; the depths still rise, but no curve segment is drawn.
    EXPECT_EQ(LinesOfWidth(S, 5).size(), 2u);
    for (const char* Label : {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}) {
        // Exactly one match each, so a repeated label fails as well. Five steps of 0.2 make up the
        // 1 cms axis.
        EXPECT_EQ(S.TextsEqual(Label).size(), 1u) << Label;
    }
    EXPECT_EQ(S.TextsEqual("105.000").size(), 1u);
}

TEST(PrintRatingPlot, LeavesTheScreenPlotStateAlone) {
    auto W = RatedWorkspace(2, 5);
    // The plot of this workspace uses steps of 2 cms and 1 m with axes to 10 and 5, so none of
    // these four values could come from the printout.
    W->Plot.QStep = 7;
    W->Plot.QAxisMax = 35;
    W->Plot.DepthStep = 3;
    W->Plot.DepthAxisMax = 15;
    Print(*W);
    EXPECT_EQ(W->Plot.QStep, 7);
    EXPECT_EQ(W->Plot.QAxisMax, 35);
    EXPECT_EQ(W->Plot.DepthStep, 3);
    EXPECT_EQ(W->Plot.DepthAxisMax, 15);
}

} // namespace
