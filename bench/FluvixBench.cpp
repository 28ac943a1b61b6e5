// Timings of the engine's heavy paths on a 160-point natural section with
// five flows, one of them an S1 - jump - S2 profile with an S1 curve of
// about 5.8 km.
#include "hydraulics/DepthTable.h"
#include "model/Calculation.h"
#include "model/ProjectForm.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "projectfile/ProjectFileReader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

using fluvix::Workspace;

std::unique_ptr<Workspace> LoadedWorkspace() {
    auto W = std::make_unique<Workspace>();
    fluvix::ResetProject(W->Project, W->App);
    fluvix::ReadProjectFile(FLUVIX_BENCH_PROJECT, W->Project, W->App);
    if (W->App.InputError != 0) {
        std::cerr << "cannot read " << FLUVIX_BENCH_PROJECT << '\n';
        std::exit(1);
    }
    return W;
}

void DepthTableAndRating(benchmark::State& State) {
    auto W = LoadedWorkspace();
    fluvix::FillProjectForm(W->Project, W->Form);
    for (auto _ : State) {
        fluvix::BuildDepthTable(*W);
        fluvix::ComputeRating(*W);
        benchmark::DoNotOptimize(W->Rating.Rows[W->Rating.RowCount].TotalQ);
    }
    State.counters["rows"] = W->Rating.RowCount;
}
BENCHMARK(DepthTableAndRating)->Unit(benchmark::kMicrosecond);

void EnsureProfiles(benchmark::State& State) {
    auto W = LoadedWorkspace();
    if (!fluvix::RunBatchCalculation(*W).Ok) {
        State.SkipWithError("calculation failed");
        return;
    }
    for (auto _ : State) {
        W->App.ProfilesComputed = 0;
        benchmark::DoNotOptimize(fluvix::EnsureProfiles(*W).Ok);
    }
}
BENCHMARK(EnsureProfiles)->Unit(benchmark::kMillisecond);

void ReadProjectFile(benchmark::State& State) {
    auto W = std::make_unique<Workspace>();
    for (auto _ : State) {
        fluvix::ReadProjectFile(FLUVIX_BENCH_PROJECT, W->Project, W->App);
        benchmark::DoNotOptimize(W->Project.PointCount);
    }
}
BENCHMARK(ReadProjectFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
