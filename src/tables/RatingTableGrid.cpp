/*
 * Turns the workspace's rating table into a grid, using the shared depth-grid functions for size,
 * columns, headings and rows. The workspace is not constant because PrepareRatingTableRows changes
 * it before the values are read. Filling the grid thus also alters the data that later readers of
 * the workspace see.
 */
#include "tables/RatingTableGrid.h"

#include "calculation/Calculation.h"
#include "model/Capacities.h"
#include "model/Workspace.h"
#include "platform/GridControl.h"
#include "tables/DepthGrid.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fluvix {
namespace {

// One elevation, three values for each of three subsections and the total: 1 + 3 * 3 + 1 = 11.
constexpr int Columns = 11;

// Each subsection's name stands over the middle of its three columns, such as "Left" in column 2
// of columns 1 to 3.
constexpr std::array<const char*, Columns> GroupHeadings = {"", "", "Left",  "", "",     "Main",
                                                            "", "", "Right", "", "Total"};
constexpr std::array<const char*, Columns> UnitHeadings = {
    "Elev. (m)", "A (sq.m)", "V (m/s)", "Q (cms)", "A (sq.m)", "V (m/s)",
    "Q (cms)",   "A (sq.m)", "V (m/s)", "Q (cms)", "Q (cms)"};

} // namespace

std::string RatingTableTitle(ChannelShape Shape) {
    return std::string(" Rating Curve Table for ") + ShapeTitle(Shape) + " Channel";
}

void FillRatingGrid(Workspace& W, GridControl& Grid) {
    const RatingTable& Table = W.Rating;
    const int Rows = std::clamp<int>(Table.RowCount, 0, MaxRatingRows);
    SizeDepthGrid(Grid, Columns, Rows);
    const long Width = std::max(0L, std::lround((Grid.Width() - 300) / 11.0));
    SetDepthGridColumns(Grid, static_cast<int>(Width));

    const double Datum = DatumElev(W.Project);
    // Must come before the row loop, which reads the prepared rows through the reference Table.
    PrepareRatingTableRows(W);

    WriteDepthGridHeadings(Grid, GroupHeadings, UnitHeadings, W.Project.Units);
    for (int I = 1; I <= Rows; ++I) {
        const RatingRow& R = Table.Rows[I];
        const std::array<double, Columns> Values = {
            Datum + R.Depth, R.LeftArea,  R.LeftVel,  R.LeftQ,  R.MainArea, R.MainVel,
            R.MainQ,         R.RightArea, R.RightVel, R.RightQ, R.TotalQ};
        WriteDepthGridRow(Grid, I, Values);
    }
    // The first value, not the last one written, is where the reader starts.
    if (Rows > 0) {
        // Row 2 is the first below the headings and column 1 the first after the fixed elevations.
        Grid.SetCurrentCell(2, 1);
    }
}

} // namespace fluvix
