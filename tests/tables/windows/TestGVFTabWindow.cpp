/*
 * Checks the window that shows the computed profiles in two grids, one with the results per flow
 * and one with the points of the profiles. The window tests take a computed project, lay the
 * window out, fill it and read cells back through CellText; they also resize it and fill it again
 * after changing the number of flows. The last test leaves the window out and calls the two fill
 * functions on a RecordingGrid, which makes column widths and fixed cells easy to check.
 */
#include "platform/widgets/QtGrid.h"
#include "support/ComputedProject.h"
#include "support/RecordingGrid.h"
#include "tables/ProfileTableGrid.h"
#include "tables/windows/GVFTabWindow.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <string>

namespace fluvix::test {
namespace {

// Text() takes no position, so the cell must be made current before it is read. Each call
// therefore moves the grid's current cell.
std::string CellText(GridControl& Grid, int Row, int Col) {
    Grid.SetCurrentCell(Row, Col);
    return Grid.Text();
}

// Three flows of 2, 20 and 17 points, as the independent computation gives them.
TEST(GVFTabWindow, ShowsTheResultsAndProfilesOfEveryFlow) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    GVFTabWindow Window(W);
    Window.LayoutIn(QSize(1000, 700));
    Window.Fill();

    EXPECT_EQ(Window.objectName(), "GVFTab");
    EXPECT_EQ(Window.windowTitle(), "GVF Profile Table");
    EXPECT_EQ(Window.findChild<QLabel*>("ResLabel")->text(), "Results");
    EXPECT_EQ(Window.findChild<QLabel*>("ProfLabel")->text(), "Profile");

    GridControl& Res = Window.ResultsGrid();
    // One column of names and one for each of the three flows.
    ASSERT_EQ(Res.Rows(), 4);
    ASSERT_EQ(Res.Cols(), 4);
    const char* Names[] = {"Q (cms)", "TW El. (m)", "Normal Depth (m)", "Critical Depth (m)"};
    const char* Flow1[] = {"25", "102.360", "2.350", "1.210"};
    const char* Flow2[] = {"60", "101.200", "3.293", "2.098"};
    const char* Flow3[] = {"110", "105.000", "4.331", "2.425"};
    for (int Row = 0; Row < 4; ++Row) {
        EXPECT_EQ(CellText(Res, Row, 0), Names[Row]);
        EXPECT_EQ(CellText(Res, Row, 1), Flow1[Row]);
        EXPECT_EQ(CellText(Res, Row, 2), Flow2[Row]);
        EXPECT_EQ(CellText(Res, Row, 3), Flow3[Row]);
    }

    GridControl& Prof = Window.ProfileGrid();
    // Two heading rows and the 20 points of the longest profile make 22 rows; a station and an
    // elevation column per flow make 6 columns.
    ASSERT_EQ(Prof.Rows(), 22);
    ASSERT_EQ(Prof.Cols(), 6);
    EXPECT_EQ(CellText(Prof, 0, 0), "Q = ");
    EXPECT_EQ(CellText(Prof, 0, 1), "25.00 cms");
    EXPECT_EQ(CellText(Prof, 0, 3), "60.00 cms");
    EXPECT_EQ(CellText(Prof, 0, 5), "110.00 cms");
    EXPECT_EQ(CellText(Prof, 1, 4), "X(m)");
    EXPECT_EQ(CellText(Prof, 1, 5), "El.(m)");
    EXPECT_EQ(CellText(Prof, 2, 0), "0.000");
    EXPECT_EQ(CellText(Prof, 2, 1), "102.350");
    EXPECT_EQ(CellText(Prof, 3, 1), "102.430");
    EXPECT_EQ(CellText(Prof, 4, 0), ""); // below flow 1's last point
    EXPECT_EQ(CellText(Prof, 4, 1), "");
    // Point P stands in row P + 1, so row 21 is the last of flow 2's 20 points, and row 18 below
    // is the last of flow 3's 17.
    EXPECT_EQ(CellText(Prof, 21, 2), "1819.324");
    EXPECT_EQ(CellText(Prof, 21, 3), "104.715");
    EXPECT_EQ(CellText(Prof, 18, 4), "3955.981");
    EXPECT_EQ(CellText(Prof, 18, 5), "107.539");
    EXPECT_EQ(CellText(Prof, 19, 5), "");
    // The tenth of the width need not be a whole number, hence the tolerance of half a unit.
    EXPECT_NEAR(Prof.ColWidth(0), (Prof.Width() - 250) / 10.0, 0.5);

