/*
 * Copies a summary table into a grid control: first its size and fixed cells, then widths and
 * alignment, then the texts. SetText writes to the current cell, so each write first selects its
 * cell.
 */
#include "tables/SummaryGrid.h"

#include "platform/GridControl.h"
#include "tables/SummaryDocument.h"

#include <algorithm>

namespace fluvix {

void FillSummaryGrid(const SummaryTable& Table, bool NamesRows, int NameWidth, GridControl& Grid) {
    const int Cols = Table.Cols();
    const int Rows = static_cast<int>(Table.Rows.size());
    Grid.SetCols(Cols);
    Grid.SetRows(Rows);
    // Keeps the fixed rows within the grid when the table has fewer rows than headings.
    Grid.SetFixedRows(std::min(Table.HeadingRows, Rows));
    Grid.SetFixedCols(NamesRows && Cols > 1 ? 1 : 0);

    const int First = NamesRows ? 1 : 0;
    // A width of 9300 with 2000 for the names leaves 7000, so three value columns get 2333 each.
    // The condition avoids dividing by zero when only the name column exists.
    const int Share = Cols > First ? (Grid.Width() - 300 - First * NameWidth) / (Cols - First) : 0;
    for (int C = 0; C < Cols; ++C) {
        const bool Names = C < First;
        Grid.SetColWidth(C, Names ? NameWidth : std::max(MinColWidth, Share));
        const CellAlignment Align = Names ? CellAlignment::Left : CellAlignment::Centre;
        Grid.SetColAlignment(C, Align);
        Grid.SetFixedAlignment(C, Align);
    }
    for (int R = 0; R < Rows; ++R) {
        const auto& Cells = Table.Rows[static_cast<std::size_t>(R)];
        // Cols comes from the first row, so a shorter row stops at its own end.
        for (int C = 0; C < Cols && C < static_cast<int>(Cells.size()); ++C) {
            Grid.SetCurrentCell(R, C);
            Grid.SetText(Cells[static_cast<std::size_t>(C)]);
        }
    }
    // Moves the selection from the last cell written back to the first data cell, if there is one.
    if (Rows > Table.HeadingRows && Cols > First) {
        Grid.SetCurrentCell(Table.HeadingRows, First);
    }
}

} // namespace fluvix
