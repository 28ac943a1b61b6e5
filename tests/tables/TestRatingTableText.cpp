/*
 * Checks the copied text of the rating table: three heading lines, then one line per rating row
 * with the elevation, the areas, velocities and discharges of the three parts, and the total.
 * TwoRowWorkspace supplies hand-set rows, and the tests vary the channel shape or leave the table
 * empty.
 */
#include "tables/RatingTableText.h"

#include "model/Workspace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using fluvix::Workspace;

// The part names stand over the middle of their three columns, hence the two leading tabs; Total
// stands over the eleventh column.
const std::string Headings = "\t\tLeft\t\t\tMain\t\t\tRight\t\tTotal\r"
                             "Elevation\tArea\tVelocity\tDischarge\tArea\tVelocity\tDischarge\t"
                             "Area\tVelocity\tDischarge\tDischarge\r"
                             "(m)\t(sq. m)\t(m/s)\t(cms)\t(sq. m)\t(m/s)\t(cms)\t"
                             "(sq. m)\t(m/s)\t(cms)\t(cms)\r";

// Row 1 at depth 0 as the rating view leaves it; row 2 half a metre deep.
std::unique_ptr<Workspace> TwoRowWorkspace() {
    auto W = std::make_unique<Workspace>();
    W->Project.MainElev = 100;
    W->Rating.RowCount = 2;
    fluvix::RatingRow& Row = W->Rating.Rows[2];
    Row.Depth = 0.5;
    Row.LeftArea = 1.25;
    Row.LeftVel = 0.4;
    Row.LeftQ = 0.5;
    Row.MainArea = 5;
    Row.MainVel = 1.2345;
    Row.MainQ = 6.1725;
    // The copied table has no perimeter column, so this 9 must not show up in the expected text.
    Row.RightPerim = 9;
    Row.TotalQ = 6.6725;
    return W;
}

TEST(CopyRatingTable, IsTabSeparatedWithCarriageReturnsAlone) {
    const auto W = TwoRowWorkspace();
    EXPECT_EQ(
        fluvix::CopyRatingTable(W->Project, W->Rating),
        Headings +
            "100.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\r"
            "100.500\t1.250\t0.400\t0.500\t5.000\t1.235\t6.173\t0.000\t0.000\t0.000\t6.673\r");
}

TEST(CopyRatingTable, UserDefinedElevationsStartAtTheThalweg) {
    auto W = TwoRowWorkspace();
    W->Project.Shape = fluvix::ChannelShape::UserDefined;
    W->Project.PointCount = 3;
    W->Project.Elevation[1] = 52;
    // The lowest point is neither the first nor the last, and differs from MainElev. Row 2 is then
    // 47.25 + 0.5 = 47.750.
    W->Project.Elevation[2] = 47.25;
    W->Project.Elevation[3] = 51;
    const std::string Text = fluvix::CopyRatingTable(W->Project, W->Rating);
    const std::string Rows = Text.substr(Headings.size());
    EXPECT_EQ(Rows.rfind("47.250\t", 0), 0u) << Rows;
    EXPECT_NE(Rows.find("\r47.750\t"), std::string::npos) << Rows;
}

TEST(CopyRatingTable, AnEmptyTableGivesTheHeadingsOnly) {
    auto W = std::make_unique<Workspace>();
    EXPECT_EQ(fluvix::CopyRatingTable(W->Project, W->Rating), Headings);
}

} // namespace
