#pragma once

#include "model/Units.h"

#include <span>

namespace fluvix {

class GridControl;

// What the depth-table and rating-table grids share: two heading rows and a
// fixed elevation column over one grid row per table row, every column
// ColWidth twips wide, the values and headings centred, every value "0.000".

// Sets the grid to Cols columns and TableRows + 2 rows with its fixed cells.
void SizeDepthGrid(GridControl& Grid, int Cols, int TableRows);
// Gives every column ColWidth twips and centres values and headings.
void SetDepthGridColumns(GridControl& Grid, int ColWidth);
// Writes the two heading rows.
// The unit headings are written in SI and shown in the units of System.
void WriteDepthGridHeadings(GridControl& Grid, std::span<const char* const> Groups,
                            std::span<const char* const> Units, UnitSystem System);
// Writes the values of table row TableRow into grid row TableRow + 1.
void WriteDepthGridRow(GridControl& Grid, int TableRow, std::span<const double> Values);

} // namespace fluvix
