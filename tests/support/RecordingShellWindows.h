#pragma once

#include "shell/ShellWindows.h"

#include <optional>
#include <string>
#include <vector>

namespace fluvix::test {

// ShellWindows without widgets for tests of the commands: every call is
// recorded in order as a line ("ShowResult RatingPlot", "CloseProjectForm",
// "SetCaption Fluvix - a.fvx" ...), the last layout, caption and recent-file
// list are kept, and every plot's picture is PictureOfPlots big.
class RecordingShellWindows : public ShellWindows {
  public:
    void CloseProjectForm() override;
    void ShowProjectForm() override;
    void ShowResult(ResultWindow Window) override;
    void DrawResult(ResultWindow Window) override;
    void CloseResult(ResultWindow Window) override;
    void LayOutResult(ResultWindow Window) override;
    PictureSize ResultPictureSize(ResultWindow Window) override;
    double ScreenPixelRatio() const override { return PixelRatio; }
    void ApplyViewMode(const ViewModeLayout& Layout) override;
    void SetCaption(const std::string& Caption) override;
    void ShowRecentFiles(const RecentFileList& Files) override;

    std::vector<std::string> Calls;
    std::optional<ViewModeLayout> Layout;
    std::string Caption;
    std::optional<RecentFileList> RecentFiles;
    PictureSize PictureOfPlots{640, 480};
    double PixelRatio = 1;
};

// "RatingTable", "RatingPlot", "ProfileTable", "ProfilePlot" or "Summary".
std::string NameOf(ResultWindow Window);

} // namespace fluvix::test
