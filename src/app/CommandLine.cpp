/*
 * Sorts the arguments into a CommandLine in one pass from left to right, without touching Qt. The
 * program's own options are tried first, then the toolkit's table; after that a leading dash means
 * an unknown option, and what remains is the project. The first error ends the pass, with the
 * fields set before it left as they are. The arguments are only read, so the toolkit options are
 * still there for QApplication.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace fluvix {
namespace {

// The whole text must be one number from 0 up: "1500" gives 1500, while "1500ms" stops early, "-5"
// is negative, and an empty or overflowing text sets the error code.
std::optional<int> Milliseconds(const std::string& Text) {
    int Value = -1;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Error != std::errc() || End != Text.data() + Text.size() || Value < 0) {
        return std::nullopt;
    }
    return Value;
}

struct ToolkitOption {
    std::string_view Name; // without its leading dashes
    // Decides whether the parser also skips the argument that follows.
    bool TakesValue;
};

// The options QApplication takes out of the command line itself. They are
// recognised here so that the whole line can be checked before the
// application object (and with it the display connection) exists.
constexpr std::array<ToolkitOption, 19> ToolkitOptions = {{
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
    {"testability", false},
}};

// The toolkit option Arg names, given as -name, --name or -name=value.
const ToolkitOption* FindToolkitOption(std::string_view Arg, bool& ValueAttached) {
    if (Arg.size() < 2 || Arg[0] != '-') {
        return nullptr;
    }
    // "--style=x" loses two characters and splits at index 5 into the name "style". Without an
    // equals sign find gives npos, and substr then keeps the whole text as the name.
    Arg.remove_prefix(Arg[1] == '-' ? 2 : 1);
    const std::size_t Equals = Arg.find('=');
    ValueAttached = Equals != std::string_view::npos;
    const std::string_view Name = Arg.substr(0, Equals);
    const auto Found = std::find_if(ToolkitOptions.begin(), ToolkitOptions.end(),
                                    [&](const ToolkitOption& O) { return O.Name == Name; });
    // A plain switch with a value, such as "-sync=1", does not match and ends as an unknown
    // option.
    if (Found == ToolkitOptions.end() || (ValueAttached && !Found->TakesValue)) {
        return nullptr;
    }
    return &*Found;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& Args) {
    CommandLine Line;
    for (std::size_t I = 0; I < Args.size(); ++I) {
        const std::string& Arg = Args[I];
        bool ValueAttached = false;
        if (Arg == "--help" || Arg == "-h") {
            Line.Help = true;
        } else if (Arg == "--version") {
            Line.Version = true;
        } else if (Arg == "--quit-after") {
            // The end test must stay first, since it guards the access to the next argument. The
            // condition tests whether the optional holds a value, not the number itself, so 0 is
            // accepted.
            if (I + 1 == Args.size() || !(Line.QuitAfterMs = Milliseconds(Args[I + 1]))) {
                Line.Error = "--quit-after needs a number of milliseconds";
                return Line;
            }
            ++I;
        } else if (const ToolkitOption* Toolkit = FindToolkitOption(Arg, ValueAttached)) {
            if (Toolkit->TakesValue && !ValueAttached) {
                if (I + 1 == Args.size()) {
                    Line.Error = "option " + Arg + " needs a value";
                    return Line;
                }
                // The value is skipped unseen, even if it starts with a dash: in "-style --help"
                // the second word does not ask for help.
                ++I;
            }
        } else if (!Arg.empty() && Arg[0] == '-') {
            Line.Error = "unknown option " + Arg;
            return Line;
        } else if (Line.Project) {
            // Tests whether a project was given, not its text, so even an empty first argument
            // counts as one.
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
           "Qt's own options (-platform NAME, -style NAME, ...) are passed on to Qt.\n"
           "The batch tool is fluvix-cli.\n";
}

} // namespace fluvix
