/*
 * Prints the input report onto a recording surface and looks up texts and lines by their exact
 * page position. The tests build a project, pass it through Print with a fixed date and compare
 * the recorded operations. Input rows run down the left side 25 units apart, the flow table stands
 * to the right from x 550, and the point table of a user-defined section lies below a rule across
 * the page. The channel shape decides how many rows there are, and the bottom of the separator
 * moves with them.
 */
#include "printing/InputReport.h"

#include "model/ProjectData.h"
#include "printing/PageChecks.h"
#include "support/SingleChannelProjects.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using fluvix::ChannelShape;
using fluvix::ProjectData;
using fluvix::test::DrawOp;
using fluvix::test::FixedDate;
using fluvix::test::LineAt;
using fluvix::test::RecordingSurface;
using fluvix::test::TextAt;

// Label and value share one top edge Y. Value is the formatted text, so a comparison also checks
// rounding and the number of decimals.
struct Row {
    double Y;
    const char* Label;
    const char* Value;
};

// The roughness type and the flow count keep their defaults: the rectangular rows expect Manning,
// and the test without flows sets no count of its own.
ProjectData CompoundProject(ChannelShape Shape) {
    ProjectData P;
    P.Description = "Test reach";
    P.Shape = Shape;
    P.ShapeName = fluvix::ShapeTitle(Shape);
    P.ChannelSlope = 0.0015;
    P.MaxDepth = 3;
    P.DepthInc = 0.25;
    P.LeftWidth = 10;
    P.LeftElev = 101.5;
    P.LeftRough = 0.035;
    P.MainWidth = 20;
    P.MainElev = 100;
    P.MainRough = 0.03;
    P.RightWidth = 12.345;
    P.RightElev = 101.25;
    P.RightRough = 0.04;
    P.LeftSideSlope = 1.5;
    P.RightSideSlope = 2;
    return P;
}

// The widths and elevations of the compound shape stay set, which lets a test show that the report
// leaves them out for a user-defined section.
ProjectData UserProject(int Points) {
    ProjectData P = CompoundProject(ChannelShape::UserDefined);
    P.PointCount = static_cast<std::int16_t>(Points);
    // Points are stored from index 1. With Points at 0 the loop does not run and both arrays keep
    // their defaults.
    for (int K = 1; K <= Points; ++K) {
        P.Station[K] = K;
        P.Elevation[K] = 100 + K / 1000.0;
    }
    P.LeftBankSta = 2.5;
    P.RightBankSta = 30.25;
    return P;
}

// TextAt and LineAt return pointers into the surface, so a test that goes on to read the found
// operation must first keep the returned surface in a local variable.
RecordingSurface Print(const ProjectData& P) {
    RecordingSurface S;
    fluvix::PrintInputReport(S, P, FixedDate);
    return S;
}

// Labels are expected at x 75 and values at x 375. A failed ASSERT leaves this function alone: the
// remaining rows are skipped, but the calling test continues. Rows that were printed but not
// listed go unnoticed here, so callers also check the separator's bottom.
void ExpectRows(const RecordingSurface& S, const Row* Begin, const Row* End) {
    for (const Row* R = Begin; R != End; ++R) {
        const DrawOp* Label = TextAt(S, R->Label, 75, R->Y);
        const DrawOp* Value = TextAt(S, R->Value, 375, R->Y);
        ASSERT_NE(Label, nullptr) << R->Label;
        ASSERT_NE(Value, nullptr) << R->Label << " " << R->Value;
        EXPECT_EQ(Label->FontPoints, 10);
        EXPECT_FALSE(Label->Bold);
        EXPECT_FALSE(Value->Bold);
    }
}

