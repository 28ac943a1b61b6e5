/*
 * Carries out the plot and print commands: each calculates the project into a workspace, sets that
 * workspace to the requested view, and passes a callback that draws it into the output file. For a
 * plot, PreparePlot first puts the click or the chosen flow into W.Plot and W.App, and DrawPlot
 * then draws from that state, so the order matters. A print only sets App.CurrentView and leaves
 * the drawing to PrintCurrentView. PreparePlot and its helpers report a problem as text, where an
 * empty string means success, and the command turns that text into a message and exit status 1.
 */
#include "draw/DrawCommands.h"

#include "cli/CalculatedProject.h"
#include "model/Units.h"
#include "model/Workspace.h"
#include "platform/DrawSurface.h"
#include "platform/qt/OffscreenGui.h"
#include "platform/qt/PictureFiles.h"
#include "plots/PlotMappings.h"
#include "plots/PlotPictures.h"
#include "plots/PlotReadouts.h"
#include "plots/ProfilePlot.h"
#include "plots/RatingSteps.h"
#include "plots/SectionPlot.h"
#include "printing/PageDate.h"
#include "printing/PrintCurrentView.h"

#include <cstdint>
#include <sstream>

namespace fluvix {
namespace {

// Stream formatting keeps six significant digits and drops trailing zeros: 12.5 gives "12.5",
// where std::to_string would give "12.500000".
std::string Number(double Value) {
    std::ostringstream Text;
    Text << Value;
    return Text.str();
}

// Empty when the project has a profile of flow Flow to plot.
std::string CheckFlow(const Workspace& W, int Flow) {
    // This range test has to precede the cast below, so that ProfileDrawable is asked only about
    // flows from 1 to FlowCount.
    if (Flow < 1 || Flow > W.Project.FlowCount) {
        return "the project has no flow " + std::to_string(Flow) + " (it has " +
               std::to_string(W.Project.FlowCount) + ")";
    }
    if (!ProfileDrawable(W.Profiles, W.Project, static_cast<std::int16_t>(Flow))) {
        return "flow " + std::to_string(Flow) + " has no profile to plot";
    }
    return {};
}

// A click at discharge Q on the rating plot, at the x that the plot's axis
// gives Q. Above the table there is no water surface to draw.
std::string PickDischarge(Workspace& W, double Q) {
    PlotState& Plot = W.Plot;
    // The message and the range test both read QAxisMax, so the axes have to be set first.
    SetRatingAxes(Plot, W.Rating);
    const std::string OffAxis = "discharge " + Number(Q) +
                                " is not on the rating plot (above 0, up to " +
                                Number(Plot.QAxisMax) + InUnits(" cms)", W.Project.Units);
    // Negating the whole range also refuses a NaN discharge; Q equal to QAxisMax is accepted.
    if (!(Q > 0 && Q <= Plot.QAxisMax)) {
        return OffAxis;
    }
    const double X = QToClickX(Plot, Q);
    if (!RatingReadout(Plot, W.App, W.Rating, W.Project, X)) {
        return OffAxis;
    }
    // A reading above the table goes back as a problem, so the command stops with the plot's own
    // label as its message.
    return Plot.ReadoutAboveTable ? AboveTableLabel(Plot) : std::string();
}

// A click at station Station on the profile plot of flow Flow. The plot sets
// its axes and the flow it shows; nothing else of its drawing matters here.
std::string PickStation(Workspace& W, int Flow, double Station) {
    if (std::string Problem = CheckFlow(W, Flow); !Problem.empty()) {
        return Problem;
    }
    PlotState& Plot = W.Plot;
    const auto F = static_cast<std::int16_t>(Flow);
    W.App.PlotFlow = F;
    Plot.DrawnFlow = F;
    SetProfileAxes(Plot, W.Profiles, W.Project, F);
    const double Length = Plot.ProfileLength;
    const std::string OffAxis = "station " + Number(Station) +
                                " is not inside the profile of flow " + std::to_string(Flow) +
                                " (above 0, below " + Number(Length) +
                                InUnits(" m)", W.Project.Units);
    // Both ends are excluded: with Length 500, stations 0 and 500 are refused and 499.9 goes on to
    // ProfileReadout.
    if (!(Station > 0 && Station < Length)) {
        return OffAxis;
    }
    const double X = StationToClickX(Plot, Station);
    return ProfileReadout(Plot, W.App, W.Profiles, W.Project, X) ? std::string() : OffAxis;
}

// Sets W up for the plot that Args asks for; empty, or what stands in the way.
std::string PreparePlot(const CliArgs& Args, Workspace& W) {
    if (Args.View == "section") {
        // AtQ is tested first and so wins if both are set; a station given without a flow is
        // looked up on flow 1.
        if (Args.AtQ) {
            return PickDischarge(W, *Args.AtQ);
        }
        if (Args.AtStation) {
            return PickStation(W, Args.Flow.value_or(1), *Args.AtStation);
        }
        return OpenSectionFromProject(W.Plot, W.App, W.Project)
                   ? std::string()
                   : "the project's section has no geometry to plot";
    }
    if (Args.View == "profile") {
        const int Flow = Args.Flow.value_or(1);
        // Storing the flow before it is checked does no harm, because RunPlotCommand draws nothing
        // once CheckFlow reports a problem.
        W.App.PlotFlow = static_cast<std::int16_t>(Flow);
        return CheckFlow(W, Flow);
    }
    // The rating plot ends up here and needs no preparation.
    return {};
}

// Relies on PreparePlot having run: the section comes from the state it opened, and the profile is
// that of the App.PlotFlow it stored.
void DrawPlot(const CliArgs& Args, Workspace& W, DrawSurface& S) {
    if (Args.View == "section") {
        DrawSectionPicture(S, W);
    } else if (Args.View == "rating") {
        DrawRatingPicture(S, W);
    } else {
        DrawProfilePicture(S, W, {W.App.PlotFlow});
    }
}

// Any name other than the three tested falls through to the profile plot, which is how "profiles"
// gets there.
ResultWindow PrintedView(const std::string& View) {
    if (View == "rating-table") {
        return ResultWindow::RatingTable;
    }
    if (View == "rating-plot") {
        return ResultWindow::RatingPlot;
    }
    if (View == "results") {
        return ResultWindow::ProfileTable;
    }
    return ResultWindow::ProfilePlot;
}

} // namespace

int RunPlotCommand(const CliArgs& Args, const std::string& Program, std::ostream& Err) {
    const auto W = CalculatedProject(Args.Project, Program, Err);
    if (!W) {
        return 1;
    }
    // Checked before the GUI and the picture are started, so a refused request never reaches the
    // output file.
    if (const std::string Problem = PreparePlot(Args, *W); !Problem.empty()) {
        Err << Program << ": " << Problem << '\n';
        return 1;
    }
    const OffscreenGui Gui;
    std::string Error;
    if (!WritePictureFile(
            Args.Output, Args.Format, Args.Width, Args.Height,
            [&](DrawSurface& S) { DrawPlot(Args, *W, S); }, Error)) {
        Err << Program << ": " << Error << '\n';
        return 1;
    }
    return 0;
}

int RunPrintCommand(const CliArgs& Args, const std::string& Program, std::ostream& Err) {
    const auto W = CalculatedProject(Args.Project, Program, Err);
    if (!W) {
        return 1;
    }
    W->App.CurrentView = PrintedView(Args.View);
    // Only the profile plot is refused for lack of flows; the other views go on to printing.
    if (W->App.CurrentView == ResultWindow::ProfilePlot && W->Project.FlowCount < 1) {
        Err << Program << ": the project has no flows, so there are no profiles to print\n";
        return 1;
    }
    const OffscreenGui Gui;
    // Read once, outside the callback, so that everything drawn into the file carries the same
    // date.
    const PrintDate Today = TodayPrintDate();
    std::string Error;
    if (!WritePagesFile(
            Args.Output, [&](DrawSurface& S) { PrintCurrentView(S, *W, Today); }, Error)) {
        Err << Program << ": " << Error << '\n';
        return 1;
    }
    return 0;
}

} // namespace fluvix
