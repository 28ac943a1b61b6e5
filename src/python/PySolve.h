#pragma once

#include <pybind11/pybind11.h>

namespace fluvix {

// fluvix.solve and its fluvix.SolveResult, the answer of fluvix-cli solve.
void BindSolve(pybind11::module_& Module);

} // namespace fluvix
