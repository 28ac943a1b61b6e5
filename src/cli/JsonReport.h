#pragma once

#include <ostream>

namespace fluvix {

struct Workspace;

// The results of a batch calculation as one JSON object; every number reads
// back as the same double.
void WriteJsonReport(std::ostream& Out, const Workspace& W);

} // namespace fluvix