TEST(PrintInputReport, HeaderStartsAtTheLeftEdgeBelowTheEmptyLine) {
    const RecordingSurface S = Print(CompoundProject(ChannelShape::Rectangular));
    ASSERT_EQ(S.Ops.front().Type, DrawOp::Kind::NewLine);
    const auto Title = S.TextsEqual("Fluvix v1.0 Output for Project :");
    ASSERT_EQ(Title.size(), 1u);
    EXPECT_EQ(Title[0].X1, 0);
    // The title follows the empty line instead of standing at a fixed height, so its Y is checked
    // as a range. The texts below have exact positions.
    EXPECT_GT(Title[0].Y1, 30);
    EXPECT_LT(Title[0].Y1, 50);
    EXPECT_TRUE(Title[0].Bold);
    EXPECT_NE(TextAt(S, "Test reach", 380, 50), nullptr);
    EXPECT_NE(TextAt(S, "Date : 01-05-18", 840, 50), nullptr);
    for (const auto& [Text, X, Y] :
         {std::tuple{"INPUT VALUES :", 50, 80}, std::tuple{"CHANNEL GEOMETRY :", 75, 120},
          std::tuple{"BOUNDARY CONDITIONS :", 550, 120}}) {
        const DrawOp* Heading = TextAt(S, Text, X, Y);
        ASSERT_NE(Heading, nullptr) << Text;
        EXPECT_TRUE(Heading->Bold);
        EXPECT_EQ(Heading->FontName, "Arial");
    }
}

TEST(PrintInputReport, RectangularRowsAndSeparator) {
    const RecordingSurface S = Print(CompoundProject(ChannelShape::Rectangular));
    // Row n, counted from 0, stands at 145 + 25 n, so the last of these 14 rows is at 145 + 25 x
    // 13 = 470. The right width of 12.345 has one decimal more than is printed and must appear as
    // 12.35.
    const Row Rows[] = {
        {145, "Channel Slope (m/m) :", "0.001500"},
        {170, "Channel Type :", "Rectangular"},
        {195, "Max. Depth (m) :", "3.00"},
        {220, "Depth Inc. :", "0.25"},
        {245, "Roughness Type :", "Manning"},
        {270, "Left Width (m) :", "10.00"},
        {295, "Left Elev. (m) :", "101.500"},
        {320, "Left Rough  :", "0.035"},
        {345, "Main Width (m) :", "20.00"},
        {370, "Main Elev. (m) :", "100.000"},
        {395, "Main Rough  :", "0.030"},
        {420, "Right Width (m) :", "12.35"},
        {445, "Right Elev. (m) :", "101.250"},
        {470, "Right Rough  :", "0.040"},
    };
    ExpectRows(S, std::begin(Rows), std::end(Rows));
    EXPECT_TRUE(S.TextsEqual("Left Sideslope :").empty());
    EXPECT_TRUE(S.TextsEqual("Number of Points :").empty());

    ASSERT_EQ(S.OfKind(DrawOp::Kind::Line).size(), 1u);
    // The separator ends one row step below the last row: 470 + 25 = 495.
    const DrawOp* Separator = LineAt(S, 500, 120, 500, 495);
    ASSERT_NE(Separator, nullptr);
    EXPECT_EQ(Separator->Width, 4);
    EXPECT_EQ(Separator->Colour, fluvix::PaletteColour::Black);
}

TEST(PrintInputReport, SingleChannelShapesListTheirDimensionsInvertAndRoughness) {
    // The lists may be partial, and SeparatorBottom fixes where the rows end. A circular section
    // ends with its roughness at 320, giving 320 + 25 = 345. The triangular and parabolic cases
    // list two rows, yet their bottom of 370 puts the last row at 345, as for the box.
    const struct {
        ChannelShape Shape;
        std::vector<Row> Rows;
        double SeparatorBottom;
    } Cases[] = {
        {ChannelShape::Circular,
         {{170, "Channel Type :", "Circular"},
          {270, "Diameter (m) :", "1.20"},
          {295, "Invert Elev. (m) :", "50.000"},
          {320, "Main Rough  :", "0.013"}},
         345},
        {ChannelShape::Box,
         {{270, "Width (m) :", "2.00"},
          {295, "Height (m) :", "1.50"},
          {320, "Invert Elev. (m) :", "50.000"},
          {345, "Main Rough  :", "0.013"}},
         370},
        {ChannelShape::Triangular,
         {{270, "Left Sideslope :", "2.000"}, {295, "Right Sideslope :", "3.000"}},
         370},
        {ChannelShape::Parabolic,
         {{270, "Top Width (m) :", "6.00"}, {295, "Depth at Top Width (m) :", "1.00"}},
         370},
    };
    for (const auto& C : Cases) {
        const RecordingSurface S = Print(fluvix::test::SingleChannel(C.Shape));
        ExpectRows(S, C.Rows.data(), C.Rows.data() + C.Rows.size());
        EXPECT_TRUE(S.TextsEqual("Left Width (m) :").empty());
        EXPECT_NE(LineAt(S, 500, 120, 500, C.SeparatorBottom), nullptr)
            << fluvix::ShapeTitle(C.Shape);
    }
}

