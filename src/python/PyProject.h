#pragma once

#include "model/ProjectData.h"
#include "python/InitialisedCaster.h"

#include <pybind11/pybind11.h>

#include <string>

namespace fluvix {

// fluvix.Project: the fields of ProjectData as Python attributes. The points
// and flows are Python lists held as such, so editing them in place works;
// their lengths give PointCount and FlowCount.
struct PyProject {
    ProjectData Data;
    pybind11::list Station, Elevation, Discharge, TailwaterElev;
};

} // namespace fluvix

template <>
class pybind11::detail::type_caster<fluvix::PyProject>
    : public fluvix::InitialisedCaster<fluvix::PyProject> {};

namespace fluvix {

// The project data the lists describe; raises ValueError or TypeError for
// lists that differ in length, exceed the capacity or hold no numbers.
ProjectData ToProjectData(const PyProject& Project);

PyProject FromProjectData(const ProjectData& Data);

// The bytes of a str, bytes or os.PathLike path, as the file system takes
// them (os.fsencode); ValueError for one with a NUL byte, which would cut it.
std::string PathText(pybind11::handle Path);

// A path's bytes as Python shows them (os.fsdecode): bytes that are not
// UTF-8 survive the way back.
pybind11::str PathName(const std::string& Path);

void BindProject(pybind11::module_& Module);

} // namespace fluvix
