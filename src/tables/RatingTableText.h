#pragma once

#include <string>

namespace fluvix {

struct ProjectData;
struct RatingTable;

// The rating table as the clipboard gets it: three heading lines and one
// line per table row, fields separated by tabs, every line ended by a
// carriage return alone, values "0.000". Reads the table as the rating view
// left it (row 1 at depth 0 with no geometry).
std::string CopyRatingTable(const ProjectData& Project, const RatingTable& Table);

} // namespace fluvix
