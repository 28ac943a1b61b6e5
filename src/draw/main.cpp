#include "cli/CliArgs.h"
#include "draw/DrawCommands.h"

#include <iostream>
#include <string>

namespace {

constexpr const char* Usage =
    "Usage: fluvix-draw plot section|rating|profile PROJECT -o FILE [--flow N]\n"
    "                   [--at-q Q | --at-station S] [--size WxH]\n"
    "       fluvix-draw print rating-table|results|rating-plot|profiles PROJECT -o FILE.pdf\n"
    "The plot and print commands of fluvix-cli, which runs this program for them;\n"
    "fluvix-cli --help describes them.\n";

// The name the program was started by, which its messages begin with:
// fluvix-cli starts it under its own name, so that the messages of its
// commands stay its own.
std::string ProgramName(const char* Argv0) {
    const std::string Path = Argv0 != nullptr ? Argv0 : "";
    const std::string Name = Path.substr(Path.find_last_of('/') + 1);
    return Name.empty() ? "fluvix-draw" : Name;
}

} // namespace

int main(int Argc, char** Argv) {
    const std::string Program = ProgramName(Argc > 0 ? Argv[0] : nullptr);
    std::string Problem;
    const auto Args = fluvix::ParseCliArgs({Argv + 1, Argv + Argc}, Problem);
    if (Args && Args->Command == fluvix::CliCommand::Plot) {
        return fluvix::RunPlotCommand(*Args, Program, std::cerr);
    }
    if (Args && Args->Command == fluvix::CliCommand::Print) {
        return fluvix::RunPrintCommand(*Args, Program, std::cerr);
    }
    if (Args && Args->Command == fluvix::CliCommand::Help) {
        std::cout << Usage;
        return 0;
    }
    std::cerr << Program << ": " << (Args ? "it only plots and prints" : Problem) << '\n' << Usage;
    return 2;
}
