/*
 * Sends the view now on screen to the printer as one or more documents. PrintCurrentView picks the
 * page printers for the view; each document gets its orientation and user scale first, then its
 * content, then EndDocument. The page printers rely on that scale and do not end the document
 * themselves. The profile plots differ in that a loop pairs the flows on pages.
 */
#include "printing/PrintCurrentView.h"

#include "insight/HydraulicSummary.h"
#include "model/Workspace.h"
#include "platform/DrawSurface.h"
#include "printing/InputReport.h"
#include "printing/ProfilePlotPrint.h"
#include "printing/RatingPlotPrint.h"
#include "printing/RatingTablePrint.h"
#include "printing/ResultsPrint.h"
#include "printing/SummaryPrint.h"
#include "printing/WaterSurfacePrint.h"
#include "tables/SummaryDocument.h"

#include <cstdint>

namespace fluvix {
namespace {

// The width is 1000 units throughout; Height is 1000 for a page with one layout and 2000 for a
// page split in an upper and a lower part.
void SetUpPage(DrawSurface& Printer, PageOrientation Orientation, double Height) {
    Printer.SetOrientation(Orientation);
    Printer.SetUserScale(1000, Height);
}

// Odd flows fill the upper half of a page, even ones the lower half; a page
// is ended after its lower half or after the last flow.
void PrintProfilePages(DrawSurface& Printer, const Workspace& W, const PrintDate& Today) {
    const int Flows = W.Project.FlowCount;
    // Returns before the printer is touched, so no empty page comes out.
    if (Flows < 1) {
        return;
    }
    SetUpPage(Printer, PageOrientation::Portrait, 2000);
    for (int F = 1; F <= Flows; ++F) {
        const bool Lower = F % 2 == 0;
        // Three flows give two pages: flow 1 at offset 0 with flow 2 at 1000, then flow 3 alone in
        // an upper half.
        PrintProfilePlot(Printer, W, static_cast<std::int16_t>(F), Lower ? 1000 : 0, Today);
        if (Lower || F == Flows) {
            Printer.EndDocument();
            // The scale is set again for the page that may follow.
            Printer.SetUserScale(1000, 2000);
        }
    }
}

} // namespace

void PrintCurrentView(DrawSurface& Printer, Workspace& W, const PrintDate& Today) {
    // CurrentView is optional and may be dereferenced only after this test.
    if (!W.App.CurrentView) {
        return;
    }
    switch (*W.App.CurrentView) {
    case ResultWindow::RatingTable:
        SetUpPage(Printer, PageOrientation::Portrait, 1000);
        PrintInputReport(Printer, W.Project, Today);
        Printer.EndDocument();
        // The rating table is a document of its own, so the page is set up a second time.
        SetUpPage(Printer, PageOrientation::Portrait, 1000);
        PrintRatingTable(Printer, W, Today);
        Printer.EndDocument();
        break;
    case ResultWindow::RatingPlot:
        SetUpPage(Printer, PageOrientation::Landscape, 1000);
        PrintRatingPlot(Printer, W, Today);
        Printer.EndDocument();
        break;
    case ResultWindow::ProfileTable:
        SetUpPage(Printer, PageOrientation::Landscape, 1000);
        PrintResults(Printer, W, Today);
        Printer.EndDocument();
        break;
    case ResultWindow::ProfilePlot:
        PrintProfilePages(Printer, W, Today);
        break;
    case ResultWindow::Summary:
        SetUpPage(Printer, PageOrientation::Portrait, 1000);
        // The summary is worked out from the workspace at the moment of printing.
        PrintSummary(Printer, BuildSummaryDocument(SummarizeHydraulics(W)), W.Project.Description,
                     Today);
        Printer.EndDocument();
        break;
    case ResultWindow::SurfaceProfile:
        SetUpPage(Printer, PageOrientation::Portrait, 2000);
        PrintWaterSurface(Printer, W, Today);
        Printer.EndDocument();
        break;
    }
}

} // namespace fluvix
