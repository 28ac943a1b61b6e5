#pragma once

#include "cli/CliArgs.h"

#include <ostream>
#include <string>

namespace fluvix {

// `fluvix-cli profile`: the water-surface profile of one flow of the
// calculated project from a control depth (default the flow's tailwater),
// over the whole curve or a reach length, as text, JSON or CSV of the
// stations. Returns the exit status; a refusal goes to Err.
int RunProfileCommand(const std::string& Path, const CliArgs& Args, std::ostream& Out,
                      std::ostream& Err);

} // namespace fluvix
