#pragma once

#include <string>

namespace fluvix {

struct ProjectData;
struct ProfileSet;

// The profile results and profile table as the clipboard gets them: four
// result lines, an empty line, a heading line and one line per profile
// point, every flow in two tab-separated columns, every line ended by a
// carriage return alone.
std::string CopyProfileTable(const ProjectData& Project, const ProfileSet& Profiles);

} // namespace fluvix
