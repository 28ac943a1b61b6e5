#pragma once

#include <ostream>
#include <string>

namespace fluvix {

struct CliArgs;
struct Workspace;

// The report calc writes: text, JSON, or JSON with the hydraulic summary.
enum class CalcForm { Text, Json, JsonWithSummary };

CalcForm CalcFormOf(const CliArgs& Args);

// What calc writes for a calculated project, in Form.
std::string CalcReport(const Workspace& W, CalcForm Form);

// `fluvix-cli calc`: reads the project, runs the batch calculation and writes
// the results to Out in Form. On failure writes only the message to
// Err and returns 1; returns 0 on success.
int RunCalcCommand(const std::string& Path, CalcForm Form, std::ostream& Out, std::ostream& Err);

} // namespace fluvix
