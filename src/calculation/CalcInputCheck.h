#pragma once

#include <optional>
#include <string>

namespace fluvix {

struct ProjectData;

// The ranges the calculation needs, checked before anything is computed: at
// least two points of a user-defined section, no negative width and no
// overbank floor below the main channel's bed in the other shapes, a positive
// roughness for every subsection that can carry water, a positive slope and
// a positive discharge in every flow row; the dimensions of a single-channel
// shape, and a closed conduit's part-full limits: a maximum depth below the
// crown and, per flow, no more than the part-full capacity, a critical depth
// below the crown and a tailwater no higher than it. Returns the message of
// the first entry out of range.
std::optional<std::string> CheckCalcInputs(const ProjectData& Project);

} // namespace fluvix
