#pragma once

#include "python/InitialisedCaster.h"
#include "python/ResultRecord.h"

#include <pybind11/pybind11.h>

namespace fluvix {

// fluvix.Result: the record of one successful calculation; the NumPy arrays
// and the summary are made on first use and kept.
struct PyResult {
    ResultRecord Record;
    pybind11::object Rating, Profiles, Summary;
};

} // namespace fluvix

template <>
class pybind11::detail::type_caster<fluvix::PyResult>
    : public fluvix::InitialisedCaster<fluvix::PyResult> {};

namespace fluvix {

void BindResult(pybind11::module_& Module);

} // namespace fluvix
