#pragma once

#include "model/AppState.h"
#include "shell/RecentFiles.h"
#include "shell/ViewMode.h"

#include <string>

namespace fluvix {

// A picture's size in device-independent pixels.
struct PictureSize {
    int Width = 0;
    int Height = 0;
};

// What the commands do to the main window's windows, without naming the
// toolkit. The main window implements it; tests may record the calls.
class ShellWindows {
  public:
    virtual ~ShellWindows() = default;

    // The project form: closed, or shown (created afresh when it is not
    // open, filling itself from ProjectData; brought to the front otherwise).
    virtual void CloseProjectForm() = 0;
    virtual void ShowProjectForm() = 0;

    // A result window: created, laid out and filled on its first showing,
    // brought to the front on later ones.
    virtual void ShowResult(ResultWindow Window) = 0;
    // The plots' redraw on every use of their view command: the rating curve,
    // or the profile of flow PlotFlow.
    virtual void DrawResult(ResultWindow Window) = 0;
    virtual void CloseResult(ResultWindow Window) = 0;
    // Fills the main window's client area again (after a resize).
    virtual void LayOutResult(ResultWindow Window) = 0;
    // The size of a plot window's picture, for the clipboard.
    virtual PictureSize ResultPictureSize(ResultWindow Window) = 0;
    // Device pixels per device-independent pixel of the main window's screen.
    virtual double ScreenPixelRatio() const = 0;

    virtual void ApplyViewMode(const ViewModeLayout& Layout) = 0;
    virtual void SetCaption(const std::string& Caption) = 0;
    // Shows the separator and the items of the non-empty entries, newest first.
    virtual void ShowRecentFiles(const RecentFileList& Files) = 0;
};

} // namespace fluvix
