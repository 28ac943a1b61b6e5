#pragma once

#include "calculation/CalcOutcome.h"

#include <pybind11/pybind11.h>

#include <string>

namespace fluvix {

// Creates fluvix.ProjectError, fluvix.CalculationError and fluvix.SolveError
// in the module.
void BindErrors(pybind11::module_& Module);

// The exception a failed outcome raises: ProjectError for a file that could
// not be read, with the path, the program's message and the reason;
// CalculationError with the message otherwise, its title as an attribute.
pybind11::object OutcomeError(const CalcOutcome& Outcome, const std::string& Path);

[[noreturn]] void RaiseOutcome(const CalcOutcome& Outcome, const std::string& Path);

// ProjectError for a project file that could not be written.
[[noreturn]] void RaiseWriteError(const std::string& Path, const std::string& Reason);

// SolveError with the solver's message: no solution, or a request that does
// not fit the project.
[[noreturn]] void RaiseSolveError(const std::string& Message);

} // namespace fluvix
