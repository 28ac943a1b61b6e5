/*
 * Carries out Copy, Print and Print Preview for whichever result view is current. Copy picks text
 * or a picture by view, while both print commands hand the same drawing job to the UI services and
 * differ only in where it goes. The jobs refer to the workspace instead of copying it, so it must
 * outlive them.
 */
#include "shell/CopyPrintCommands.h"

#include "insight/HydraulicSummary.h"
#include "model/Messages.h"
#include "model/Workspace.h"
#include "platform/UiServices.h"
#include "plots/PlotPictures.h"
#include "printing/PrintCurrentView.h"
#include "shell/ShellWindows.h"
#include "tables/ProfileTableText.h"
#include "tables/RatingTableText.h"
#include "tables/SummaryDocument.h"
#include "tables/SummaryText.h"
#include "tables/WaterSurfaceText.h"

namespace fluvix::Command {
namespace {

// Takes the size from the window, then clears the clipboard's text before the picture is put
// there.
void CopyPicture(UiServices& Ui, ShellWindows& Windows, ResultWindow Window, const DrawJob& Draw) {
    const PictureSize Size = Windows.ResultPictureSize(Window);
    Ui.SetClipboardText("");
    Ui.SetClipboardPicture(Size.Width, Size.Height, Draw);
}

// What Print sends and the preview shows: the current view's documents,
// dated when the command starts.
DrawJob CurrentViewJob(Workspace& W, UiServices& Ui) {
    // Read once and captured by value, so every run of the job carries the same date, even if a
    // preview stays open past midnight.
    const PrintDate Today = Ui.Today();
    return [&W, &Ui, Today](DrawSurface& Printer) {
        Ui.SetBusy(true);
        PrintCurrentView(Printer, W, Today);
        Ui.SetBusy(false);
    };
}

// Speaks up for Failed alone; any other outcome, such as a cancelled dialog, passes silently.
void ReportPrintFailure(UiServices& Ui, PrintOutcome Outcome) {
    if (Outcome == PrintOutcome::Failed) {
        Ui.ShowMessage(Msg::PrintFailed, Msg::PrintErrorTitle, MessageIcon::Stop,
                       MessageButtons::Ok);
    }
}

} // namespace

void Copy(Workspace& W, UiServices& Ui, ShellWindows& Windows) {
    if (!W.App.CurrentView) {
        return;
    }
    switch (*W.App.CurrentView) {
    case ResultWindow::RatingTable:
        Ui.SetClipboardText(CopyRatingTable(W.Project, W.Rating));
        break;
    case ResultWindow::RatingPlot:
        CopyPicture(Ui, Windows, ResultWindow::RatingPlot,
                    [&W](DrawSurface& S) { DrawRatingPicture(S, W); });
        break;
    case ResultWindow::ProfileTable:
        Ui.SetClipboardText(CopyProfileTable(W.Project, W.Profiles));
        break;
    case ResultWindow::ProfilePlot:
        // Draws the one flow that is shown, given as a list of a single flow.
        CopyPicture(Ui, Windows, ResultWindow::ProfilePlot,
                    [&W](DrawSurface& S) { DrawProfilePicture(S, W, {W.App.PlotFlow}); });
        break;
    case ResultWindow::Summary: {
        Ui.SetBusy(true);
        // The summary is worked out afresh from the workspace, under the busy cursor, and the
        // clipboard is set only after that.
        const std::string Text = CopySummary(BuildSummaryDocument(SummarizeHydraulics(W)));
        Ui.SetBusy(false);
        Ui.SetClipboardText(Text);
        break;
    }
    case ResultWindow::SurfaceProfile:
        Ui.SetClipboardText(WaterSurfaceText(W.Surface, W.Project.Units));
        break;
    }
}

void Print(Workspace& W, UiServices& Ui) {
    ReportPrintFailure(Ui, Ui.Print(CurrentViewJob(W, Ui)));
}

void PrintPreview(Workspace& W, UiServices& Ui) {
    ReportPrintFailure(Ui, Ui.PrintPreview(CurrentViewJob(W, Ui)));
}

} // namespace fluvix::Command
