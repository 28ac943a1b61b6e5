#include "cli/DrawingProgram.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace fluvix {
namespace {

constexpr const char* DrawingName = "fluvix-draw";

// fluvix-draw in the folder of the running program, empty when that folder
// cannot be told.
std::string BesideThisProgram() {
    std::error_code Error;
    const std::filesystem::path Self = std::filesystem::read_symlink("/proc/self/exe", Error);
    return Error ? std::string() : (Self.parent_path() / DrawingName).string();
}

} // namespace

int RunDrawingProgram(int Argc, char** Argv) {
    // Started under this program's name, fluvix-draw words its messages as
    // this program always has.
    std::vector<char*> Args{const_cast<char*>("fluvix-cli")};
    Args.insert(Args.end(), Argv + 1, Argv + Argc);
    Args.push_back(nullptr);
    if (const std::string Beside = BesideThisProgram();
        !Beside.empty() && ::access(Beside.c_str(), X_OK) == 0) {
        ::execv(Beside.c_str(), Args.data());
    }
    ::execvp(DrawingName, Args.data());
    const int Why = errno;
    std::cerr << "fluvix-cli: cannot run " << DrawingName
              << ", which draws and prints, from beside fluvix-cli or from PATH: "
              << std::strerror(Why) << '\n';
    return 1;
}

} // namespace fluvix
