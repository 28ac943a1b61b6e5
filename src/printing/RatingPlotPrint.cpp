/*
 * Prints the rating curve on a page whose scale the caller has set: header, axes, curve, titles.
 * Axes are computed on a copy of the plot state before anything is drawn with them, and each font
 * is set just ahead of the text that uses it.
 */
#include "printing/RatingPlotPrint.h"

#include "model/Workspace.h"
#include "platform/DrawSurface.h"
#include "plots/RatingPlot.h"
#include "plots/RatingSteps.h"
#include "printing/PageHeader.h"

namespace fluvix {

void PrintRatingPlot(DrawSurface& Page, const Workspace& W, const PrintDate& Today) {
    Page.SetPosition(50, 50);
    Page.NewLine();
    PrintPlotHeader(Page, W.Project.Description, Today, 50);

    PlotState Axes = W.Plot;
    SetRatingAxes(Axes, W.Rating);
    Page.SetFont("Arial", 8, true);
    Page.SetLineStyle(LineStyle::Solid);
    Page.SetForeColour(PaletteColour::Black);
    DrawRatingAxes(Page, Axes, DatumElev(W.Project), 5);

    // A table that carries no discharge has no curve to show on its 0 to 1 axis.
    const RatingTable& Rating = W.Rating;
    // Rows are counted from 1, so RowCount is the index of the last one; testing it first keeps an
    // empty table from being indexed.
    if (Rating.RowCount >= 1 && Rating.Rows[Rating.RowCount].TotalQ > 0) {
        Page.SetLineWidth(5);
        DrawRatingCurve(Page, Axes, Rating);
    }

    Page.SetFont("Arial", 10, true);
    DrawRatingTitles(Page, W.Project.Units);
}

} // namespace fluvix
