/*
 * Checks the rating table twice over: in its Qt window, and through FillRatingGrid on a recording
 * grid that needs no widget. The workspaces come from ComputedProject, so the rating rows exist
 * before a grid is filled. Layout has to come before the fill, because the column widths are
 * worked out from the width the grid has at that moment. The expected cells are fixed texts, and
 * the data rows are compared with CopyRatingTable as well, so that screen and copied text cannot
 * drift apart.
 */
#include "model/RatingTable.h"
#include "platform/widgets/QtGrid.h"
#include "support/ComputedProject.h"
#include "support/RecordingGrid.h"
#include "tables/RatingTableGrid.h"
#include "tables/RatingTableText.h"
#include "tables/windows/RatTabWindow.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fluvix::test {
namespace {

// Text() reads the current cell, so the helper has to move it, which is why Grid is not const. It
// leaves the current cell in the last column of Row.
std::vector<std::string> RowTexts(QtGrid& Grid, int Row) {
    std::vector<std::string> Texts;
    for (int Col = 0; Col < Grid.Cols(); ++Col) {
        Grid.SetCurrentCell(Row, Col);
        Texts.push_back(Grid.Text());
    }
    return Texts;
}

// The window over a 1000 x 700 client area, filled as its first showing does.
TEST(RatTabWindow, ShowsTheRatingTableOfTheCalculation) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    RatTabWindow Window(W);
    Window.LayoutIn(QSize(1000, 700));
    Window.Fill();

    EXPECT_EQ(Window.objectName(), "RatTab");
    EXPECT_EQ(Window.windowTitle(), "Rating CurveTable");
    EXPECT_EQ(Window.size(), QSize(1000, 700));
    auto* Label = Window.findChild<QLabel*>("RatLabel");
    ASSERT_NE(Label, nullptr);
    EXPECT_EQ(Label->text(), " Rating Curve Table for Rectangular Channel");

    auto* Grid = Window.findChild<QtGrid*>("RatGrid");
    ASSERT_NE(Grid, nullptr);
    // Two heading rows stand over 16 depths, 0 to 3.0 m in steps of 0.2 m, so depth 0 is row 2 and
    // depth 3.0 is row 17.
    ASSERT_EQ(Grid->Rows(), 16 + 2);
    ASSERT_EQ(Grid->Cols(), 11);
    EXPECT_EQ(RowTexts(*Grid, 0), (std::vector<std::string>{"", "", "Left", "", "", "Main", "", "",
                                                            "Right", "", "Total"}));
    EXPECT_EQ(RowTexts(*Grid, 1),
              (std::vector<std::string>{"Elev. (m)", "A (sq.m)", "V (m/s)", "Q (cms)", "A (sq.m)",
                                        "V (m/s)", "Q (cms)", "A (sq.m)", "V (m/s)", "Q (cms)",
                                        "Q (cms)"}));
    // Depth 0 at the datum, then depth 0.2 and 3.0 as the independent
    // computation gives them.
    EXPECT_EQ(RowTexts(*Grid, 2),
              (std::vector<std::string>{"100.000", "0.000", "0.000", "0.000", "0.000", "0.000",
                                        "0.000", "0.000", "0.000", "0.000", "0.000"}));
    EXPECT_EQ(RowTexts(*Grid, 3),
              (std::vector<std::string>{"100.200", "0.000", "0.000", "0.000", "1.200", "0.331",
                                        "0.397", "0.000", "0.000", "0.000", "0.397"}));
    // The total is the sum of the three flows: 12.128 + 23.826 + 11.863 = 47.817. The elevation is
    // the datum of 100 plus the depth of 3.0.
    EXPECT_EQ(RowTexts(*Grid, 17),
              (std::vector<std::string>{"103.000", "17.400", "0.697", "12.128", "18.000", "1.324",
                                        "23.826", "20.700", "0.573", "11.863", "47.817"}));
    // Row 1 of the table itself is zeroed, not only shown as zero.
    EXPECT_EQ(W.Rating.Rows[1].Depth, 0.0);
    EXPECT_EQ(W.Rating.Rows[1].MainArea, 0.0);
    EXPECT_EQ(W.Rating.Rows[1].LeftTop, 0.0);

