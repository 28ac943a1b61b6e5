/*
 * Fills a grid with the station table of a water-surface profile, one column at a time: width,
 * alignment, title, then the stations. Titles and cells come from the functions that the text form
 * uses as well, so both show the same digits.
 */
#include "tables/WaterSurfaceGrid.h"

#include "platform/GridControl.h"
#include "tables/SummaryGrid.h"
#include "tables/WaterSurfaceColumns.h"

#include <algorithm>

namespace fluvix {

void FillWaterSurfaceGrid(const WaterSurfaceProfile& Profile, UnitSystem Units, GridControl& Grid) {
    const int Cols = static_cast<int>(std::size(WaterSurfaceColumns));
    Grid.SetCols(Cols);
    Grid.SetRows(1 + static_cast<int>(Profile.Stations.size()));
    Grid.SetFixedRows(1);
    Grid.SetFixedCols(0);
    // A width of 7300 gives seven columns of 1000. At 4300 the share would be 571, so MinColWidth
    // applies and the columns run wider than the grid.
    const int Share = std::max(MinColWidth, (Grid.Width() - 300) / Cols);
    for (int C = 0; C < Cols; ++C) {
        const WaterSurfaceColumn& Column = WaterSurfaceColumns[C];
        Grid.SetColWidth(C, Share);
        Grid.SetColAlignment(C, CellAlignment::Right);
        Grid.SetFixedAlignment(C, CellAlignment::Centre);
        Grid.SetCurrentCell(0, C);
        Grid.SetText(WaterSurfaceColumnTitle(Column, Units));
        for (std::size_t R = 0; R < Profile.Stations.size(); ++R) {
            Grid.SetCurrentCell(static_cast<int>(R) + 1, C);
            Grid.SetText(WaterSurfaceCell(Column, Profile.Stations[R]));
        }
    }
    // Without stations there is no row 1 to select.
    if (!Profile.Stations.empty()) {
        Grid.SetCurrentCell(1, 0);
    }
}

} // namespace fluvix