TEST(PrintInputReport, TrapezoidalAddsSideSlopes) {
    const RecordingSurface S = Print(CompoundProject(ChannelShape::Trapezoidal));
    // The side slopes follow the 14 rows of the rectangular shape, at 495 and 520, which moves the
    // separator's bottom to 520 + 25 = 545.
    const Row Rows[] = {
        {170, "Channel Type :", "Trapezoidal"},
        {470, "Right Rough  :", "0.040"},
        {495, "Left Sideslope :", "1.500"},
        {520, "Right Sideslope :", "2.000"},
    };
    ExpectRows(S, std::begin(Rows), std::end(Rows));
    EXPECT_NE(LineAt(S, 500, 120, 500, 545), nullptr);
}

TEST(PrintInputReport, UserDefinedRowsWithoutCompoundGeometry) {
    const RecordingSurface S = Print(UserProject(3));
    // Without widths and elevations the roughness rows move up to 270. The last row at 395 ends
    // the separator at 420, where it meets the rule that opens the point table.
    const Row Rows[] = {
        {170, "Channel Type :", "User Defined"}, {270, "Left Rough  :", "0.035"},
        {295, "Main Rough  :", "0.030"},         {320, "Right Rough  :", "0.040"},
        {345, "Number of Points :", "3"},        {370, "Sta. of Left Bank :", "2.50"},
        {395, "Sta. of Right Bank :", "30.25"},
    };
    ExpectRows(S, std::begin(Rows), std::end(Rows));
    EXPECT_TRUE(S.TextsEqual("Left Width (m) :").empty());
    EXPECT_TRUE(S.TextsEqual("Main Elev. (m) :").empty());
    EXPECT_NE(LineAt(S, 500, 120, 500, 420), nullptr);
    EXPECT_NE(LineAt(S, 0, 420, 1000, 420), nullptr);
}

struct RoughCase {
    fluvix::RoughnessType Type;
    const char* Title;
};

TEST(PrintInputReport, NamesTheRoughnessType) {
    const RoughCase Cases[] = {{fluvix::RoughnessType::Manning, "Manning"},
                               {fluvix::RoughnessType::Darcy, "Darcy"},
                               {fluvix::RoughnessType::Height, "Roughness Height"}};
    for (const RoughCase& Case : Cases) {
        ProjectData P = CompoundProject(ChannelShape::Rectangular);
        P.RoughType = Case.Type;
        // The temporary surface lives to the end of this comparison, so the pointer is tested for
        // null and not kept.
        EXPECT_NE(TextAt(Print(P), Case.Title, 375, 245), nullptr) << Case.Title;
    }
}

TEST(PrintInputReport, TinyRoughnessHeightPrintsThreeDecimals) {
    ProjectData P = CompoundProject(ChannelShape::Rectangular);
    P.RoughType = fluvix::RoughnessType::Height;
    // A height below half a thousandth rounds to zero; the report keeps three decimals and does
    // not add digits for it.
    P.MainRough = 0.0004;
    EXPECT_NE(TextAt(Print(P), "0.000", 375, 395), nullptr);
}

