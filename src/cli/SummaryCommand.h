#pragma once

#include "cli/CliArgs.h"

#include <ostream>
#include <string>

namespace fluvix {

// `fluvix-cli summary`: the hydraulic summary of the calculated project with
// its profiles, as the text that Copy puts on the clipboard (lines ended in
// line feeds unless CarriageReturns), as JSON or as CSV. Returns the exit
// status; messages go to Err.
int RunSummaryCommand(const std::string& Path, const CliArgs& Args, std::ostream& Out,
                      std::ostream& Err);

} // namespace fluvix
