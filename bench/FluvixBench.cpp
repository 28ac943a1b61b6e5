// Timings of the engine's heavy paths on a 160-point natural section with
// five flows, one of them an S1 - jump - S2 profile with an S1 curve of
// about 5.8 km, and of drawing its plots and printing its profiles.
#include "calculation/Calculation.h"
#include "calculation/FormDepthTable.h"
#include "hydraulics/DepthTable.h"
#include "model/ProjectFormFields.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "platform/qt/OffscreenGui.h"
#include "platform/qt/PictureTargets.h"
#include "platform/qt/QtSurface.h"
#include "plots/PlotReadouts.h"
#include "plots/ProfilePlot.h"
#include "plots/RatingPlot.h"
#include "plots/ScreenFont.h"
#include "plots/SectionPlot.h"
#include "printing/PrintCurrentView.h"
#include "projectfile/ProjectFileReader.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPdfWriter>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>

namespace {

using fluvix::Workspace;

// Hands back a workspace with the benchmark project loaded and nothing calculated. A nonzero
// InputError after the read ends the whole process with status 1, so callers need no check of
// their own.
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
    // Filled once, outside the timing: the depth table takes its entries from the form, not from
    // the project.
    fluvix::FillProjectForm(W->Project, W->Form);
    for (auto _ : State) {
        fluvix::BuildDepthTableFromForm(*W);
        fluvix::ComputeRating(*W);
        // Rows count from 1, so the index RowCount names the last row of the table.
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
        // With the flag left at 1, EnsureProfiles would return at once and the loop would time
        // only that test.
        W->App.ProfilesComputed = 0;
        benchmark::DoNotOptimize(fluvix::EnsureProfiles(*W).Ok);
    }
}
BENCHMARK(EnsureProfiles)->Unit(benchmark::kMillisecond);

void ReadProjectFile(benchmark::State& State) {
    // One workspace serves all iterations: after the first, each read goes over the project read
    // before, and neither the allocation nor a ResetProject is in the figure.
    auto W = std::make_unique<Workspace>();
    for (auto _ : State) {
        fluvix::ReadProjectFile(FLUVIX_BENCH_PROJECT, W->Project, W->App);
        benchmark::DoNotOptimize(W->Project.PointCount);
    }
}
BENCHMARK(ReadProjectFile)->Unit(benchmark::kMicrosecond);

// Goes through the full batch calculation, so the rating and the profiles are both there for a
// plot or a print to use. Like LoadedWorkspace it ends the process on failure instead of
// returning.
std::unique_ptr<Workspace> CalculatedWorkspace() {
    auto W = LoadedWorkspace();
    if (!fluvix::RunBatchCalculation(*W).Ok) {
        std::cerr << "cannot calculate " << FLUVIX_BENCH_PROJECT << '\n';
        std::exit(1);
    }
    return W;
}

// One screen plot drawn onto a fresh 1000 x 1000 picture, as a window or a
// file gets it.
void DrawPlotOnPicture(benchmark::State& State,
                       const std::function<void(fluvix::DrawSurface&, Workspace&)>& Draw) {
    auto W = CalculatedWorkspace();
    for (auto _ : State) {
        // Made anew in each iteration, so allocating the picture counts towards the time of the
        // plot.
        QImage Image = fluvix::NewPictureImage({1000, 1000});
        fluvix::QtSurface S(Image);
        S.SetUserScale(1000, 1000);
        S.Clear();
        fluvix::SetScreenFont(S);
        Draw(S, *W);
        S.Finish();
        // constBits gives the pixels without detaching the image, where bits() could add a deep
        // copy to the timing.
        benchmark::DoNotOptimize(Image.constBits());
    }
}

void DrawSectionPlot(benchmark::State& State) {
    DrawPlotOnPicture(State, [](fluvix::DrawSurface& S, Workspace& W) {
        // Opening the section from the project is timed along with the drawing; the rating and
        // profile plots below draw directly from the calculated tables.
        fluvix::OpenSectionFromProject(W.Plot, W.App, W.Project);
        fluvix::DrawSectionWindow(S, W.Plot, W.App);
    });
}
BENCHMARK(DrawSectionPlot)->Unit(benchmark::kMillisecond);

void DrawRatingPlot(benchmark::State& State) {
    DrawPlotOnPicture(State, [](fluvix::DrawSurface& S, Workspace& W) {
        fluvix::DrawRatingPlot(S, W.Plot, W.Rating, W.Project);
    });
}
BENCHMARK(DrawRatingPlot)->Unit(benchmark::kMillisecond);

void DrawProfilePlot(benchmark::State& State) {
    DrawPlotOnPicture(State, [](fluvix::DrawSurface& S, Workspace& W) {
        fluvix::DrawProfilePlot(S, W.Plot, W.Profiles, W.Project, 1);
    });
}
BENCHMARK(DrawProfilePlot)->Unit(benchmark::kMillisecond);

// The profiles of all five flows printed to a PDF in memory: three pages.
void PrintProfilesToPdf(benchmark::State& State) {
    auto W = CalculatedWorkspace();
    // PrintCurrentView takes no view as an argument; the choice reaches it through the workspace.
    W->App.CurrentView = fluvix::ResultWindow::ProfilePlot;
    const fluvix::PrintDate Today{2001, 5, 18};
    for (auto _ : State) {
        QBuffer Pdf;
        Pdf.open(QIODevice::WriteOnly);
        {
            // The inner block destroys the surface first and the writer after it, so nothing is
            // still writing to Pdf when its size is read below.
            QPdfWriter Writer(&Pdf);
            fluvix::SetUpPdfPages(Writer);
            fluvix::QtSurface S(Writer);
            fluvix::PrintCurrentView(S, *W, Today);
            S.Finish();
        }
        benchmark::DoNotOptimize(Pdf.data().size());
    }
    State.counters["flows"] = W->Project.FlowCount;
}
BENCHMARK(PrintProfilesToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int Argc, char** Argv) {
    // Constructed before the benchmarks run and alive until main returns, because Qt's fonts and
    // text drawing need a gui application object.
    const fluvix::OffscreenGui Gui;
    benchmark::Initialize(&Argc, Argv);
    // Initialize has taken its own flags out of Argv by now, so an argument still left, such as a
    // misspelt flag, ends the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(Argc, Argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
