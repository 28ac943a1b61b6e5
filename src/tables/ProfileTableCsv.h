#pragma once

#include <string>

namespace fluvix {

struct ProjectData;
struct ProfileSet;

// The profiles as CSV: a header row of the report's names, then one row per
// profile point of every flow in turn, each carrying its flow's number,
// discharge, tailwater, profile type and normal and critical depths, so a
// row reads on its own. Full precision.
std::string ProfileTableCsv(const ProjectData& Project, const ProfileSet& Profiles);

} // namespace fluvix
