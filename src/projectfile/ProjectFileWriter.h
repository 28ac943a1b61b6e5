#pragma once

#include <ostream>
#include <string>

namespace fluvix {

struct ProjectData;

// Writes the records of the project's shape, each ended by CR LF; numbers as
// shortest round-trip text. Returns false, writing nothing, for a description
// that contains a double quote (it could not be read back).
bool WriteProjectFile(std::ostream& Out, const ProjectData& Project);

// Writes to a temporary file beside Path and renames it over Path only once
// the content is complete. Returns false when anything fails; an existing
// file is then left as it was.
bool WriteProjectFile(const std::string& Path, const ProjectData& Project);

// The same, saying in Error why it failed: the reason of the file system, or
// that the project could not be read back.
bool WriteProjectFile(const std::string& Path, const ProjectData& Project, std::string& Error);

} // namespace fluvix
