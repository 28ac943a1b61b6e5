#pragma once

#include "python/ResultRecord.h"

#include <pybind11/pybind11.h>

namespace fluvix {

// fluvix.Result: the record of one successful calculation; the NumPy arrays
// and the summary are made on first use and kept.
struct PyResult {
    ResultRecord Record;
    pybind11::object Rating, Profiles, Summary;
};

void BindResult(pybind11::module_& Module);

} // namespace fluvix
