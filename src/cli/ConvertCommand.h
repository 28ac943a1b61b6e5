#pragma once

#include "model/Units.h"

#include <ostream>
#include <string>

namespace fluvix {

// fluvix-cli convert: writes the project at Path to Output with every stored
// value in the units To. Returns the exit status; a project that cannot be
// read or a file that cannot be written gives its message on Err.
int RunConvertCommand(const std::string& Path, UnitSystem To, const std::string& Output,
                      std::ostream& Err);

} // namespace fluvix
