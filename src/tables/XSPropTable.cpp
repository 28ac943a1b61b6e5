/*
 * Fills a grid with the area, perimeter and top width of the left, main and right parts of a
 * section, one row per rating row. The shared depth-grid helpers do the sizing, headings and cell
 * writing, while the code here picks the values and checks that they fit.
 */
#include "tables/XSPropTable.h"

#include "calculation/Calculation.h"
#include "model/Capacities.h"
#include "model/Workspace.h"
#include "platform/GridControl.h"
#include "tables/DepthGrid.h"

#include <array>
#include <cmath>

namespace fluvix {
namespace {

constexpr int Columns = 10;

// Each group name stands over the middle one of its three columns, at index 2, 5 and 8; index 0 is
// the elevation.
constexpr std::array<const char*, Columns> GroupHeadings = {"",     "", "Left", "",      "",
                                                            "Main", "", "",     "Right", ""};
constexpr std::array<const char*, Columns> UnitHeadings = {
    "Elev. (m)", "A (sq.m)", "P (m)",    "T (m)", "A (sq.m)",
    "P (m)",     "T (m)",    "A (sq.m)", "P (m)", "T (m)"};

} // namespace

std::string XSPropTitle(ChannelShape Shape) {
    return std::string(" XS Properties for ") + ShapeTitle(Shape) + " Channel";
}

bool FillXSPropTable(Workspace& W, GridControl& Grid) {
    const RatingTable& Table = W.Rating;
    // Checked before the grid is touched, since the loop below indexes Rows up to RowCount.
    if (Table.RowCount < 0 || Table.RowCount > MaxRatingRows) {
        return false;
    }
    SizeDepthGrid(Grid, Columns, Table.RowCount);
    // A grid 10255 twips wide gives ten columns of 1000.
    const long Width = std::lround(0.1 * (Grid.Width() - 255));
    if (Width < 0) {
        return false;
    }
    SetDepthGridColumns(Grid, static_cast<int>(Width));

    const double Datum = DatumElev(W.Project);
    // Has to run before the values are read: Table refers to W.Rating itself, so the loop sees
    // what this changes there.
    PrepareRatingTableRows(W);

    WriteDepthGridHeadings(Grid, GroupHeadings, UnitHeadings, W.Project.Units);
    for (int I = 1; I <= Table.RowCount; ++I) {
        const RatingRow& R = Table.Rows[I];
        // The datum is added to the depth alone, turning it into an elevation: 100 and 1.5 show as
        // 101.5.
        const std::array<double, Columns> Values = {
            Datum + R.Depth, R.LeftArea, R.LeftPerim, R.LeftTop,    R.MainArea,
            R.MainPerim,     R.MainTop,  R.RightArea, R.RightPerim, R.RightTop};
        WriteDepthGridRow(Grid, I, Values);
    }
    return true;
}

} // namespace fluvix
