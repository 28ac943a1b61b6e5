# What the windows do, without the widgets: the main window's commands, its
# modes, recent files and window places, the warning and input-error boxes,
# the geometry editor's grid logic, the profile plot's flow label and the
# help index. The library sees no Qt, so a Qt include here fails to build and
# the commands are tested on the UiServices and ShellWindows doubles.
add_library(fluvix_window_logic STATIC
  src/shell/ViewMode.cpp
  src/shell/RecentFiles.cpp
  src/shell/ShellGeometry.cpp
  src/shell/WarningBoxes.cpp
  src/shell/ResultCommands.cpp
  src/shell/CopyPrintCommands.cpp
  src/shell/FileCommands.cpp
  src/shell/UnsavedChanges.cpp
  src/shell/ExitCommands.cpp
  src/shell/SelfTestCommand.cpp
  src/input/usergeometry/UserGridEditor.cpp
  src/input/dialogs/InputErrorBox.cpp
  src/input/dialogs/SolveForForm.cpp
  src/plots/windows/FlowLabelText.cpp
  src/shell/help/HelpIndex.cpp
)
target_link_libraries(fluvix_window_logic PUBLIC fluvix_views)
