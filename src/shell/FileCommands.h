#pragma once

#include <string>

namespace fluvix {

struct Workspace;
class UiServices;
class ShellWindows;

namespace Command {

// New, Open and a recent-file item first settle a modified project's
// changes (SettleUnsavedChanges) and end at once when the user cancels.
// Whatever they open is unmodified, and so is a project Save or Save As wrote.

// An empty untitled project (ResetProject empties FileName and keeps the
// depth range), input mode, the project form shown afresh.
void New(Workspace& W, UiServices& Ui, ShellWindows& Windows);

// Asks for a file and opens it as OpenProjectFile does; a cancel changes nothing.
void Open(Workspace& W, UiServices& Ui, ShellWindows& Windows);

// The recent-file item that lists Path.
void OpenRecentFile(Workspace& W, UiServices& Ui, ShellWindows& Windows, const std::string& Path);

// Reads the project at Path into a reset project. Read: the path joins the
// recent files and the geometry of its shape counts as entered. Not read:
// "Error reading from the selected file" and an empty untitled project, the
// recent files unchanged. Either way the caption follows and the project
// form is shown afresh. A recent-file item and the command line use it too;
// it asks nothing of the project it replaces.
void OpenProjectFile(Workspace& W, UiServices& Ui, ShellWindows& Windows, const std::string& Path);

// Reads the project form, then writes the project to its file when it has
// one that exists, else to a file asked for. The caption and the recent
// files stay as they are. True when the file was written.
bool Save(Workspace& W, UiServices& Ui);

// Reads the project form and writes the project to a file asked for (the
// current name preset), which becomes the project's file: caption and
// recent files follow.
void SaveAs(Workspace& W, UiServices& Ui, ShellWindows& Windows);

// A failed write shows "Error writing to the selected file" and leaves
// FileName, the caption and the recent files as they were.

} // namespace Command
} // namespace fluvix
