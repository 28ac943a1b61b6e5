#pragma once

namespace fluvix {

struct Workspace;
class UiServices;
class ShellWindows;

namespace Command {

// Puts the current view on the clipboard: the rating table or the profile
// results and profile table as text, lines ended by a carriage return alone;
// the rating curve plot or the profile plot of the flow shown as a picture
// the size of the window's picture; the hydraulic summary as text. Without a
// current view nothing is copied.
void Copy(Workspace& W, UiServices& Ui, ShellWindows& Windows);

// Shows the printer dialog, then prints the documents of the current view on
// the printer chosen (the input report before the rating table; the profile
// plots two flows a page). A cancelled dialog prints nothing; a job that
// fails is reported in a "Print Error" box.
void Print(Workspace& W, UiServices& Ui);

// The same documents as Print in a print preview, from which the user may
// set up the page and print; a job that fails is reported as Print does.
void PrintPreview(Workspace& W, UiServices& Ui);

} // namespace Command
} // namespace fluvix
