/*
 * Prints the results page and checks its two tables: flow values at the top, and water surface
 * profiles below with two columns for each flow. ProfiledWorkspace builds one flow for each point
 * count it is given, with stations and elevations that follow from the point number. Print records
 * the page on a fresh surface. The tests then vary the number of flows and points, since these set
 * the width of the frames and the height of the lower one.
 */
#include "printing/ResultsPrint.h"

#include "model/Workspace.h"
#include "printing/PageChecks.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

using fluvix::Workspace;
using fluvix::test::DrawOp;
using fluvix::test::FixedDate;
using fluvix::test::LineAt;
using fluvix::test::RecordingSurface;
using fluvix::test::TextAt;

// Flow i carries the point counts given; point p stands at station
// 10 (p - 1) with the water surface at 100 + p / 100.
std::unique_ptr<Workspace> ProfiledWorkspace(std::initializer_list<int> Points) {
    auto W = std::make_unique<Workspace>();
    W->Project.Description = "Profiled reach";
    int F = 0;
    for (const int N : Points) {
        // Flows count from 1, so F is raised before its first use; after the loop it equals the
        // flow count, and an empty list leaves it at 0.
        ++F;
        W->Project.Discharge[F] = 7.5 * F;
        W->Project.TailwaterElev[F] = 101.2;
        W->Profiles.NormalDepth[F] = 1.25;
        W->Profiles.CriticalDepth[F] = 0.5;
        W->Profiles.ProfilePoints[F] = static_cast<std::int16_t>(N);
        for (int P = 1; P <= N; ++P) {
            W->Profiles.ProfileSta(P, F) = 10 * (P - 1);
            // The divisor is a double on purpose: in integer division, P / 100 would be 0 for the
            // point numbers used here.
            W->Profiles.ProfileWSElev(P, F) = 100 + P / 100.0;
        }
    }
    W->Project.FlowCount = static_cast<std::int16_t>(F);
    return W;
}

RecordingSurface Print(const Workspace& W) {
    RecordingSurface S;
    fluvix::PrintResults(S, W, FixedDate);
    return S;
}

// At 10 pt a character is 10 units wide, at 8 pt 8 units.
TEST(PrintResults, HeaderHeadingsAndLabels) {
    const auto W = ProfiledWorkspace({2});
    const RecordingSurface S = Print(*W);
    ASSERT_EQ(S.Ops.front().Type, DrawOp::Kind::NewLine);
    EXPECT_NE(TextAt(S, "Fluvix v1.0 Output for Project :", 50, 50), nullptr);
    EXPECT_NE(TextAt(S, "Profiled reach", 380, 50), nullptr);
    EXPECT_NE(TextAt(S, "Date : 01-05-18", 840, 50), nullptr);
    // The four row labels are centred on x 160, the middle of the label column from 60 to 260: "Q
    // (cms)" is 70 wide and starts at 160 - 35 = 125. The two table titles are centred on x 500.
    const struct {
        const char* Text;
        double X, Y;
    } Bold10[] = {
        {"Results :", 455, 80},        {"Q (cms)", 125, 120},           {"TW El. (m)", 110, 145},
        {"Normal Depth (m)", 80, 170}, {"Critical Depth (m)", 70, 195}, {"Profiles :", 450, 270},
    };
    for (const auto& T : Bold10) {
        const DrawOp* Op = TextAt(S, T.Text, T.X, T.Y);
        ASSERT_NE(Op, nullptr) << T.Text;
        EXPECT_EQ(Op->FontPoints, 10);
        EXPECT_TRUE(Op->Bold);
    }
}

TEST(PrintResults, ValuesCentredInTheirColumns) {
    auto W = ProfiledWorkspace({2, 3});
    // A negative depth must be printed as it stands, with its sign counted in the centring.
    W->Profiles.NormalDepth[2] = -0.25;
    const RecordingSurface S = Print(*W);
    // In the upper table flow i has a column of 140 starting at 260 + 140 (i - 1), so "15.000" is
    // centred on 470. In the lower one each flow takes 180 from x 50, split into halves for
    // station and elevation. Point p stands at y 335 + 20 p, which puts point 3 at 395.
    const struct {
        const char* Text;
        double X, Y;
        double Points;
        bool Bold;
    } Cells[] = {
        {"7.500", 305, 120, 10, true},    {"101.200", 295, 145, 10, true},
        {"1.250", 305, 170, 10, true},    {"0.500", 305, 195, 10, true},
        {"15.000", 440, 120, 10, true},   {"-0.250", 440, 170, 10, true},
        {"Q = 7.500", 95, 310, 10, true}, {"Q = 15.000", 270, 310, 10, true},
        {"X (m)", 75, 335, 8, true},      {"El. (m)", 157, 335, 8, true},
        {"X (m)", 255, 335, 8, true},     {"El. (m)", 337, 335, 8, true},
        {"0.000", 75, 355, 8, false},     {"100.010", 157, 355, 8, false},
        {"20.000", 251, 395, 8, false},   {"100.030", 337, 395, 8, false},
    };
    for (const auto& C : Cells) {
        const DrawOp* Op = TextAt(S, C.Text, C.X, C.Y);
        ASSERT_NE(Op, nullptr) << C.Text << " at " << C.X << ", " << C.Y;
        EXPECT_EQ(Op->FontPoints, C.Points) << C.Text;
        EXPECT_EQ(Op->Bold, C.Bold) << C.Text;
    }
}