    // The data rows read exactly as the copied text's.
    std::string Body;
    // Each data row is selected by itself over columns 0 to 10, and the loop adds the carriage
    // return that ends a line of the copied text.
    for (int Row = 2; Row < Grid->Rows(); ++Row) {
        Grid->SetSelection(Row, Row, 0, 10);
        Body += Grid->BlockText() + "\r";
    }
    const std::string Copy = CopyRatingTable(W.Project, W.Rating);
    std::size_t Start = 0;
    // Steps over the three lines that precede the data in the copied text. Each pass finds the
    // next carriage return and moves Start one past it, so Start ends on the first character of
    // the first data row.
    for (int Line = 0; Line < 3; ++Line) {
        Start = Copy.find('\r', Start) + 1;
    }
    EXPECT_EQ(Body, Copy.substr(Start));
}

// A resize re-lays the window out; the column widths keep the values of the fill.
TEST(RatTabWindow, ResizeKeepsTheColumnWidths) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    RatTabWindow Window(W);
    Window.LayoutIn(QSize(1000, 700));
    Window.Fill();
    const int Width = Window.Grid().ColWidth(3);
    const int GridWidth = Window.Grid().Width();
    // 300 units of the grid's width are held back and the rest is shared by the 11 columns.
    // ColWidth gives a whole number, hence the tolerance of half a unit.
    EXPECT_NEAR(Width, (GridWidth - 300) / 11.0, 0.5);

    Window.LayoutIn(QSize(1400, 900));
    EXPECT_EQ(Window.size(), QSize(1400, 900));
    // The grid itself must have grown, or the unchanged column width below would prove nothing.
    EXPECT_GT(Window.Grid().Width(), GridWidth);
    EXPECT_EQ(Window.Grid().ColWidth(3), Width);
    EXPECT_EQ(Window.Grid().Rows(), 18);
}

// One project with the title and the first elevation its table must show. The elevation is the
// cell's text, so its three decimals are checked too.
struct TitleCase {
    const char* Project;
    const char* Title;
    const char* FirstElevation;
};

// The title names the shape; elevations start at the thalweg of a
// user-defined section and at MainElev otherwise.
TEST(RatingGrid, TitleAndDatumFollowTheShape) {
    const TitleCase Cases[] = {
        {"rect_floodplain_manning", " Rating Curve Table for Rectangular Channel", "100.000"},
        {"trap_darcy_lined", " Rating Curve Table for Trapezoidal Channel", "50.000"},
        {"user_natural_reach", " Rating Curve Table for User Defined Channel", "200.130"},
    };
    for (const TitleCase& Case : Cases) {
        SCOPED_TRACE(Case.Project);
        Workspace W = ComputedProject(Case.Project);
        EXPECT_EQ(RatingTableTitle(W.Project.Shape), Case.Title);
        RecordingGrid Grid;
        Grid.SetGeometry(0, 0, 11300, 5000);
        FillRatingGrid(W, Grid);
        // Two heading rows come on top of RowCount data rows, which puts depth 0 in row 2. Its
        // elevation is therefore the datum itself.
        EXPECT_EQ(Grid.Rows(), W.Rating.RowCount + 2);
        EXPECT_EQ(Grid.FixedRows, 2);
        EXPECT_EQ(Grid.FixedCols, 1);
        EXPECT_EQ(Grid.Cell(2, 0), Case.FirstElevation);
        for (int Col = 0; Col < 11; ++Col) {
            EXPECT_EQ(Grid.ColWidth(Col), 1000) << Col; // (11300 - 300) / 11
            EXPECT_EQ(Grid.FixedAlignments[Col], CellAlignment::Centre) << Col;
        }
        EXPECT_EQ(Grid.ColAlignments[1], CellAlignment::Centre);
    }
}

} // namespace
} // namespace fluvix::test
