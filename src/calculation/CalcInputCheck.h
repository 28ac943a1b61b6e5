#pragma once

#include <optional>
#include <string>

namespace fluvix {

struct ProjectData;

// The ranges the resistance laws need, checked before anything is computed:
// a positive roughness for every subsection that can carry water, a slope
// that is not negative, and at least two points of a user-defined section.
// Returns the message of the first entry out of range.
std::optional<std::string> CheckCalcInputs(const ProjectData& Project);

} // namespace fluvix
