/*
 * Prints the rating table and checks headings, cell positions, frame and row limit on the recorded
 * ops. RatedWorkspace fills the rows with values that follow from the row number, and Centred
 * computes where a cell text must start, so expected positions need no table. Printing also
 * changes the workspace, as it clears the geometry of row 1, which is why Print takes a non-const
 * reference. The other tests vary the channel shape and the number of rows.
 */
#include "printing/RatingTablePrint.h"

#include "model/Workspace.h"
#include "printing/PageChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using fluvix::ChannelShape;
using fluvix::Workspace;
using fluvix::test::DrawOp;
using fluvix::test::FixedDate;
using fluvix::test::LineAt;
using fluvix::test::RecordingSurface;
using fluvix::test::TextAt;

// Row r: depth 0.1 (r - 1), left area r, left velocity 0.25, main discharge
// 2 r, total discharge 3 r; row 1 carries the geometry of its 1e-7 depth
// that the printout clears.
std::unique_ptr<Workspace> RatedWorkspace(int Rows) {
    auto W = std::make_unique<Workspace>();
    W->Project.Description = "Rated reach";
    W->Project.MainElev = 100;
    W->Rating.RowCount = static_cast<std::int16_t>(Rows);
    for (int R = 1; R <= Rows; ++R) {
        fluvix::RatingRow& Row = W->Rating.Rows[R];
        // Steps of 0.1 m give each row its own elevation, which lets a test find a row by its
        // text: row 11 is 100 + 1.0, printed as "101.000".
        Row.Depth = 0.1 * (R - 1);
        Row.LeftArea = R;
        Row.MainArea = R;
        Row.RightTop = R;
        Row.LeftVel = 0.25;
        Row.MainQ = 2 * R;
        Row.TotalQ = 3 * R;
    }
    // Must follow the loop, which sets this depth to 0. The tiny positive depth lets a test see
    // that printing resets it.
    W->Rating.Rows[1].Depth = 1e-7;
    return W;
}

RecordingSurface Print(Workspace& W) {
    RecordingSurface S;
    fluvix::PrintRatingTable(S, W, FixedDate);
    return S;
}

// Column c spans 60 + 80 c to 60 + 80 (c + 1); at 8 pt a character is 8 wide.
double Centred(int Column, const std::string& Text) {
    // One byte counts as one character, which holds for the ASCII texts used here. "33.000" in
    // column 10 is 48 wide and starts at 60 + 800 + (80 - 48) / 2 = 876.
    return 60 + 80 * Column + (80 - 8.0 * static_cast<double>(Text.size())) / 2;
}

TEST(PrintRatingTable, HeaderTitleAndHeadings) {
    auto W = RatedWorkspace(3);
    const RecordingSurface S = Print(*W);
    ASSERT_EQ(S.Ops.front().Type, DrawOp::Kind::NewLine);
    EXPECT_NE(TextAt(S, "Fluvix v1.0 Output for Project :", 50, 50), nullptr);
    EXPECT_NE(TextAt(S, "Rated reach", 380, 50), nullptr);
    EXPECT_NE(TextAt(S, "Date : 01-05-18", 840, 50), nullptr);
    const DrawOp* Title = TextAt(S, "Rating Curve Table for Rectangular Channel", 290, 80);
    ASSERT_NE(Title, nullptr);
    EXPECT_TRUE(Title->Bold);
    EXPECT_EQ(Title->FontPoints, 10);

    // The upper line names the groups over their middle columns: Left covers columns 1 to 3, Main
    // 4 to 6 and Right 7 to 9. Column 0 holds the elevation and column 10 the total discharge.
    const struct {
        int Column;
        double Y;
        const char* Text;
    } Headings[] = {
        {2, 120, "Left"},      {5, 120, "Main"},     {8, 120, "Right"},    {10, 120, "Total"},
        {0, 135, "Elev. (m)"}, {1, 135, "A (sq.m)"}, {2, 135, "V (m/s)"},  {3, 135, "Q (cms)"},
        {7, 135, "A (sq.m)"},  {9, 135, "Q (cms)"},  {10, 135, "Q (cms)"},
    };
    for (const auto& H : Headings) {
        const DrawOp* Op = TextAt(S, H.Text, Centred(H.Column, H.Text), H.Y);
        ASSERT_NE(Op, nullptr) << H.Text << " in column " << H.Column;
        EXPECT_EQ(Op->FontName, "Arial");
        EXPECT_EQ(Op->FontPoints, 8);
        EXPECT_TRUE(Op->Bold);
    }
}

struct TitleCase {
    ChannelShape Shape;
    const char* Title;
    // The title is set in 10 pt, 10 units a character, and centred on x 500. The rectangular one
    // has 42 characters, so 500 - 210 = 290; a leading blank counts towards the width.
    double X;
};

// Only the rectangular title lacks the leading blank.
TEST(PrintRatingTable, TitleNamesTheShapeCentredOnTheMiddle) {
    const TitleCase Cases[] = {
        {ChannelShape::Rectangular, "Rating Curve Table for Rectangular Channel", 290},
        {ChannelShape::Trapezoidal, " Rating Curve Table for Trapezoidal Channel", 285},
        {ChannelShape::UserDefined, " Rating Curve Table for User Defined Channel", 280},
        {ChannelShape::Circular, " Rating Curve Table for Circular Channel", 300},
        {ChannelShape::Box, " Rating Curve Table for Box Channel", 325},
    };
    for (const TitleCase& Case : Cases) {
        auto W = RatedWorkspace(2);
        W->Project.Shape = Case.Shape;
        // The user-defined shape takes its elevations from the channel points, so that case is
        // given some; the other shapes get the same count.
        W->Project.PointCount = 2;
        // The recording is a temporary that ends with this statement, so the result is compared
        // with nullptr at once and not kept.
        EXPECT_NE(TextAt(Print(*W), Case.Title, Case.X, 80), nullptr) << Case.Title;
    }
}

