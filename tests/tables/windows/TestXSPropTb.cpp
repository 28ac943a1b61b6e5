/*
 * Checks the cross-section property table at two levels: FillXSPropTable on a recording grid, and
 * the XSPropTb dialog that shows the result. The depth table must be built in the workspace first,
 * because both only read it out and the dialog fills its grid while it is being constructed. The
 * expected numbers are worked out by hand from small sections. Failure is covered as well: the
 * fill returns false, and the dialog turns that into a message box and an error text in the
 * workspace.
 */
#include "support/SmallProjects.h"

#include "model/Messages.h"
#include "support/RecordingGrid.h"
#include "support/ScriptedUi.h"
#include "tables/XSPropTable.h"
#include "tables/windows/XSPropTb.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace fluvix::test {
namespace {

using Line = std::array<std::string, 10>;

// Column 0 is the elevation, then come three columns each for left, main and right. A group's name
// stands over the middle one of its three, in columns 2, 5 and 8.
const Line GroupHeadings = {"", "", "Left", "", "", "Main", "", "", "Right", ""};
const Line UnitHeadings = {"Elev. (m)", "A (sq.m)", "P (m)",    "T (m)", "A (sq.m)",
                           "P (m)",     "T (m)",    "A (sq.m)", "P (m)", "T (m)"};

// The small rectangle by hand: at 0.5 m the overbank floor is just reached
// and still dry; at 1 m it holds 0.5 m of water over its 2 m.
const std::vector<Line> SmallRectangle = {
    GroupHeadings,
    UnitHeadings,
    {"10.000", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000"},
    {"10.500", "0.000", "0.000", "0.000", "2.000", "5.000", "4.000", "0.000", "0.000", "0.000"},
    {"11.000", "1.000", "3.000", "2.000", "4.000", "6.000", "4.000", "0.000", "0.000", "0.000"},
};

// Reads ten columns whatever Cols() says, so the grid must have at least that many. Taking a
// GridControl lets it serve both the recording grid and the dialog's own.
std::vector<Line> GridLines(GridControl& Grid) {
    std::vector<Line> Lines(static_cast<std::size_t>(Grid.Rows()));
    for (int Row = 0; Row < Grid.Rows(); ++Row) {
        for (int Col = 0; Col < 10; ++Col) {
            Grid.SetCurrentCell(Row, Col);
            Lines[static_cast<std::size_t>(Row)][static_cast<std::size_t>(Col)] = Grid.Text();
        }
    }
    return Lines;
}

TEST(XSPropTable, FillsTheDepthTableOfASmallProject) {
    Workspace W;
    BuildSmallRectangularTable(W);
    ASSERT_EQ(W.Rating.DepthTableError, 0);
    RecordingGrid Grid;
    // The width gives round columns: (2255 - 255) / 10 = 200.
    Grid.SetGeometry(0, 0, 2255, 3000);

    ASSERT_TRUE(FillXSPropTable(W, Grid));
    EXPECT_EQ(Grid.Cols(), 10);
    // The main channel is 4 m wide, so at 1 m its area is 4 and its perimeter 4 + 2 x 1 = 6. The
    // left overbank holds 2 x 0.5 = 1 sq.m with a perimeter of 2 + 2 x 0.5 = 3.
    EXPECT_EQ(GridLines(Grid), SmallRectangle);
    EXPECT_EQ(Grid.FixedRows, 2);
    EXPECT_EQ(Grid.FixedCols, 1);
    for (int Col = 0; Col < 10; ++Col) {
        EXPECT_EQ(Grid.ColWidth(Col), 200) << Col;
        EXPECT_EQ(Grid.FixedAlignments[Col], CellAlignment::Centre) << Col;
    }
    for (int Col = 1; Col < 10; ++Col) {
        EXPECT_EQ(Grid.ColAlignments[Col], CellAlignment::Centre) << Col;
    }
    // Row 1's geometry, computed at 1e-7, is zeroed in the table itself.
    EXPECT_EQ(W.Rating.Rows[1].MainArea, 0);
    EXPECT_EQ(W.Rating.Rows[1].MainPerim, 0);
}

TEST(XSPropTable, UserDefinedElevationsStartAtTheThalweg) {
    Workspace W;
    W.Project.Shape = ChannelShape::UserDefined;
    // A bottom 2 m wide at elevation 2, with sides that rise 3 m over 1 m. The thalweg is
    // therefore 2, and the first elevation shown must be that.
    const double Points[][2] = {{0, 5}, {1, 2}, {3, 2}, {4, 5}};
    W.Project.PointCount = 4;
    for (int I = 1; I <= 4; ++I) {
        // Station and Elevation are filled from index 1, while Points starts at 0.
        W.Project.Station[I] = Points[I - 1][0];
        W.Project.Elevation[I] = Points[I - 1][1];
    }
    // The banks stand at the outermost points, so the whole section counts as main channel and its
    // values appear in columns 4 to 6.
    W.Project.LeftBankSta = 0;
    W.Project.RightBankSta = 4;
    W.Project.MainElev = 7; // not the datum of this shape
    BuildDepthTable(W, 1, 1);
    RecordingGrid Grid;
    Grid.SetGeometry(0, 0, 5000, 3000);

    ASSERT_TRUE(FillXSPropTable(W, Grid));
    // Two headings and the depths 0 and 1 m. At 1 m the area is (2 + 2.667) / 2 = 2.333 and the
    // perimeter 2 + 2 x 1.054 = 4.108.
    ASSERT_EQ(Grid.Rows(), 4);
    EXPECT_EQ(Grid.Cell(2, 0), "2.000");
    EXPECT_EQ(Grid.Cell(3, 0), "3.000");
    // At 1 m the water is 2 + 2/3 m wide over the 2 m bottom, its sides
    // sqrt(1 + 1/9) m long.
    EXPECT_EQ(Grid.Cell(3, 4), "2.333");
    EXPECT_EQ(Grid.Cell(3, 5), "4.108");
    EXPECT_EQ(Grid.Cell(3, 6), "2.667");
}

TEST(XSPropTable, FailsOnAGridTooNarrowForItsColumns) {
    struct Row {
        const char* Case;
        int GridWidth;
        bool Fills;
    };
    // The two widths lie on either side of the limit: (255 - 255) / 10 is 0 and still fills, while
    // 200 - 255 is negative and fails.
    const Row Rows[] = {{"columns of 0 twips", 255, true}, {"negative columns", 200, false}};
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Case);
        Workspace W;
        BuildSmallRectangularTable(W);
        RecordingGrid Grid;
        Grid.SetGeometry(0, 0, R.GridWidth, 3000);
        EXPECT_EQ(FillXSPropTable(W, Grid), R.Fills);
        EXPECT_EQ(Grid.Rows(), 5) << "rows are set before the widths";
        // Row 4 is the last data row. It stays empty after a failure because the fill stops at the
        // widths, before any data is written.
        EXPECT_EQ(Grid.Cell(4, 0), R.Fills ? "11.000" : "");
    }
}

