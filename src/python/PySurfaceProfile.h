#pragma once

#include <pybind11/pybind11.h>

namespace fluvix {

// fluvix.SurfaceProfile and fluvix.profile(project, flow, control_depth,
// length): the water-surface profile tool of fluvix-cli profile.
void BindSurfaceProfile(pybind11::module_& Module);

} // namespace fluvix
