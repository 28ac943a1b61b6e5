// Whole commands of the desktop program on the offscreen platform: what a
// user waits for after pressing Calculate Results, opening the first profile
// view, opening the hydraulic summary (its target 50 ms, the profiles
// computed before), and resizing the main window with four result windows open.
#include "model/Workspace.h"
#include "platform/widgets/QtUiServices.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/ResultCommands.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One main window with the benchmark project open, in input mode.
struct Program {
    // The order of the members matters. Ui takes its settings path from Settings, and Main takes
    // references to the workspace and to Ui, so each must be declared after what it uses.
    // Destruction runs the other way: Main goes first, and the temporary directory with its
    // bench.ini goes last.
    QTemporaryDir Settings;
    std::unique_ptr<fluvix::Workspace> W = std::make_unique<fluvix::Workspace>();
    fluvix::QtUiServices Ui{
        nullptr, fluvix::SettingsLocation{"Fluvix", "Fluvix", Settings.filePath("bench.ini")}};
    fluvix::MainWindow Main{*W, Ui, QSize(1600, 1000)};

    Program() {
        // Emptied before Start, so a call to it does nothing to the QApplication that all
        // benchmarks here share.
        Main.EndProgram = [] {};
        Main.Start();
        fluvix::Command::OpenProjectFile(*W, Ui, Main, FLUVIX_BENCH_PROJECT);
        QApplication::processEvents();
    }
};

void CalculateResults(benchmark::State& State) {
    Program P;
    for (auto _ : State) {
        fluvix::Command::CalculateResults(*P.W, P.Ui, P.Main);
        // Handling the queued events inside the timing counts the repaint that the command causes,
        // not just the command.
        QApplication::processEvents();
        State.PauseTiming();
        // Returns to input mode with the clock stopped, so each iteration calculates from the same
        // state.
        fluvix::Command::BackToInput(*P.W, P.Main);
        QApplication::processEvents();
        State.ResumeTiming();
    }
}
BENCHMARK(CalculateResults)->Unit(benchmark::kMillisecond);

void FirstProfileView(benchmark::State& State) {
    Program P;
    for (auto _ : State) {
        State.PauseTiming();
        // Calculating again is what makes each view a first one: a calculation sets
        // ProfilesComputed back to 0, so the profiles are due again.
        fluvix::Command::CalculateResults(*P.W, P.Ui, P.Main);
        QApplication::processEvents();
        State.ResumeTiming();
        fluvix::Command::ViewProfilePlot(*P.W, P.Ui, P.Main);
        QApplication::processEvents();
        State.PauseTiming();
        fluvix::Command::BackToInput(*P.W, P.Main);
        QApplication::processEvents();
        State.ResumeTiming();
    }
}
BENCHMARK(FirstProfileView)->Unit(benchmark::kMillisecond);

void OpenSummaryWindow(benchmark::State& State) {
    Program P;
    for (auto _ : State) {
        State.PauseTiming();
        fluvix::Command::CalculateResults(*P.W, P.Ui, P.Main);
        fluvix::Command::EnsureProfiles(*P.W, P.Ui);
        QApplication::processEvents();
        State.ResumeTiming();
        fluvix::Command::ViewSummary(*P.W, P.Ui, P.Main);
        QApplication::processEvents();
        State.PauseTiming();
        fluvix::Command::BackToInput(*P.W, P.Main);
        QApplication::processEvents();
        State.ResumeTiming();
    }
}
BENCHMARK(OpenSummaryWindow)->Unit(benchmark::kMillisecond);

void ResizeWithFourViews(benchmark::State& State) {
    Program P;
    // The calculation makes the rating table the current view; the three commands below add the
    // other windows.
    fluvix::Command::CalculateResults(*P.W, P.Ui, P.Main);
    fluvix::Command::ViewRatingPlot(*P.W, P.Main);
    fluvix::Command::ViewProfileTable(*P.W, P.Ui, P.Main);
    fluvix::Command::ViewProfilePlot(*P.W, P.Ui, P.Main);
    QApplication::processEvents();
    bool Wide = false;
    for (auto _ : State) {
        // The window starts at 1600 x 1000 and then alternates between 1400 x 900 and 1200 x 800,
        // so each resize is a real change; Qt ignores a resize to the present size.
        Wide = !Wide;
        P.Main.resize(Wide ? QSize(1400, 900) : QSize(1200, 800));
        QApplication::processEvents();
    }
}
BENCHMARK(ResizeWithFourViews)->Unit(benchmark::kMillisecond);

} // namespace

int main(int Argc, char** Argv) {
    // Must come before QApplication, which picks its platform in the constructor. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication App(Argc, Argv);
    benchmark::Initialize(&Argc, Argv);
    if (benchmark::ReportUnrecognizedArguments(Argc, Argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