TEST(XSPropTb, ShowsTheTableUnderItsTitle) {
    struct Row {
        ChannelShape Shape;
        const char* Title;
    };
    const Row Rows[] = {{ChannelShape::Rectangular, " XS Properties for Rectangular Channel"},
                        {ChannelShape::Trapezoidal, " XS Properties for Trapezoidal Channel"}};
    for (const Row& R : Rows) {
        Workspace W;
        ScriptedUi Ui;
        BuildSmallRectangularTable(W);
        // The shape is changed after the table was built, so the trapezoidal case has a matching
        // title over a rectangle's numbers. That is why the cells are compared for the rectangle
        // alone.
        W.Project.Shape = R.Shape;
        XSPropTb Window(W, Ui);
        EXPECT_EQ(Window.objectName(), "XSPropTb");
        EXPECT_EQ(Window.windowTitle(), "XS Properties Table");
        EXPECT_EQ(Window.findChild<QLabel*>("XSLabel")->text().toStdString(), R.Title);
        ASSERT_NE(Window.findChild<QWidget*>("XSGrid"), nullptr);
        if (R.Shape == ChannelShape::Rectangular) {
            EXPECT_EQ(GridLines(Window.Grid()), SmallRectangle);
        }
        EXPECT_TRUE(Ui.Messages.empty());

        // The dialog has to be shown first, or its being invisible after the click would prove
        // nothing.
        Window.show();
        Window.findChild<QPushButton*>("OK")->click();
        EXPECT_FALSE(Window.isVisible());
        EXPECT_EQ(Window.result(), QDialog::Accepted);
    }
}

TEST(XSPropTb, AFailedFillShowsThePropErrorBox) {
    Workspace W;
    ScriptedUi Ui;
    BuildSmallRectangularTable(W);
    W.Rating.RowCount = -1; // a table no build can leave
    XSPropTb Window(W, Ui);
    // An assertion and not an expectation, because the lines below index the first message.
    ASSERT_EQ(Ui.Messages.size(), 1U);
    EXPECT_EQ(Ui.Messages[0].Text, Msg::PropFillingError);
    EXPECT_EQ(Ui.Messages[0].Title, "Prop Error");
    EXPECT_EQ(Ui.Messages[0].Icon, MessageIcon::Stop);
    EXPECT_EQ(Ui.Messages[0].Buttons, MessageButtons::Ok);
    // The failure is also left in the workspace, apart from the box the user sees.
    EXPECT_EQ(W.App.ErrorMessage, "Error during filling");
    // What was filled before the failure stays.
    EXPECT_EQ(Window.findChild<QLabel*>("XSLabel")->text(),
              " XS Properties for Rectangular Channel");
}

} // namespace
} // namespace fluvix::test