TEST(PrintResults, FiveFlowsWithTwentyPointsFillTheFrames) {
    const auto W = ProfiledWorkspace({20, 5, 20, 2, 9});
    const RecordingSurface S = Print(*W);
    EXPECT_NE(LineAt(S, 60, 115, 960, 115), nullptr);
    EXPECT_NE(LineAt(S, 60, 220, 960, 220), nullptr);
    // The label column of 200 comes first, then five flow columns of 140, ending at 260 + 5 x 140
    // = 960.
    for (const double X : {60.0, 260.0, 400.0, 540.0, 680.0, 820.0, 960.0}) {
        EXPECT_NE(LineAt(S, X, 115, X, 220), nullptr) << X;
    }
    EXPECT_NE(LineAt(S, 50, 305, 950, 305), nullptr);
    // The longest profile sets the bottom: 355 + 20 x 20 = 755, although three of the flows have
    // fewer points.
    EXPECT_NE(LineAt(S, 50, 755, 950, 755), nullptr);
    for (const double X : {50.0, 230.0, 410.0, 590.0, 770.0, 950.0}) {
        EXPECT_NE(LineAt(S, X, 305, X, 755), nullptr) << X;
    }
    // Point 20 of flow 1, at station 10 x 19 and y 335 + 400 = 735.
    EXPECT_NE(TextAt(S, "190.000", 67, 735), nullptr);
    EXPECT_NE(TextAt(S, "100.200", 157, 735), nullptr);
    for (const DrawOp& Line : S.OfKind(DrawOp::Kind::Line)) {
        EXPECT_EQ(Line.Width, 5);
        EXPECT_EQ(Line.Colour, fluvix::PaletteColour::Black);
    }
}

TEST(PrintResults, AShortProfileLeavesItsLowerRowsEmpty) {
    const auto W = ProfiledWorkspace({2, 20});
    const RecordingSurface S = Print(*W);
    for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Text)) {
        // Picks the texts in the columns of flow 1 below their headings. Its second and last point
        // is at y 335 + 40 = 375, so anything lower would be a stray row.
        if (Op.X1 < 230 && Op.Y1 > 335) {
            EXPECT_LE(Op.Y1, 375) << Op.Text;
        }
    }
    EXPECT_NE(TextAt(S, "10.000", 71, 375), nullptr);
    // One bottom line spans both flows, at the height that the 20 points of flow 2 need.
    EXPECT_NE(LineAt(S, 50, 755, 410, 755), nullptr);
}

TEST(PrintResults, NoFlowsDrawOnlyTheLabelFrameAndTheLeftBorder) {
    const auto W = ProfiledWorkspace({});
    const RecordingSurface S = Print(*W);
    const auto Lines = S.OfKind(DrawOp::Kind::Line);
    // Four lines frame the label column, and three belong to the lower table: its left border and
    // two horizontals.
    ASSERT_EQ(Lines.size(), 7u);
    EXPECT_NE(LineAt(S, 60, 115, 60, 220), nullptr);
    EXPECT_NE(LineAt(S, 260, 115, 260, 220), nullptr);
    EXPECT_NE(LineAt(S, 60, 115, 260, 115), nullptr);
    EXPECT_NE(LineAt(S, 60, 220, 260, 220), nullptr);
    EXPECT_NE(LineAt(S, 50, 305, 50, 355), nullptr);
    // Without flows the lower table is 0 wide, so its top and bottom lines are still drawn but
    // start and end at x 50. With no points the bottom is at 355.
    EXPECT_NE(LineAt(S, 50, 305, 50, 305), nullptr);
    EXPECT_NE(LineAt(S, 50, 355, 50, 355), nullptr);
    // Three header texts, two table titles and four row labels; no value or column heading is
    // printed.
    EXPECT_EQ(S.OfKind(DrawOp::Kind::Text).size(), 9u);
}

} // namespace
