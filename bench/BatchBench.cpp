// The batch tool's calculation path without a process around it: one
// project read, calculated and reported, and many on one thread, on every
// core and on the most threads --jobs allows; the hydraulic summary of one
// calculated project, and of a comb of troughs against the section
// evaluations its root scan makes. The whole-process figures come from
// bench/batch_process.py.
#include "calculation/OrderedBatch.h"
#include "cli/CalcBatch.h"
#include "cli/CalculatedProject.h"
#include "cli/CliArgs.h"
#include "insight/CriticalRoots.h"
#include "insight/HydraulicSummary.h"
#include "insight/SectionQuantities.h"
#include "model/Workspace.h"
#include "watersurface/WaterSurfaceProfile.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// An output that keeps nothing and counts the bytes, so a large batch costs
// no memory for its reports.
class CountingBuffer : public std::streambuf {
  public:
    std::size_t Bytes = 0;

  protected:
    std::streamsize xsputn(const char*, std::streamsize Count) override {
        Bytes += static_cast<std::size_t>(Count);
        return Count;
    }
    int_type overflow(int_type Char) override {
        ++Bytes;
        return traits_type::not_eof(Char);
    }
};

// Calculates Count copies of the benchmark project as `calc --from` does,
// the reports thrown away but counted.
void CalcMany(benchmark::State& State, int Jobs) {
    fluvix::CliArgs Args;
    Args.Command = fluvix::CliCommand::Calc;
    Args.Batch = true;
    Args.Json = true;
    Args.Jobs = Jobs;
    Args.Projects.assign(static_cast<std::size_t>(State.range(0)), FLUVIX_BENCH_PROJECT);
    std::size_t Bytes = 0;
    for (auto _ : State) {
        CountingBuffer Reports;
        std::ostream Out(&Reports);
        std::ostringstream Err;
        if (fluvix::RunCalcBatch(Args, Out, Err) != 0) {
            State.SkipWithError(Err.str().c_str());
            return;
        }
        Bytes = Reports.Bytes;
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.counters["bytes"] = static_cast<double>(Bytes);
}

void CalcManyOneJob(benchmark::State& State) {
    CalcMany(State, 1);
}
BENCHMARK(CalcManyOneJob)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void CalcManyEveryCore(benchmark::State& State) {
    CalcMany(State, fluvix::AvailableCores());
    State.counters["jobs"] = fluvix::AvailableCores();
}
BENCHMARK(CalcManyEveryCore)->Arg(200)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The most threads --jobs allows, far more than the cores: a finished task
// must wake only the thread it makes room for. Its target is 1.3 times
// CalcManyEveryCore/20000.
void CalcManyMostJobs(benchmark::State& State) {
    CalcMany(State, fluvix::MaxJobs);
    State.counters["jobs"] = fluvix::MaxJobs;
}
BENCHMARK(CalcManyMostJobs)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The summary of the calculated project: a root scan of 30,000 section
// evaluations (its 30 m maximum depth sets the scan's top) shared by the five
// flows and a 2,000-step reference of its one curve. Its target is 25 ms.
void HydraulicSummary(benchmark::State& State) {
    const auto W = fluvix::CalculatedProject(FLUVIX_BENCH_PROJECT, "bench", std::cerr);
    if (!W) {
        State.SkipWithError("calculation failed");
        return;
    }
    std::size_t Roots = 0;
    for (auto _ : State) {
        const fluvix::HydraulicSummary Summary = fluvix::SummarizeHydraulics(*W);
        Roots = Summary.Flows.empty() ? 0 : Summary.Flows.front().CriticalDepths.size();
        benchmark::DoNotOptimize(Roots);
    }
    State.counters["roots of flow 1"] = static_cast<double>(Roots);
}
BENCHMARK(HydraulicSummary)->Unit(benchmark::kMillisecond);

// comb.fvx: twelve troughs 1,000 m deep under 300,000 cms, its maximum depth
// 2,000 m. Below the ridges every evaluation splits the flow into twelve
// parts and meets a warning of its own water level, and the root scan runs
// its whole 2,000,000 steps. The summary's target is 5 times
// CombSectionEvaluations, which makes the scan's evaluations alone.
void CombSummary(benchmark::State& State) {
    const auto W = fluvix::CalculatedProject(FLUVIX_COMB_PROJECT, "bench", std::cerr);
    if (!W) {
        State.SkipWithError("calculation failed");
        return;
    }
    for (auto _ : State) {
        const fluvix::HydraulicSummary Summary = fluvix::SummarizeHydraulics(*W);
        benchmark::DoNotOptimize(Summary.Flows.front().CriticalDepths.size());
    }
}
BENCHMARK(CombSummary)->Unit(benchmark::kMillisecond);

void CombSectionEvaluations(benchmark::State& State) {
    const auto Calculated = fluvix::CalculatedProject(FLUVIX_COMB_PROJECT, "bench", std::cerr);
    if (!Calculated) {
        State.SkipWithError("calculation failed");
        return;
    }
    fluvix::Workspace W = *Calculated;
    fluvix::DiscardedWarnings Quiet;
    W.Sink = &Quiet;
    for (auto _ : State) {
        double Sum = 0;
        for (long K = 1; K <= fluvix::MaxRootScanIndex; ++K) {
            fluvix::EvaluateSection(W, K / 1000.0);
            Sum += fluvix::WetArea(W);
        }
        benchmark::DoNotOptimize(Sum);
    }
    State.counters["evaluations"] = static_cast<double>(fluvix::MaxRootScanIndex);
}
BENCHMARK(CombSectionEvaluations)->Unit(benchmark::kMillisecond);

// The water-surface profile tool on the 160-point gorge: the S1 curve of
// flow 1 from its tailwater, 26 m deep, and an S3 curve from 0.3 m below a
// gate, each to the limit of the direct step at 51 stations.
void WaterSurfaceProfile(benchmark::State& State, std::optional<double> Control) {
    const auto W = fluvix::CalculatedProject(FLUVIX_BENCH_PROJECT, "bench", std::cerr);
    if (!W) {
        State.SkipWithError("calculation failed");
        return;
    }
    for (auto _ : State) {
        const fluvix::ProfileOutcome Out =
            fluvix::ComputeWaterSurfaceProfile(W->Project, {1, Control, {}});
        benchmark::DoNotOptimize(Out.Profile.Length);
    }
}
BENCHMARK_CAPTURE(WaterSurfaceProfile, S1FromTailwater, std::nullopt)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WaterSurfaceProfile, S3FromGate, 0.3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
