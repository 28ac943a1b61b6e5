/*
 * Opens and calculates one project and words its failures. CalculatedProject wraps
 * CalculateProjectFile with a workspace of its own and an error message, while batch tasks call
 * the latter directly on a workspace they reuse.
 */
#include "cli/CalculatedProject.h"

#include "calculation/Calculation.h"
#include "calculation/OpenProject.h"
#include "model/Workspace.h"

#include <memory>

namespace fluvix {

CalcOutcome CalculateProjectFile(Workspace& W, const std::string& Path) {
    // Made anew in place, without a temporary of its large tables.
    std::destroy_at(&W);
    std::construct_at(&W);
    // A project that did not open is not calculated, so the outcome returned is that of the first
    // step that failed.
    CalcOutcome Outcome = OpenProject(W, Path);
    if (Outcome.Ok) {
        Outcome = RunBatchCalculation(W);
    }
    return Outcome;
}

std::string FailureText(const CalcOutcome& Outcome) {
    return Outcome.Kind == CalcFailureKind::File ? Outcome.Message + ": " + Outcome.Detail
                                                 : Outcome.Message;
}

std::string FailureLine(const CalcOutcome& Outcome, const std::string& Path,
                        const std::string& Program) {
    const std::string Text = FailureText(Outcome);
    // With program P and path a, a File failure reads "P: a: message: detail"; other kinds give
    // the message alone, without program or path.
    return (Outcome.Kind == CalcFailureKind::File ? Program + ": " + Path + ": " + Text : Text) +
           '\n';
}

std::unique_ptr<Workspace> CalculatedProject(const std::string& Path, const std::string& Program,
                                             std::ostream& Err) {
    // The workspace is large (fixed-capacity tables); keep it off the stack.
    auto W = std::make_unique<Workspace>();
    const CalcOutcome Outcome = CalculateProjectFile(*W, Path);
    if (!Outcome.Ok) {
        Err << FailureLine(Outcome, Path, Program);
        return nullptr;
    }
    return W;
}

} // namespace fluvix
