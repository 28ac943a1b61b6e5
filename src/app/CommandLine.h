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

// Reads the arguments after the program name. Qt's own options (-platform,
// -style, …) are left to QApplication, which has removed them already.
CommandLine ParseCommandLine(const std::vector<std::string>& Args);

// The --help text.
std::string UsageText();

} // namespace fluvix
