#pragma once

#include <string>

namespace fluvix {

struct Workspace;

// The results of a batch calculation as one JSON object, ended by a line
// feed; every number reads back as the same double.
std::string JsonReport(const Workspace& W);

} // namespace fluvix
