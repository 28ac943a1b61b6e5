#pragma once

#include <string>

namespace fluvix {

struct Workspace;

// The rating table and the profile results as aligned text for a person.
std::string TextReport(const Workspace& W);

} // namespace fluvix
