/*
 * Calculates several projects in parallel and writes their reports in input order. Next supplies
 * paths, CalcTask turns each into finished text on a worker thread, and the emit callback is the
 * place where that text reaches the streams. RunOrderedBatch calls Next and the callback one call
 * at a time, so neither the list nor the streams need a lock of their own.
 */
#include "cli/CalcBatch.h"

#include "calculation/OrderedBatch.h"
#include "cli/CalcCommand.h"
#include "cli/CalculatedProject.h"
#include "cli/JsonLines.h"
#include "cli/ProjectList.h"
#include "insight/JsonReport.h"

#include <algorithm>

namespace fluvix {
namespace {

// Touches nothing shared: W belongs to the calling thread, and both texts are returned instead of
// written, which keeps output from mixing.
TaskOutput CalcTask(Workspace& W, const std::string& Path, CalcForm Form) {
    const bool Json = Form != CalcForm::Text;
    TaskOutput Task;
    const CalcOutcome Outcome = CalculateProjectFile(W, Path);
    if (!Outcome.Ok) {
        Task.Failed = true;
        // Among several projects every message names its file.
        Task.Err = "fluvix-cli: " + Path + ": " + FailureText(Outcome) + '\n';
        // A failed project still takes its place in the output, as an error line in JSON or a bare
        // heading in text.
        Task.Out = Json ? ErrorLine(Path, FailureText(Outcome)) : "==> " + Path + " <==\n";
        return Task;
    }
    const std::string Report = CalcReport(W, Form);
    Task.Out = Json ? ReportLine(Path, Report) : "==> " + Path + " <==\n" + Report;
    return Task;
}

} // namespace

int RunCalcBatch(const CliArgs& Args, std::ostream& Out, std::ostream& Err) {
    ProjectList List;
    if (Args.FromList && !List.Open(Args.From)) {
        Err << List.Problem() << '\n';
        return 1;
    }
    // The projects named, then those listed, read as they are taken.
    std::size_t Named = 0;
    const auto Next = [&]() -> std::optional<std::string> {
        if (Named < Args.Projects.size()) {
            return Args.Projects[Named++];
        }
        return Args.FromList ? List.Next() : std::nullopt;
    };
    // No more threads than projects when they are all named.
    int Jobs = Args.Jobs.value_or(AvailableCores());
    if (!Args.FromList) {
        // Without a list a batch has at least two named projects, so this cannot bring Jobs to 0.
        Jobs = std::min(Jobs, static_cast<int>(Args.Projects.size()));
    }
    const CalcForm Form = CalcFormOf(Args);
    const bool AnyFailed = RunOrderedBatch(
        Jobs, Next, [&](Workspace& W, const std::string& Path) { return CalcTask(W, Path, Form); },
        [&](const TaskOutput& Task) {
            Out.write(Task.Out.data(), static_cast<std::streamsize>(Task.Out.size()));
            if (!Task.Err.empty()) {
                // Each message after the output of the projects before it.
                Out.flush();
                Err << Task.Err;
            }
        });
    Out.flush();
    // The list is read while the batch runs, so a problem with it may first appear here, after the
    // reports of the projects already taken.
    if (!List.Problem().empty()) {
        Err << List.Problem() << '\n';
        return 1;
    }
    // A failed write to Out counts as a failure too, even when every project was calculated.
    return AnyFailed || !Out ? 1 : 0;
}

} // namespace fluvix
