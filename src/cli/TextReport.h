#pragma once

#include <ostream>

namespace fluvix {

struct Workspace;

// The rating table and the profile results as aligned text for a person.
void WriteTextReport(std::ostream& Out, const Workspace& W);

} // namespace fluvix
