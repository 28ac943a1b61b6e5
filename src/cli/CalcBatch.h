#pragma once

#include "cli/CliArgs.h"

#include <optional>
#include <ostream>
#include <string>

namespace fluvix {

// `fluvix-cli calc` of several projects (Args.Batch): each project's report
// in the order given, as JSON Lines with "File" first or as text after a line
// "==> PATH <==", calculated on Args.Jobs threads (default: every core) with
// the same bytes for any number. A project that fails gives its message on Err
// and, in JSON, an error line, and the others are still calculated. Returns 1
// when any failed, 0 otherwise.
int RunCalcBatch(const CliArgs& Args, std::ostream& Out, std::ostream& Err);

} // namespace fluvix
