#pragma once

namespace fluvix {

struct Workspace;
class UiServices;
class ShellWindows;

// The commands that move between input and results mode and show the result
// views. Each runs to its end; every message goes through Ui.
namespace Command {

// Reads the project form and calculates the depth table and the rating curve
// (the path the batch tool takes). An input error is shown as its "Input
// Error" box and the program stays in input mode; otherwise the project form
// closes, results mode begins and the rating table opens as the current view.
void CalculateResults(Workspace& W, UiServices& Ui, ShellWindows& Windows);

// Closes the open result windows (rating table, profile plot, profile table,
// rating curve plot, summary, water-surface profile), enters input mode and shows the project form.
void BackToInput(Workspace& W, ShellWindows& Windows);

// The view commands: each opens or brings its window to the front, leaves
// the others open and makes its view the current one. The plots redraw on
// every use; the profile views first compute the profiles once per
// calculation. A profile computation that fails is shown and opens nothing.
void ViewRatingTable(Workspace& W, ShellWindows& Windows);
void ViewRatingPlot(Workspace& W, ShellWindows& Windows);
void ViewProfileTable(Workspace& W, UiServices& Ui, ShellWindows& Windows);
void ViewProfilePlot(Workspace& W, UiServices& Ui, ShellWindows& Windows);
// The hydraulic summary reads the profiles too; it is summarized afresh on
// its first showing after a calculation.
void ViewSummary(Workspace& W, UiServices& Ui, ShellWindows& Windows);
// Asks for the flow, control depth and reach length, starting from the last
// answer, and shows that water-surface profile in its window (created or
// redrawn); a refused profile is shown as a "Calculation Error" box and
// changes nothing, and Cancel does nothing.
void ViewWaterSurfaceProfile(Workspace& W, UiServices& Ui, ShellWindows& Windows);

// Computes every flow's profile unless ProfilesComputed is set, with the busy
// pointer; false, after showing why, when a profile cannot be computed.
bool EnsureProfiles(Workspace& W, UiServices& Ui);

// After the main window's resize, in results mode: lays out the open result
// windows again (profile table, rating table, rating curve plot, profile plot,
// summary).
void ArrangeResultWindows(const Workspace& W, ShellWindows& Windows);

} // namespace Command
} // namespace fluvix
