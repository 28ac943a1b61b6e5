#pragma once

namespace fluvix {

struct Workspace;
class UiServices;
class ShellWindows;

namespace Command {

// File "E&xit": asks "Do You Want to Quit Fluvix ?" of an unmodified
// project and settles a modified one's changes instead (SettleUnsavedChanges);
// true when the program is to end. No or Cancel changes nothing.
bool Exit(Workspace& W, UiServices& Ui);

// The main window's close box: the same question; true when the program is
// to end. On No or Cancel the close is cancelled, results mode goes back to input in
// full and the project form is shown.
bool CloseMainWindow(Workspace& W, UiServices& Ui, ShellWindows& Windows);

} // namespace Command
} // namespace fluvix
