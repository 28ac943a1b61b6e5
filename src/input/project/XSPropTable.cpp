/*
 * Writes the section properties of the rating table into a grid, one row per rating row under two
 * heading rows, and supplies the window's title. The grid is sized first, then the rating rows are
 * prepared, then headings and values go in cell by cell. A row count or grid width that cannot be
 * used returns false before any text is written.
 */
#include "input/project/XSPropTable.h"

#include "model/Calculation.h"
#include "model/Capacities.h"
#include "model/NumberText.h"
#include "model/Workspace.h"
#include "platform/GridControl.h"

#include <array>
#include <cmath>

namespace fluvix {
namespace {

constexpr int Columns = 10;

constexpr std::array<const char*, Columns> GroupHeadings = {"",     "", "Left", "",      "",
                                                            "Main", "", "",     "Right", ""};
constexpr std::array<const char*, Columns> UnitHeadings = {
    "Elev. (m)", "A (sq.m)", "P (m)",    "T (m)", "A (sq.m)",
    "P (m)",     "T (m)",    "A (sq.m)", "P (m)", "T (m)"};

void WriteCell(GridControl& Grid, int Row, int Col, const std::string& Text) {
    Grid.SetCurrentCell(Row, Col);
    Grid.SetText(Text);
}

} // namespace

std::string XSPropTitle(ChannelShape Shape) {
    return std::string(" XS Properties for ") + ShapeTitle(Shape) + " Channel";
}

bool FillXSPropTable(Workspace& W, GridControl& Grid) {
    const RatingTable& Table = W.Rating;
    if (Table.RowCount < 0 || Table.RowCount > MaxRatingRows) {
        return false;
    }
    Grid.SetCols(Columns);
    Grid.SetRows(Table.RowCount + 2);
    Grid.SetFixedRows(2);
    Grid.SetFixedCols(1);

    // Each column gets a tenth of what the width exceeds 255 by: 10255 gives 1000. A width of 250
    // gives -0.5, which lround takes to -1, and is refused.
    const long Width = std::lround(0.1 * (Grid.Width() - 255));
    if (Width < 0) {
        return false;
    }
    for (int Col = 0; Col < Columns; ++Col) {
        Grid.SetColWidth(Col, static_cast<int>(Width));
    }
    for (int Col = 1; Col < Columns; ++Col) {
        Grid.SetColAlignment(Col, CellAlignment::Centre);
    }
    for (int Col = 0; Col < Columns; ++Col) {
        Grid.SetFixedAlignment(Col, CellAlignment::Centre);
    }

    const double Datum = DatumElev(W.Project);
    // Table refers to W.Rating itself, so the loop below reads what this call leaves there.
    PrepareRatingTableRows(W);

    for (int Col = 0; Col < Columns; ++Col) {
        WriteCell(Grid, 0, Col, GroupHeadings[Col]);
        WriteCell(Grid, 1, Col, UnitHeadings[Col]);
    }
    for (int I = 1; I <= Table.RowCount; ++I) {
        // Rating rows count from 1, and two heading rows come first: row 1 lands in grid row 2.
        const RatingRow& R = Table.Rows[I];
        const std::array<double, Columns> Values = {
            Datum + R.Depth, R.LeftArea, R.LeftPerim, R.LeftTop,    R.MainArea,
            R.MainPerim,     R.MainTop,  R.RightArea, R.RightPerim, R.RightTop};
        for (int Col = 0; Col < Columns; ++Col) {
            WriteCell(Grid, I + 1, Col, FormatFixed(Values[Col], 3));
        }
    }
    return true;
}

} // namespace fluvix
