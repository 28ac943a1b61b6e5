/*
 * Turns each shell window command into a line of Calls, so tests can check which commands ran and
 * in what order. Commands that carry a layout, caption or file list also keep the latest one in a
 * member of its own.
 */
#include "support/RecordingShellWindows.h"

namespace fluvix::test {

// The names become part of the recorded lines, so changing one changes what tests have to expect.
std::string NameOf(ResultWindow Window) {
    switch (Window) {
    case ResultWindow::RatingTable:
        return "RatingTable";
    case ResultWindow::RatingPlot:
        return "RatingPlot";
    case ResultWindow::ProfileTable:
        return "ProfileTable";
    case ResultWindow::ProfilePlot:
        return "ProfilePlot";
    case ResultWindow::Summary:
        return "Summary";
    case ResultWindow::SurfaceProfile:
        return "SurfaceProfile";
    }
    // Reached only by a value outside the enumerators above.
    return "?";
}

void RecordingShellWindows::CloseProjectForm() {
    Calls.push_back("CloseProjectForm");
}

void RecordingShellWindows::ShowProjectForm() {
    Calls.push_back("ShowProjectForm");
}

void RecordingShellWindows::ShowResult(ResultWindow Window) {
    Calls.push_back("ShowResult " + NameOf(Window));
}

void RecordingShellWindows::DrawResult(ResultWindow Window) {
    Calls.push_back("DrawResult " + NameOf(Window));
}

void RecordingShellWindows::CloseResult(ResultWindow Window) {
    Calls.push_back("CloseResult " + NameOf(Window));
}

void RecordingShellWindows::LayOutResult(ResultWindow Window) {
    Calls.push_back("LayOutResult " + NameOf(Window));
}

PictureSize RecordingShellWindows::ResultPictureSize(ResultWindow Window) {
    // Asking for the size is recorded too, so it takes its place among the expected lines.
    Calls.push_back("ResultPictureSize " + NameOf(Window));
    return PictureOfPlots;
}

void RecordingShellWindows::ApplyViewMode(const ViewModeLayout& Applied) {
    // The line has no details; tests find them in Layout.
    Calls.push_back("ApplyViewMode");
    Layout = Applied;
}

void RecordingShellWindows::SetCaption(const std::string& Text) {
    Calls.push_back("SetCaption " + Text);
    Caption = Text;
}

void RecordingShellWindows::ShowRecentFiles(const RecentFileList& Files) {
    Calls.push_back("ShowRecentFiles");
    RecentFiles = Files;
}

} // namespace fluvix::test