TEST(PrintInputReport, ListsTheFlowsWithASignBlankBeforeTheirNumber) {
    // Flow k is stored at index k and printed at Y = 145 + 25 k, so flow 2 stands at 195. The
    // tailwater values start at x 800, 25 units right of their heading.
    ProjectData P = CompoundProject(ChannelShape::Rectangular);
    P.FlowCount = 2;
    P.Discharge[1] = 15;
    P.TailwaterElev[1] = 101.2;
    P.Discharge[2] = 100.5;
    P.TailwaterElev[2] = 102.3456;
    const RecordingSurface S = Print(P);
    EXPECT_NE(TextAt(S, "No.", 550, 145), nullptr);
    EXPECT_NE(TextAt(S, "Q (cms)", 625, 145), nullptr);
    EXPECT_NE(TextAt(S, "TW  El. (m)", 775, 145), nullptr);
    EXPECT_NE(TextAt(S, " 1", 550, 170), nullptr);
    EXPECT_NE(TextAt(S, "15.00", 625, 170), nullptr);
    EXPECT_NE(TextAt(S, "101.200", 800, 170), nullptr);
    EXPECT_NE(TextAt(S, " 2", 550, 195), nullptr);
    EXPECT_NE(TextAt(S, "100.50", 625, 195), nullptr);
    EXPECT_NE(TextAt(S, "102.346", 800, 195), nullptr);
}

TEST(PrintInputReport, NoFlowsLeavesOnlyTheFlowHeadings) {
    const RecordingSurface S = Print(CompoundProject(ChannelShape::Rectangular));
    for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Text)) {
        // Headings stand at Y 145 and flow rows would start at 170. The limit on X leaves out the
        // input rows, whose values start at 375.
        EXPECT_FALSE(Op.X1 >= 550 && Op.Y1 > 145) << Op.Text;
    }
}

// The Last fields give the printed texts and the position of the final point, which shows both the
// row step and the group step.
struct GroupCase {
    int Points;
    int Groups;
    const char* LastSta;
    const char* LastElev;
    double LastStaX, LastElevX, LastY;
};

// Point k is at station k and elevation 100 + k / 1000. Points run down 40
// to a group; groups stand 220 units apart.
TEST(PrintInputReport, PointTableInGroupsOfForty) {
    // Point k is in group g = (k - 1) / 40, rounded down, at x 50 + 220 g and y 442 + 12 times its
    // row in the group. Point 40 is at 442 + 12 x 39 = 910; point 41 starts group 1 at x 270, y
    // 442.
    const GroupCase Cases[] = {
        {1, 1, "1.00", "100.001", 50, 150, 442},
        {40, 1, "40.00", "100.040", 50, 150, 910},
        {41, 2, "41.00", "100.041", 270, 370, 442},
        {160, 4, "160.00", "100.160", 710, 810, 910},
    };
    for (const GroupCase& Case : Cases) {
        const RecordingSurface S = Print(UserProject(Case.Points));
        const auto Sta = S.TextsEqual("Sta.");
        // Stops the test before the loop could index past the headings found.
        ASSERT_EQ(static_cast<int>(Sta.size()), Case.Groups) << Case.Points;
        for (int G = 0; G < Case.Groups; ++G) {
            const DrawOp& Heading = Sta[static_cast<std::size_t>(G)];
            EXPECT_EQ(Heading.X1, 50 + 220 * G);
            EXPECT_EQ(Heading.Y1, 430);
            EXPECT_EQ(Heading.FontPoints, 8);
            EXPECT_TRUE(Heading.Bold);
            EXPECT_NE(TextAt(S, "Elev.", 150 + 220 * G, 430), nullptr);
        }
        const DrawOp* Last = TextAt(S, Case.LastSta, Case.LastStaX, Case.LastY);
        ASSERT_NE(Last, nullptr) << Case.Points;
        EXPECT_FALSE(Last->Bold);
        EXPECT_EQ(Last->FontPoints, 8);
        EXPECT_NE(TextAt(S, Case.LastElev, Case.LastElevX, Case.LastY), nullptr) << Case.Points;
        // The final station must be printed once, not repeated at the top of a further group.
        EXPECT_EQ(S.TextsEqual(Case.LastSta).size(), 1u);
    }
}

TEST(PrintInputReport, UserDefinedWithoutPointsDrawsOnlyTheRule) {
    const RecordingSurface S = Print(UserProject(0));
    EXPECT_TRUE(S.TextsEqual("Sta.").empty());
    EXPECT_TRUE(S.TextsEqual("Elev.").empty());
    EXPECT_NE(LineAt(S, 0, 420, 1000, 420), nullptr);
    for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Text)) {
        // The table's headings would stand at 430, so any text from there down would belong to a
        // table that has no points.
        EXPECT_LT(Op.Y1, 430) << Op.Text;
    }
}

} // namespace
