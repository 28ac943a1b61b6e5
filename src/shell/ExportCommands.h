#pragma once

namespace fluvix {

struct Workspace;
class UiServices;
class ShellWindows;

namespace Command {

// Saves the current view in a file the user picks: the rating table, the
// profile results' table or the hydraulic summary as the batch tool's CSV,
// the rating curve plot or the profile plot of the flow shown as a PNG, SVG
// or PDF picture the batch tool would draw, of a size the user picks (offered: the
// window's picture at the screen's density). The folder and the picture
// format of the last export are offered again. A file that cannot be
// written is reported in a "File Error" box. Without a current view nothing
// is exported.
void Export(Workspace& W, UiServices& Ui, ShellWindows& Windows);

} // namespace Command

// Where the last export's folder and picture format are kept, beside the
// recent files.
inline constexpr const char* ExportSection = "Export";
inline constexpr const char* ExportFolderKey = "Folder";
inline constexpr const char* ExportFormatKey = "Format";

} // namespace fluvix
