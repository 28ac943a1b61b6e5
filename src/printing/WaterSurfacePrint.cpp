/*
 * Prints the header, the plot and then the station table, each station one row and each entry of
 * WaterSurfaceColumns one column. Titles and cells walk the same column list with the same right
 * edges, which keeps them aligned.
 */
#include "printing/WaterSurfacePrint.h"

#include "model/Workspace.h"
#include "platform/DrawSurface.h"
#include "plots/PlotText.h"
#include "plots/WaterSurfacePlot.h"
#include "printing/PageHeader.h"
#include "tables/WaterSurfaceColumns.h"

#include <string>

namespace fluvix {
namespace {

constexpr double PlotOffset = 60;
constexpr double TableTop = 1040;
constexpr double RowHeight = 17;
constexpr double TableLeft = 60;
constexpr double ColumnWidth = 125;

// Text right-aligned to the column's right edge.
void PrintRight(DrawSurface& Page, double Right, double Y, const std::string& Text) {
    PrintAt(Page, Right - Page.TextWidth(Text), Y, Text);
}

} // namespace

void PrintWaterSurface(DrawSurface& Page, const Workspace& W, const PrintDate& Today) {
    PrintPlotHeader(Page, W.Project.Description, Today, 50);
    // W is const, so the plot gets a copy of the axis state.
    PlotState Axes = W.SurfacePlot;
    Page.SetFont("Arial", 8, false);
    DrawWaterSurfacePlot(Page, Axes, W.Surface, W.Project.Units, PlotOffset);

    Page.SetFont("Arial", 6, true);
    Page.SetForeColour(PaletteColour::Black);
    // Right edge of the first column, 60 + 125 = 185; the next ones follow at 310, 435 and so on.
    double Right = TableLeft + ColumnWidth;
    for (const WaterSurfaceColumn& Column : WaterSurfaceColumns) {
        PrintRight(Page, Right, TableTop, WaterSurfaceColumnTitle(Column, W.Project.Units));
        Right += ColumnWidth;
    }
    Page.SetFont("Arial", 6, false);
    // Leaves one and a half rows for the titles: the first station prints at 1040 + 25.5 = 1065.5.
    double Y = TableTop + 1.5 * RowHeight;
    for (const ProfileStation& Station : W.Surface.Stations) {
        Right = TableLeft + ColumnWidth;
        for (const WaterSurfaceColumn& Column : WaterSurfaceColumns) {
            PrintRight(Page, Right, Y, WaterSurfaceCell(Column, Station));
            Right += ColumnWidth;
        }
        Y += RowHeight;
    }
}

} // namespace fluvix