    // A resize re-lays the window out without refilling it.
    const int Width = Prof.Width();
    Window.LayoutIn(QSize(1300, 900));
    EXPECT_GT(Prof.Width(), Width);
    EXPECT_EQ(CellText(Prof, 21, 3), "104.715");
}

// With no flows the results grid keeps its names, the profile grid has no
// columns, and nothing of an earlier filling stays.
TEST(GVFTabWindow, NoFlowsShowNoValues) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    GVFTabWindow Window(W);
    Window.LayoutIn(QSize(1000, 700));
    Window.Fill();
    // The window is filled a second time after the change, so anything left over from the three
    // flows would show.
    W.Project.FlowCount = 0;
    Window.Fill();

    GridControl& Res = Window.ResultsGrid();
    EXPECT_EQ(Res.Cols(), 1);
    EXPECT_EQ(Res.Rows(), 4);
    EXPECT_EQ(CellText(Res, 3, 0), "Critical Depth (m)");
    EXPECT_EQ(Window.ProfileGrid().Cols(), 0);

    // Flows come back after a calculation with flows: the new cells start empty.
    W.Project.FlowCount = 1;
    // With a single point, row 2 is the only one with values. Row 3 held flow 1's second point in
    // the first filling, so an old text would be seen there.
    W.Profiles.ProfilePoints[1] = 1;
    Window.Fill();
    EXPECT_EQ(CellText(Window.ProfileGrid(), 2, 0), "0.000");
    EXPECT_EQ(CellText(Window.ProfileGrid(), 3, 0), "");
}

struct DischargeCase {
    double Q;
    const char* Results;
    const char* Heading;
};

// The results grid shows the discharge as plain number text, the profile
// heading with two decimals and " cms".
TEST(ProfileGrids, DischargeTexts) {
    // The cases cover a whole number, a leading zero, zero itself, a negative value and one with
    // four decimals, which the results grid keeps and the heading rounds to 1234.57.
    const DischargeCase Cases[] = {
        {7.5, "7.5", "7.50 cms"},      {0.5, "0.5", "0.50 cms"},
        {12, "12", "12.00 cms"},       {0, "0", "0.00 cms"},
        {-0.25, "-0.25", "-0.25 cms"}, {1234.5678, "1234.5678", "1234.57 cms"},
    };
    for (const DischargeCase& Case : Cases) {
        // The checks below carry no label of their own, so the trace names the discharge that
        // failed.
        SCOPED_TRACE(Case.Q);
        ProjectData Project;
        ProfileSet Profiles;
        Project.FlowCount = 1;
        Project.Discharge[1] = Case.Q;
        // A profile without points still gets its heading, which is all this test reads from the
        // profile grid.
        Profiles.ProfilePoints[1] = 0;
        RecordingGrid Res;
        FillResultsGrid(Project, Profiles, Res, 2000, 900);
        EXPECT_EQ(Res.Cell(0, 1), Case.Results);
        EXPECT_EQ(Res.ColWidth(0), 2000);
        EXPECT_EQ(Res.ColWidth(1), 900);
        EXPECT_EQ(Res.FixedRows, 1);
        EXPECT_EQ(Res.FixedCols, 1);
        RecordingGrid Prof;
        // The column width is worked out from the grid's width, so the geometry must be set before
        // filling.
        Prof.SetGeometry(0, 0, 10250, 3000);
        FillProfileGrid(Project, Profiles, Prof);
        EXPECT_EQ(Prof.Cell(0, 1), Case.Heading);
        EXPECT_EQ(Prof.ColWidth(1), 1000); // (10250 - 250) / 10
        EXPECT_EQ(Prof.FixedRows, 2);
        EXPECT_EQ(Prof.FixedCols, 0);
    }
}

} // namespace
} // namespace fluvix::test
