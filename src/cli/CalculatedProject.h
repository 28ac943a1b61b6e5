#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace fluvix {

struct Workspace;

// Reads the project file at Path and runs the whole batch calculation, the
// one path every command of fluvix-cli shares. On failure writes only the
// message to Err and returns nothing.
std::unique_ptr<Workspace> CalculatedProject(const std::string& Path, std::ostream& Err);

} // namespace fluvix
