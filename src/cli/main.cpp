#include "cli/CalcCommand.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage = "Usage: fluvix-cli calc PROJECT [--json]\n"
                              "       fluvix-cli --help | --version\n";

constexpr const char* Help =
    "fluvix-cli - batch calculations of Fluvix, open-channel hydraulics in SI units\n"
    "\n"
    "Usage:\n"
    "  fluvix-cli calc PROJECT [--json]\n"
    "      Reads the project file, computes the depth table, the rating curve and the\n"
    "      water-surface profile of every flow, and prints them; with --json as one\n"
    "      JSON object whose numbers read back as the same doubles.\n"
    "  fluvix-cli --help       Shows this text.\n"
    "  fluvix-cli --version    Shows the version.\n"
    "\n"
    "Exit status: 0 success; 1 the project could not be read or calculated (the\n"
    "message goes to standard error); 2 a usage error.\n";

int UsageError(const std::string& Problem) {
    std::cerr << "fluvix-cli: " << Problem << '\n' << Usage;
    return 2;
}

} // namespace

int main(int Argc, char** Argv) {
    const std::vector<std::string> Args(Argv + 1, Argv + Argc);
    if (Args.empty()) {
        return UsageError("no command given");
    }
    if (Args[0] == "--help" || Args[0] == "-h") {
        std::cout << Help;
        return 0;
    }
    if (Args[0] == "--version") {
        std::cout << "fluvix-cli " << FLUVIX_VERSION << '\n';
        return 0;
    }
    if (Args[0] != "calc") {
        return UsageError("unknown command '" + Args[0] + "'");
    }
    bool Json = false;
    std::string Path;
    bool HavePath = false;
    for (std::size_t I = 1; I < Args.size(); ++I) {
        const std::string& A = Args[I];
        if (A == "--json") {
            Json = true;
        } else if (A == "--help" || A == "-h") {
            std::cout << Help;
            return 0;
        } else if (A.size() > 1 && A[0] == '-' && A != "--") {
            return UsageError("unknown option '" + A + "'");
        } else if (!HavePath) {
            Path = A;
            HavePath = true;
        } else {
            return UsageError("more than one project given");
        }
    }
    if (!HavePath) {
        return UsageError("no project file given");
    }
    return fluvix::RunCalcCommand(Path, Json, std::cout, std::cerr);
}
