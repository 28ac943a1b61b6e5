# The desktop program's windows: the input windows, the result windows, the
# main window and the help viewer, over the Qt Widgets platform layer and the
# windows' logic. The folders below add their sources to it.
add_library(fluvix_gui STATIC)
set_target_properties(fluvix_gui PROPERTIES AUTOMOC ON AUTORCC ON)
target_link_libraries(fluvix_gui PUBLIC fluvix_window_logic fluvix_platform_widgets)
add_subdirectory(src/input)
add_subdirectory(src/tables/windows)
add_subdirectory(src/plots/windows)
add_subdirectory(src/shell)
add_subdirectory(src/shell/help)
