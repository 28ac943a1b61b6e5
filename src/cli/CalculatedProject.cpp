#include "cli/CalculatedProject.h"

#include "calculation/Calculation.h"
#include "model/Messages.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "projectfile/OpenedProject.h"
#include "projectfile/ProjectFileReader.h"

namespace fluvix {

std::unique_ptr<Workspace> CalculatedProject(const std::string& Path, std::ostream& Err) {
    // The workspace is large (fixed-capacity tables); keep it off the stack.
    auto W = std::make_unique<Workspace>();
    ResetProject(W->Project, W->App);
    ReadProjectFile(Path, W->Project, W->App);
    if (W->App.InputError != 0) {
        Err << Msg::ReadFileError << '\n';
        return nullptr;
    }
    MarkOpenedGeometry(W->Project, W->App);
    const CalcOutcome Outcome = RunBatchCalculation(*W);
    if (!Outcome.Ok) {
        Err << Outcome.Message << '\n';
        return nullptr;
    }
    return W;
}

} // namespace fluvix
