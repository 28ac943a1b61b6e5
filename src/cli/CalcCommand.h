#pragma once

#include <ostream>
#include <string>

namespace fluvix {

struct Workspace;

// What calc writes for a calculated project: the JSON report or the text
// report.
std::string CalcReport(const Workspace& W, bool Json);

// `fluvix-cli calc`: reads the project, runs the batch calculation and writes
// the results to Out (JSON or text). On failure writes only the message to
// Err and returns 1; returns 0 on success.
int RunCalcCommand(const std::string& Path, bool Json, std::ostream& Out, std::ostream& Err);

} // namespace fluvix
