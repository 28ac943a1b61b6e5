#include "python/ProjectRuns.h"

#include "calculation/Calculation.h"
#include "calculation/OpenProject.h"
#include "insight/HydraulicSummary.h"
#include "insight/JsonReport.h"
#include "insight/SummaryJson.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "projectfile/OpenedProject.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace fluvix {
namespace {

// The project as opening its file would leave it in the workspace.
CalcOutcome PlaceSource(Workspace& W, const ProjectSource& Source) {
    if (Source.FromFile) {
        return OpenProject(W, Source.Path);
    }
    ResetProject(W.Project, W.App);
    W.App.FileName = Source.Path;
    W.Project = Source.Data;
    MarkOpenedGeometry(W.Project, W.App);
    return CalcOutcome::Success();
}

// Opens the source into W, which must be fresh, and runs the batch
// calculation: the same steps as fluvix-cli calc.
ResultRecord CalculateSource(Workspace& W, const ProjectSource& Source) {
    CalcOutcome Outcome = PlaceSource(W, Source);
    const ProjectData Input = W.Project;
    if (Outcome.Ok) {
        Outcome = RunBatchCalculation(W);
    }
    ResultRecord Record;
    if (Outcome.Ok) {
        Record = RecordResults(W);
    }
    Record.Outcome = std::move(Outcome);
    Record.Path = Source.Path;
    Record.Project = Input;
    return Record;
}

} // namespace

std::vector<ResultRecord> CalculateSources(const std::vector<ProjectSource>& Sources, int Jobs) {
    std::vector<ResultRecord> Records(Sources.size());
    std::atomic<std::size_t> Next{0};
    auto Work = [&] {
        for (std::size_t I = Next++; I < Sources.size(); I = Next++) {
            // A fresh workspace, so nothing of one project reaches the next;
            // each thread holds one at a time, off the stack (it is large).
            const auto W = std::make_unique<Workspace>();
            Records[I] = CalculateSource(*W, Sources[I]);
        }
    };
    const std::size_t Threads =
        std::min(Sources.size(), static_cast<std::size_t>(std::max(Jobs, 1)));
    if (Threads <= 1) {
        Work();
        return Records;
    }
    std::vector<std::jthread> Pool;
    for (std::size_t T = 0; T < Threads; ++T) {
        Pool.emplace_back(Work);
    }
    Pool.clear();
    return Records;
}

std::string RecalculatedReport(const ResultRecord& Record, bool WithSummary) {
    auto W = std::make_unique<Workspace>();
    CalculateSource(*W, ProjectSource{false, Record.Path, Record.Project});
    return JsonReport(*W, WithSummary);
}

std::string RecalculatedSummary(const ResultRecord& Record) {
    auto W = std::make_unique<Workspace>();
    CalculateSource(*W, ProjectSource{false, Record.Path, Record.Project});
    return SummaryJson(SummarizeHydraulics(*W));
}

} // namespace fluvix
