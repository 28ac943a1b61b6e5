#include "cli/CalcBatch.h"

#include "calculation/OrderedBatch.h"
#include "cli/CalcCommand.h"
#include "cli/CalculatedProject.h"
#include "cli/JsonLines.h"
#include "insight/JsonReport.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace fluvix {
namespace {

TaskOutput CalcTask(Workspace& W, const std::string& Path, CalcForm Form) {
    const bool Json = Form != CalcForm::Text;
    TaskOutput Task;
    const CalcOutcome Outcome = CalculateProjectFile(W, Path);
    if (!Outcome.Ok) {
        Task.Failed = true;
        // Among several projects every message names its file.
        Task.Err = "fluvix-cli: " + Path + ": " + FailureText(Outcome) + '\n';
        Task.Out = Json ? ErrorLine(Path, FailureText(Outcome)) : "==> " + Path + " <==\n";
        return Task;
    }
    const std::string Report = CalcReport(W, Form);
    Task.Out = Json ? ReportLine(Path, Report) : "==> " + Path + " <==\n" + Report;
    return Task;
}

// The next path of a project list: one a line, a carriage return before the
// line feed dropped, empty lines skipped; nothing at the end.
std::optional<std::string> NextListedPath(std::istream& In) {
    std::string Line;
    while (std::getline(In, Line)) {
        if (!Line.empty() && Line.back() == '\r') {
            Line.pop_back();
        }
        if (!Line.empty()) {
            return Line;
        }
    }
    return std::nullopt;
}

} // namespace

int RunCalcBatch(const CliArgs& Args, std::istream& StdIn, std::ostream& Out, std::ostream& Err) {
    std::ifstream File;
    if (Args.FromList && Args.From != "-") {
        File.open(Args.From, std::ios::binary);
        if (!File) {
            Err << "fluvix-cli: " << Args.From
                << ": cannot read the list of projects: " << std::strerror(errno) << '\n';
            return 1;
        }
    }
    std::istream& List = Args.From == "-" ? StdIn : File;
    // The projects named, then those listed, read as they are taken.
    std::size_t Named = 0;
    const auto Next = [&]() -> std::optional<std::string> {
        if (Named < Args.Projects.size()) {
            return Args.Projects[Named++];
        }
        return Args.FromList ? NextListedPath(List) : std::nullopt;
    };
    // No more threads than projects when they are all named.
    int Jobs = Args.Jobs.value_or(AvailableCores());
    if (!Args.FromList) {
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
    return AnyFailed || !Out ? 1 : 0;
}

} // namespace fluvix
