#pragma once

#include "cli/CliArgs.h"

#include <ostream>

namespace fluvix {

// `fluvix-cli sweep PROJECT --scale FIELD=F1,... ...`: every combination of
// the factors (the first --scale varying slowest) calculated as a copy of the
// project, one row per flow, as text, JSON Lines or CSV. A combination that
// cannot be calculated gives an error row and the sweep goes on. Returns 1
// when the project cannot be read or any combination failed, 0 otherwise.
int RunSweepCommand(const CliArgs& Args, std::ostream& Out, std::ostream& Err);

} // namespace fluvix
