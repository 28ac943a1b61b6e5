/*
 * Carries out the commands that lead from input to results and back, keeping the windows in step
 * with the flags in W.App. CalculateResults opens the first view; the view commands then set their
 * open flag, show the window and make it current. Views that need profiles go through
 * EnsureProfiles first. BackToInput and ArrangeResultWindows rely on the open flags to know which
 * windows to close or lay out, so a view opened without its flag would be missed by both.
 */
#include "shell/ResultCommands.h"

#include "calculation/Calculation.h"
#include "model/Messages.h"
#include "model/Workspace.h"
#include "platform/UiServices.h"
#include "shell/ShellWindows.h"
#include "watersurface/WaterSurfaceProfile.h"

namespace fluvix::Command {
namespace {

void ShowFailure(UiServices& Ui, const CalcOutcome& Outcome) {
    Ui.ShowMessage(Outcome.Message, Outcome.Title(), MessageIcon::Stop, MessageButtons::Ok);
}

} // namespace

void CalculateResults(Workspace& W, UiServices& Ui, ShellWindows& Windows) {
    Ui.SetBusy(true);
    // The qualifier is needed: inside Command the plain name means this function, not the
    // calculation.
    const CalcOutcome Outcome = fluvix::CalculateResults(W);
    if (Outcome.Ok) {
        // The rating view's first row shows depth 0 and no geometry; the
        // copy, the plot and the printout read the table as the view left it.
        PrepareRatingTableRows(W);
    }
    // The busy pointer ends before a message box can open, on success and failure alike.
    Ui.SetBusy(false);
    if (!Outcome.Ok) {
        // After an input error the form stays open as it is, with the user's texts.
        if (Outcome.Kind != CalcFailureKind::Input) {
            // The calculation refilled the form's texts from the project; the
            // form shows them afresh so that its boxes and W.Form agree.
            Windows.CloseProjectForm();
            Windows.ShowProjectForm();
        }
        ShowFailure(Ui, Outcome);
        return;
    }
    Windows.CloseProjectForm();
    // Reached only on success, so a failed calculation never switches the view mode or opens a
    // result window.
    SetViewMode(W, Windows, 1);
    W.App.RatTabOpen = 1;
    W.App.CurrentView = ResultWindow::RatingTable;
    Windows.ShowResult(ResultWindow::RatingTable);
}

// Closes just the windows whose flag is 1, and clears the flags only after they have served to
// choose what to close.
void BackToInput(Workspace& W, ShellWindows& Windows) {
    AppState& App = W.App;
    if (App.RatTabOpen == 1) {
        Windows.CloseResult(ResultWindow::RatingTable);
    }
    if (App.ProfPlotOpen == 1) {
        Windows.CloseResult(ResultWindow::ProfilePlot);
    }
    if (App.ProfTabOpen == 1) {
        Windows.CloseResult(ResultWindow::ProfileTable);
    }
    if (App.RatPlotOpen == 1) {
        Windows.CloseResult(ResultWindow::RatingPlot);
    }
    if (App.SummaryOpen == 1) {
        Windows.CloseResult(ResultWindow::Summary);
    }
    if (App.SurfaceOpen == 1) {
        Windows.CloseResult(ResultWindow::SurfaceProfile);
    }
    SetViewMode(W, Windows, 0);
    Windows.ShowProjectForm();
    App.ResultsMode = 0;
    // With no result window left, no view is current.
    App.CurrentView.reset();
    App.RatTabOpen = App.RatPlotOpen = App.ProfTabOpen = App.ProfPlotOpen = App.SummaryOpen = 0;
    App.SurfaceOpen = 0;
}

// Unlike the profile views it has no step that can fail, so the flag is set at once.
void ViewRatingTable(Workspace& W, ShellWindows& Windows) {
    W.App.RatTabOpen = 1;
    Windows.ShowResult(ResultWindow::RatingTable);
    W.App.CurrentView = ResultWindow::RatingTable;
}

void ViewRatingPlot(Workspace& W, ShellWindows& Windows) {
    W.App.RatPlotOpen = 1;
    Windows.ShowResult(ResultWindow::RatingPlot);
    // The window is created by its first showing, so the drawing has to follow ShowResult.
    Windows.DrawResult(ResultWindow::RatingPlot);
    W.App.CurrentView = ResultWindow::RatingPlot;
}

void ViewProfileTable(Workspace& W, UiServices& Ui, ShellWindows& Windows) {
    // Checked before anything is set: on failure the open flag, the windows and the current view
    // stay as they were.
    if (!EnsureProfiles(W, Ui)) {
        return;
    }
    W.App.ProfTabOpen = 1;
    Windows.ShowResult(ResultWindow::ProfileTable);
    W.App.CurrentView = ResultWindow::ProfileTable;
}

void ViewProfilePlot(Workspace& W, UiServices& Ui, ShellWindows& Windows) {
    if (!EnsureProfiles(W, Ui)) {
        return;
    }
    W.App.ProfPlotOpen = 1;
    Windows.ShowResult(ResultWindow::ProfilePlot);
    Windows.DrawResult(ResultWindow::ProfilePlot);
    W.App.CurrentView = ResultWindow::ProfilePlot;
}

void ViewSummary(Workspace& W, UiServices& Ui, ShellWindows& Windows) {
    if (!EnsureProfiles(W, Ui)) {
        return;
    }
    W.App.SummaryOpen = 1;
    // A deep section takes its root scan a while: one evaluation a millimetre.
    Ui.SetBusy(true);
    Windows.ShowResult(ResultWindow::Summary);
    Ui.SetBusy(false);
    W.App.CurrentView = ResultWindow::Summary;
}

void ViewWaterSurfaceProfile(Workspace& W, UiServices& Ui, ShellWindows& Windows) {
    WaterSurfaceChoices Choices;
    Choices.FlowCount = W.Project.FlowCount;
    for (int F = 1; F <= W.Project.FlowCount; ++F) {
        // Flows count from 1 but the list from 0, so flow 1 lands in entry 0. An elevation of
        // 102.5 over a datum of 100 gives a depth of 2.5.
        Choices.TailwaterDepths.push_back(W.Project.TailwaterElev[F] - DatumElev(W.Project));
    }
    Choices.Start = W.SurfaceRequest;
    Choices.Units = W.Project.Units;
    const std::optional<ProfileRequest> Request = Ui.AskWaterSurfaceRequest(Choices);
    if (!Request) {
        return;
    }
    // Kept before the computation, so after a refused profile the next request still starts from
    // this answer.
    W.SurfaceRequest = *Request;
    Ui.SetBusy(true);
    const ProfileOutcome Outcome = ComputeWaterSurfaceProfile(W.Project, *Request);
    Ui.SetBusy(false);
    if (!Outcome.Error.empty()) {
        Ui.ShowMessage(Outcome.Error, Msg::CalcErrorTitle, MessageIcon::Exclamation,
                       MessageButtons::Ok);
        return;
    }
    // Replaced only once the computation has succeeded; after an error the earlier profile
    // remains.
    W.Surface = Outcome.Profile;
    W.App.SurfaceOpen = 1;
    Windows.ShowResult(ResultWindow::SurfaceProfile);
    Windows.DrawResult(ResultWindow::SurfaceProfile);
    W.App.CurrentView = ResultWindow::SurfaceProfile;
}

bool EnsureProfiles(Workspace& W, UiServices& Ui) {
    // Returns ahead of the warnings too, so opening a second profile view does not repeat them.
    if (W.App.ProfilesComputed == 1) {
        return true;
    }
    Ui.SetBusy(true);
    const CalcOutcome Outcome = fluvix::EnsureProfiles(W);
    Ui.SetBusy(false);
    if (!Outcome.Ok) {
        ShowFailure(Ui, Outcome);
        return false;
    }
    // The assumptions behind profiles that were computed go to the workspace as warnings; they do
    // not make the call fail.
    for (const std::string& Warning : W.Profiles.Assumptions) {
        W.Warn(Warning);
    }
    return true;
}

void ArrangeResultWindows(const Workspace& W, ShellWindows& Windows) {
    const AppState& App = W.App;
    // In input mode there is nothing to lay out. In results mode every open window is laid out,
    // not just the current one.
    if (App.ResultsMode != 1) {
        return;
    }
    if (App.ProfTabOpen == 1) {
        Windows.LayOutResult(ResultWindow::ProfileTable);
    }
    if (App.RatTabOpen == 1) {
        Windows.LayOutResult(ResultWindow::RatingTable);
    }
    if (App.RatPlotOpen == 1) {
        Windows.LayOutResult(ResultWindow::RatingPlot);
    }
    if (App.ProfPlotOpen == 1) {
        Windows.LayOutResult(ResultWindow::ProfilePlot);
    }
    if (App.SummaryOpen == 1) {
        Windows.LayOutResult(ResultWindow::Summary);
    }
    if (App.SurfaceOpen == 1) {
        Windows.LayOutResult(ResultWindow::SurfaceProfile);
    }
}

} // namespace fluvix::Command
