#include "app/CommandLine.h"

#include <charconv>

namespace fluvix {
namespace {

std::optional<int> Milliseconds(const std::string& Text) {
    int Value = -1;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Error != std::errc() || End != Text.data() + Text.size() || Value < 0) {
        return std::nullopt;
    }
    return Value;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& Args) {
    CommandLine Line;
    for (std::size_t I = 0; I < Args.size(); ++I) {
        const std::string& Arg = Args[I];
        if (Arg == "--help" || Arg == "-h") {
            Line.Help = true;
        } else if (Arg == "--version") {
            Line.Version = true;
        } else if (Arg == "--quit-after") {
            if (I + 1 == Args.size() || !(Line.QuitAfterMs = Milliseconds(Args[I + 1]))) {
                Line.Error = "--quit-after needs a number of milliseconds";
                return Line;
            }
            ++I;
        } else if (!Arg.empty() && Arg[0] == '-') {
            Line.Error = "unknown option " + Arg;
            return Line;
        } else if (Line.Project) {
            Line.Error = "only one project can be opened";
            return Line;
        } else {
            Line.Project = Arg;
        }
    }
    return Line;
}

std::string UsageText() {
    return "Usage: fluvix [PROJECT] [--quit-after MS]\n"
           "\n"
           "Fluvix, hydraulics for prismatic open channels: the desktop program.\n"
           "\n"
           "  PROJECT           a project file (.fvx) to open at start, as File Open would\n"
           "  --quit-after MS   end the program MS milliseconds after its main window is up,\n"
           "                    without the exit question (for scripted checks)\n"
           "  --help            show this text and exit\n"
           "  --version         show the version and exit\n"
           "\n"
           "The batch tool is fluvix-cli.\n";
}

} // namespace fluvix
