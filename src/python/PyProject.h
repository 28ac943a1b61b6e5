#pragma once

#include "model/ProjectData.h"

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

// The project data the lists describe; raises ValueError or TypeError for
// lists that differ in length, exceed the capacity or hold no numbers.
ProjectData ToProjectData(const PyProject& Project);

PyProject FromProjectData(const ProjectData& Data);

// The text of a str, bytes or os.PathLike path.
std::string PathText(pybind11::handle Path);

void BindProject(pybind11::module_& Module);

} // namespace fluvix
