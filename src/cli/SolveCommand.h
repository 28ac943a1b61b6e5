#pragma once

#include <ostream>

namespace fluvix {

struct CliArgs;

// `fluvix-cli solve`: reads the project, solves uniform flow for the unknown
// and writes the answer to Out as text or JSON; with -o also the solved
// project, through the safe writer. Returns 0; 1 with the reason on Err when
// the project cannot be read, has no solution or cannot be written.
int RunSolveCommand(const CliArgs& Args, std::ostream& Out, std::ostream& Err);

} // namespace fluvix
