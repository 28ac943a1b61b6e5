#pragma once

#include <array>

namespace fluvix {

struct Workspace;
class ShellWindows;

// The toolbar buttons by their index in the main window's button row.
enum ToolbarButton {
    NewButton = 0,
    OpenButton = 1,
    SaveButton = 2,
    RunButton = 5,
    RatingTableButton = 7,
    RatingPlotButton = 8,
    ProfileTableButton = 9,
    ProfilePlotButton = 10,
    CopyButton = 11,
    PrintButton = 12,
    RunPictureButton = 13,  // never shown; holds the Run picture
    BackPictureButton = 14, // never shown; holds the Back picture
    SummaryButton = 15,
    ToolbarButtonCount = 16
};

// What the main window shows and enables in one mode: 0 input, 1 results.
struct ViewModeLayout {
    std::array<bool, ToolbarButtonCount> ButtonShown{};
    bool RunShowsBack = false; // button 5 takes the Back picture, else the Run one
    bool FileMenu = false;
    bool CalcRes = false;
    bool BackInpt = false;
    bool ViewMenu = false;
    bool CopyAndPrint = false; // the Copy and Print shortcuts
};

// The mode table: in results mode the profile buttons show only when the
// project has flows; the View menu offers the profile views regardless, and
// the summary button shows with the rating buttons.
ViewModeLayout ViewModeFor(int Mode, int FlowCount);

// Applies the layout of Mode for the project's FlowCount to the main window.
void SetViewMode(const Workspace& W, ShellWindows& Windows, int Mode);

} // namespace fluvix
