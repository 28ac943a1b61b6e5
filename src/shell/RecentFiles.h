#pragma once

#include <array>
#include <string>

namespace fluvix {

class UiServices;
class ShellWindows;

// The recent-files list: "File1" (newest) .. "File4" of the section "Files"
// of the application "Fluvix" in the settings store; an empty string where
// a key holds no value.
using RecentFileList = std::array<std::string, 4>;

inline constexpr const char* SettingsApplication = "Fluvix";
inline constexpr const char* RecentFilesSection = "Files";

// Shows the list in the File menu. With nothing under "File1" the menu is
// left as it is.
void RefreshRecentMenu(UiServices& Ui, ShellWindows& Windows);

// Adds Path at the top unless it is already listed (exact, case-sensitive
// comparison; a listed path keeps its place), shifting the others down and
// losing the oldest, then refreshes the menu.
void AddRecentFile(UiServices& Ui, ShellWindows& Windows, const std::string& Path);

} // namespace fluvix
