#include "cli/CalculatedProject.h"

#include "calculation/Calculation.h"
#include "calculation/OpenProject.h"
#include "model/Workspace.h"

namespace fluvix {

std::unique_ptr<Workspace> CalculatedProject(const std::string& Path, std::ostream& Err) {
    // The workspace is large (fixed-capacity tables); keep it off the stack.
    auto W = std::make_unique<Workspace>();
    CalcOutcome Outcome = OpenProject(*W, Path);
    if (Outcome.Kind == CalcFailureKind::File) {
        Err << "fluvix-cli: " << Path << ": " << Outcome.Message << ": " << Outcome.Detail << '\n';
        return nullptr;
    }
    if (Outcome.Ok) {
        Outcome = RunBatchCalculation(*W);
    }
    if (!Outcome.Ok) {
        Err << Outcome.Message << '\n';
        return nullptr;
    }
    return W;
}

} // namespace fluvix