TEST(PrintRatingTable, ElevenRowsInAFrameFrom115To289) {
    auto W = RatedWorkspace(11);
    const RecordingSurface S = Print(*W);
    const char* const Elevations[] = {"100.000", "100.100", "100.200", "100.300",
                                      "100.400", "100.500", "100.600", "100.700",
                                      "100.800", "100.900", "101.000"};
    for (int R = 1; R <= 11; ++R) {
        // Rows are 12 apart and row R stands at 140 + 12 R: row 1 at 152, row 11 at 272. The seven
        // characters of an elevation are 56 wide, which centres them at x 72.
        const DrawOp* Op = TextAt(S, Elevations[R - 1], 72, 140 + 12 * R);
        ASSERT_NE(Op, nullptr) << "row " << R;
        EXPECT_FALSE(Op->Bold);
        EXPECT_EQ(Op->FontPoints, 8);
    }
    EXPECT_EQ(S.TextsEqual("100.000").front().Y1, 152);
    EXPECT_EQ(S.TextsEqual("101.000").front().Y1, 272);
    // Row 11 again, with a total discharge of 3 x 11 and, in the next check, a main discharge of 2
    // x 11.
    EXPECT_NE(TextAt(S, "33.000", Centred(10, "33.000"), 272), nullptr);
    EXPECT_NE(TextAt(S, "22.000", Centred(6, "22.000"), 272), nullptr);

    const auto Lines = S.OfKind(DrawOp::Kind::Line);
    // Six vertical lines and two horizontal ones. The inner verticals separate the column groups,
    // not the single columns, and the bottom lies at 157 + 12 x 11 = 289.
    ASSERT_EQ(Lines.size(), 8u);
    for (const double X : {60.0, 940.0, 140.0, 380.0, 620.0, 860.0}) {
        EXPECT_NE(LineAt(S, X, 115, X, 289), nullptr) << X;
    }
    EXPECT_NE(LineAt(S, 60, 115, 940, 115), nullptr);
    EXPECT_NE(LineAt(S, 60, 289, 940, 289), nullptr);
    for (const DrawOp& Line : Lines) {
        EXPECT_EQ(Line.Width, 5);
        EXPECT_EQ(Line.Colour, fluvix::PaletteColour::Black);
    }
}

TEST(PrintRatingTable, FirstRowShowsTheDatumAndNoGeometry) {
    auto W = RatedWorkspace(2);
    const RecordingSurface S = Print(*W);
    // Read after printing, so these checks see what the printout left in the workspace and not
    // just what it showed.
    const fluvix::RatingRow& First = W->Rating.Rows[1];
    EXPECT_EQ(First.Depth, 0);
    EXPECT_EQ(First.LeftArea, 0);
    EXPECT_EQ(First.MainArea, 0);
    EXPECT_EQ(First.RightTop, 0);
    // Depth, areas and top widths are cleared, while the discharge keeps its 2 x 1; the velocity
    // likewise still prints as "0.250" below.
    EXPECT_EQ(First.MainQ, 2);
    for (const int Column : {1, 4, 7}) {
        EXPECT_NE(TextAt(S, "0.000", Centred(Column, "0.000"), 152), nullptr) << Column;
    }
    EXPECT_NE(TextAt(S, "0.250", Centred(2, "0.250"), 152), nullptr);
    EXPECT_NE(TextAt(S, "2.000", Centred(6, "2.000"), 152), nullptr);
}

TEST(PrintRatingTable, UserDefinedElevationsStartAtTheThalweg) {
    auto W = RatedWorkspace(2);
    fluvix::ProjectData& P = W->Project;
    P.Shape = ChannelShape::UserDefined;
    P.PointCount = 3;
    // The lowest point is neither first nor last, so taking either end as the datum would fail.
    // The main elevation of 100 plays no part for this shape.
    P.Elevation[1] = 105;
    P.Elevation[2] = 98.5;
    P.Elevation[3] = 104;
    const RecordingSurface S = Print(*W);
    EXPECT_NE(TextAt(S, "98.500", Centred(0, "98.500"), 152), nullptr);
    EXPECT_NE(TextAt(S, "98.600", Centred(0, "98.600"), 164), nullptr);
}

TEST(PrintRatingTable, PrintsAtMost72RowsButSizesTheFrameForAll) {
    auto W = RatedWorkspace(101);
    const RecordingSurface S = Print(*W);
    // Row 71 has depth 7.0 and stands at 140 + 12 x 71 = 992; row 72, the last one printed,
    // follows at 1004.
    EXPECT_NE(TextAt(S, "107.000", Centred(0, "107.000"), 992), nullptr);
    EXPECT_NE(TextAt(S, "107.100", Centred(0, "107.100"), 1004), nullptr);
    for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Text)) {
        EXPECT_LE(Op.Y1, 1004) << Op.Text;
    }
    // The frame height follows the full row count: 157 + 12 x 101 = 1369, far below the last
    // printed row.
    EXPECT_NE(LineAt(S, 60, 1369, 940, 1369), nullptr);
    EXPECT_NE(LineAt(S, 940, 115, 940, 1369), nullptr);
}

} // namespace
