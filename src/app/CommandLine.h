#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fluvix {

// What the command line of fluvix asks for.
struct CommandLine {
    bool Help = false;
    bool Version = false;
    std::optional<std::string> Project; // opened at start as Open would
    std::optional<int> QuitAfterMs;     // end that long after the main window is up
    std::string Error;                  // a usage error; empty when none
};

// Reads the arguments after the program name, before QApplication exists, so
// a wrong line is a usage error even without a display. Qt's own options
// (-platform, -style, …) are passed over and left to QApplication.
CommandLine ParseCommandLine(const std::vector<std::string>& Args);

// The --help text.
std::string UsageText();

} // namespace fluvix
