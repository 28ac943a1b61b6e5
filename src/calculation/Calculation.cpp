/*
 * Takes a project from its form entries to the rating table and on to the water-surface profiles,
 * all kept in one Workspace. CalculateResults does the first part and clears ProfilesComputed;
 * EnsureProfiles does the second only while that flag is not 1, so it can be called before each
 * use. It works on what a successful CalculateResults left behind. RunBatchCalculation runs both
 * in that order.
 */
#include "calculation/Calculation.h"

#include "calculation/CalcInputCheck.h"
#include "calculation/EngineUnits.h"
#include "calculation/FiniteResults.h"
#include "calculation/FormDepthTable.h"
#include "gvf/ProfileAssumptions.h"
#include "gvf/ProfileDriver.h"
#include "gvf/UniformDischargeScan.h"
#include "hydraulics/DepthTable.h"
#include "hydraulics/NegativeVelocity.h"
#include "model/Messages.h"
#include "model/Workspace.h"

namespace fluvix {

CalcOutcome CalculateResults(Workspace& W) {
    ReadProjectForm(W.Form, W.Project, W.App);
    if (W.App.InputError != 0) {
        return CalcOutcome::Failure(CalcFailureKind::Input, W.App.ErrorMessage);
    }
    if (const auto Problem = CheckCalcInputs(W.Project)) {
        return CalcOutcome::Failure(CalcFailureKind::Input, *Problem);
    }
    // Set before the table is built, so each failure exit from here on has to put it back to 0.
    W.App.ResultsMode = 1;
    // The depth table reads the project form, which the calculation has closed:
    // reading it loads it afresh from the project.
    FillProjectForm(W.Project, W.Form);
    BuildDepthTableFromForm(W);
    if (W.Rating.DepthTableError != 0) {
        W.App.ResultsMode = 0;
        return CalcOutcome::Failure(CalcFailureKind::Calculation, Msg::DepthTableFailed);
    }
    RunInSI(W, [](Workspace& Engine) {
        ComputeRating(Engine);
        WarnOfNegativeVelocities(Engine);
        for (const DepthRun& Run : FallingUniformDischarge(Engine)) {
            Engine.Warn(UniformDischargeFallsWarning(Engine, Run.FromDepth, Run.ToDepth));
        }
    });
    if (!RatingFinite(W)) {
        W.App.ResultsMode = 0;
        return CalcOutcome::Failure(CalcFailureKind::Calculation, Msg::NotFinite);
    }
    // Profiles of an earlier calculation no longer fit the new rating.
    W.App.ProfilesComputed = 0;
    W.App.PlotFlow = 1;
    W.App.RatTabOpen = 1;
    W.App.CurrentView = ResultWindow::RatingTable;
    return CalcOutcome::Success();
}

void PrepareRatingTableRows(Workspace& W) {
    if (W.Rating.RowCount < 1) {
        return;
    }
    RatingRow& R = W.Rating.Rows[1];
    // Only the depth and the section geometry of the first row are zeroed; TotalQ keeps its value.
    R.Depth = 0;
    R.MainArea = R.MainPerim = R.MainTop = 0;
    R.RightArea = R.RightPerim = R.RightTop = 0;
    R.LeftArea = R.LeftPerim = R.LeftTop = 0;
}

CalcOutcome EnsureProfiles(Workspace& W) {
    if (W.App.ProfilesComputed == 1) {
        return CalcOutcome::Success();
    }
    const CalcOutcome Computed = RunInSI(W, [](Workspace& Engine) {
        // Emptied first, so a run after a failed one does not list the same warnings twice.
        Engine.Profiles.Assumptions.clear();
        for (int F = 1; F <= Engine.Project.FlowCount; ++F) {
            // Tells the steps below which flow they work on; StoreProfile has to follow
            // ComputeProfile before the next flow takes its place.
            Engine.FlowIndex = static_cast<std::int16_t>(F);
            const std::string Error = ComputeProfile(Engine);
            if (!Error.empty()) {
                return CalcOutcome::Failure(CalcFailureKind::Calculation, Error);
            }
            for (std::string& Warning : ProfileAssumptions(Engine)) {
                Engine.Profiles.Assumptions.push_back(std::move(Warning));
            }
            StoreProfile(Engine);
        }
        return CalcOutcome::Success();
    });
    if (!Computed.Ok) {
        return Computed;
    }
    if (!ProfilesFinite(W)) {
        return CalcOutcome::Failure(CalcFailureKind::Calculation, Msg::NotFinite);
    }
    // Reached only when every flow is computed and finite, so after a failure the next call starts
    // again.
    W.App.ProfilesComputed = 1;
    return CalcOutcome::Success();
}

CalcOutcome RunBatchCalculation(Workspace& W) {
    // CalculateResults reads the project back from the form, so a form not filled here would
    // overwrite the loaded project.
    FillProjectForm(W.Project, W.Form);
    CalcOutcome Outcome = CalculateResults(W);
    if (!Outcome.Ok) {
        return Outcome;
    }
    PrepareRatingTableRows(W);
    return EnsureProfiles(W);
}

} // namespace fluvix
