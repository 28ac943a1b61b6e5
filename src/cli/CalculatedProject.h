#pragma once

#include "calculation/CalcOutcome.h"

#include <memory>
#include <ostream>
#include <string>

namespace fluvix {

struct Workspace;

// Reads the project file at Path into W, which starts afresh, and runs the
// whole batch calculation: the one path every command shares.
CalcOutcome CalculateProjectFile(Workspace& W, const std::string& Path);

// What a failed outcome says: the message, and for a file that could not be
// read also why.
std::string FailureText(const CalcOutcome& Outcome);

// The failure as the programs write it on standard error, line feed ended: a
// file that could not be read is named after the Program.
std::string FailureLine(const CalcOutcome& Outcome, const std::string& Path,
                        const std::string& Program);

// CalculateProjectFile in a workspace of its own. On failure writes only the
// FailureLine to Err and returns nothing.
std::unique_ptr<Workspace> CalculatedProject(const std::string& Path, const std::string& Program,
                                             std::ostream& Err);

} // namespace fluvix
