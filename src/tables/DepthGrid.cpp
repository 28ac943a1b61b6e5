/*
 * Lays out a grid with two heading rows and one fixed column, then fills it cell by cell through
 * the grid's current cell. SizeDepthGrid has to run first, because SetDepthGridColumns reads the
 * column count back from the grid. Each write moves the current cell, so a caller that wants it
 * elsewhere sets it after the last write.
 */
#include "tables/DepthGrid.h"

#include "model/NumberText.h"
#include "platform/GridControl.h"

#include <string>

namespace fluvix {
namespace {

void WriteCell(GridControl& Grid, int Row, int Col, const std::string& Text) {
    Grid.SetCurrentCell(Row, Col);
    Grid.SetText(Text);
}

} // namespace

void SizeDepthGrid(GridControl& Grid, int Cols, int TableRows) {
    Grid.SetCols(Cols);
    Grid.SetRows(TableRows + 2);
    Grid.SetFixedRows(2);
    Grid.SetFixedCols(1);
}

void SetDepthGridColumns(GridControl& Grid, int ColWidth) {
    const int Cols = Grid.Cols();
    for (int Col = 0; Col < Cols; ++Col) {
        Grid.SetColWidth(Col, ColWidth);
    }
    // Column 0 is left out because it is fixed and takes its centring from the fixed alignment
    // below.
    for (int Col = 1; Col < Cols; ++Col) {
        Grid.SetColAlignment(Col, CellAlignment::Centre);
    }
    for (int Col = 0; Col < Cols; ++Col) {
        Grid.SetFixedAlignment(Col, CellAlignment::Centre);
    }
}

void WriteDepthGridHeadings(GridControl& Grid, std::span<const char* const> Groups,
                            std::span<const char* const> Units, UnitSystem System) {
    for (std::size_t Col = 0; Col < Groups.size(); ++Col) {
        WriteCell(Grid, 0, static_cast<int>(Col), Groups[Col]);
    }
    for (std::size_t Col = 0; Col < Units.size(); ++Col) {
        WriteCell(Grid, 1, static_cast<int>(Col), InUnits(Units[Col], System));
    }
}

void WriteDepthGridRow(GridControl& Grid, int TableRow, std::span<const double> Values) {
    for (std::size_t Col = 0; Col < Values.size(); ++Col) {
        // Table rows count from 1 and two heading rows come first, so table row 1 lands in grid
        // row 2.
        WriteCell(Grid, TableRow + 1, static_cast<int>(Col), FormatFixed(Values[Col], 3));
    }
}

} // namespace fluvix
