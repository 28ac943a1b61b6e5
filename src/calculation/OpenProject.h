#pragma once

#include "calculation/CalcOutcome.h"

#include <string>

namespace fluvix {

struct Workspace;

// File, Open without its windows: an empty project named Path, the file read
// into it and the geometry of a rectangular or trapezoidal section marked as
// entered. A file that cannot be read leaves an empty untitled project and a
// File failure whose detail says why.
CalcOutcome OpenProject(Workspace& W, const std::string& Path);

} // namespace fluvix
