/*
 * Turns the dialog's fields into a solve request and writes an accepted answer back.
 * SolveFromFields works on copies of the project and the app state and returns a message at the
 * first failure; ApplySolved is the step that changes the workspace.
 */
#include "input/dialogs/SolveForForm.h"

#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Workspace.h"
#include "tables/SolveAnswerText.h"

namespace fluvix {

SolveForShown SolveFromFields(const Workspace& W, const SolveForFields& Fields) {
    ProjectData Project = W.Project;
    AppState App = W.App;
    // An error left over from an earlier action would otherwise pass for a failure of this read.
    App.InputError = 0;
    ReadProjectForm(W.Form, Project, App);
    if (App.InputError != 0) {
        return {std::nullopt, App.ErrorMessage};
    }
    SolveRequest Request;
    Request.For = Fields.For;
    Request.Target = Fields.Target;
    Request.Flow = Fields.Flow;
    if (Fields.Target != SolveTarget::Bankfull) {
        const auto Value = ReadNumber(Fields.TargetText);
        if (!Value) {
            return {std::nullopt, Fields.Target == SolveTarget::Depth
                                      ? Msg::SolveDepthNotNumber
                                      : Msg::SolveElevationNotNumber};
        }
        Request.TargetValue = *Value;
    }
    // A discharge typed earlier is ignored when it is the unknown, so its text cannot fail the
    // solve.
    if (Fields.GivenDischarge && Fields.For != SolveFor::Discharge) {
        Request.Discharge = ReadNumber(Fields.DischargeText);
        if (!Request.Discharge) {
            return {std::nullopt, Msg::SolveDischargeNotNumber};
        }
    }
    SolveOutcome Outcome = SolveUniformFlow(Project, Request);
    if (!Outcome.Answer) {
        return {std::nullopt, Outcome.Error};
    }
    std::string Text = SolveAnswerText(*Outcome.Answer);
    return {std::move(Outcome.Answer), std::move(Text)};
}

void ApplySolved(Workspace& W, const SolveAnswer& Answer) {
    CopySolvedFields(Answer, W.Project);
    if (Answer.For == SolveFor::Slope) {
        ProjectFormFields Filled;
        FillProjectForm(W.Project, Filled);
        // Copies just the slope's text, so other boxes keep what was typed but not yet stored.
        W.Form.TCSlope = Filled.TCSlope;
    }
    W.App.Modified.Mark();
}

} // namespace fluvix
