/*
 * Opens the project into a workspace, solves uniform flow for one unknown, saves the solved
 * project when asked to, then prints the answer. Each failing step returns 1 before the next one
 * starts, so Out receives nothing unless the project was read, solved and, with an output path,
 * written.
 */
#include "cli/SolveCommand.h"

#include "calculation/OpenProject.h"
#include "cli/CalculatedProject.h"
#include "cli/CliArgs.h"
#include "insight/SolveJson.h"
#include "model/Messages.h"
#include "model/Workspace.h"
#include "projectfile/ProjectFileWriter.h"
#include "solve/SolveUniformFlow.h"
#include "tables/SolveAnswerText.h"

#include <memory>

namespace fluvix {

int RunSolveCommand(const CliArgs& Args, std::ostream& Out, std::ostream& Err) {
    const auto W = std::make_unique<Workspace>();
    if (const CalcOutcome Opened = OpenProject(*W, Args.Project); !Opened.Ok) {
        Err << FailureLine(Opened, Args.Project, "fluvix-cli");
        return 1;
    }
    // With For unset the unknown is the discharge; with Flow unset the request is for flow 1.
    const SolveOutcome Outcome = SolveUniformFlow(
        W->Project, RequestAt(Args.For.value_or(SolveFor::Discharge), Args.Depth, Args.Elevation,
                              Args.Bankfull, Args.Flow.value_or(1), Args.Discharge));
    if (!Outcome.Answer) {
        Err << "fluvix-cli: " << Outcome.Error << '\n';
        return 1;
    }
    if (!Args.Output.empty() && !WriteProjectFile(Args.Output, Outcome.Answer->Project)) {
        Err << "fluvix-cli: " << Args.Output << ": " << Msg::WriteFileError << '\n';
        return 1;
    }
    const std::string Text =
        Args.Json ? SolveJson(*Outcome.Answer) + '\n' : SolveAnswerText(*Outcome.Answer);
    Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
    // Flushing before Out is tested makes a write still held in a buffer count in the status.
    Out.flush();
    return Out ? 0 : 1;
}

} // namespace fluvix
