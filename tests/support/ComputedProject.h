#pragma once

#include "model/Workspace.h"

#include <string>

namespace fluvix::test {

// The project in tests/data/acceptance/<Name>.fvx read and calculated as
// Calculate Results does, with every profile computed. Fails the test when
// the project does not calculate.
Workspace ComputedProject(const std::string& Name);
// The same for a project made in the test.
Workspace ComputedProject(const ProjectData& Project);

} // namespace fluvix::test
