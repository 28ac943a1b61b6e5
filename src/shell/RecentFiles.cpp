/*
 * Keeps the recent-files list in the settings store and mirrors it in the menu. Each operation
 * reads the four keys afresh, so no copy is held between calls and the menu shows what the store
 * returns after a write.
 */
#include "shell/RecentFiles.h"

#include "platform/UiServices.h"
#include "shell/ShellWindows.h"

#include <algorithm>

namespace fluvix {
namespace {

std::string KeyOf(int Number) {
    return "File" + std::to_string(Number);
}

RecentFileList ReadRecentFiles(UiServices& Ui) {
    RecentFileList Files;
    for (int K = 1; K <= 4; ++K) {
        Files[K - 1] =
            Ui.ReadSetting(SettingsApplication, RecentFilesSection, KeyOf(K)).value_or("");
    }
    return Files;
}

} // namespace

void RefreshRecentMenu(UiServices& Ui, ShellWindows& Windows) {
    const RecentFileList Stored = ReadRecentFiles(Ui);
    if (Stored[0].empty()) {
        return;
    }
    // The menu items take the section's values in key order, gaps closed.
    RecentFileList Shown;
    // Item advances only on a non-empty path: values A, empty, C, empty are shown as A, C.
    std::size_t Item = 0;
    for (const std::string& Path : Stored) {
        if (!Path.empty()) {
            Shown[Item++] = Path;
        }
    }
    Windows.ShowRecentFiles(Shown);
}

void AddRecentFile(UiServices& Ui, ShellWindows& Windows, const std::string& Path) {
    const RecentFileList Stored = ReadRecentFiles(Ui);
    if (std::find(Stored.begin(), Stored.end(), Path) == Stored.end()) {
        // With A, B, C, D stored, adding E writes C to File4, B to File3 and A to File2; D is lost
        // and File1 takes E.
        for (int K = 3; K >= 1; --K) {
            if (!Stored[K - 1].empty()) {
                Ui.WriteSetting(SettingsApplication, RecentFilesSection, KeyOf(K + 1),
                                Stored[K - 1]);
            }
        }
        Ui.WriteSetting(SettingsApplication, RecentFilesSection, KeyOf(1), Path);
    }
    RefreshRecentMenu(Ui, Windows);
}

} // namespace fluvix
