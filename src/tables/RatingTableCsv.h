#pragma once

#include <string>

namespace fluvix {

struct ProjectData;
struct RatingTable;

// The rating table as CSV: a header row of the report's column names with
// WSElev (datum plus depth) after Depth, the left, main and right
// subsections in turn, then one row per table row at full precision.
std::string RatingTableCsv(const ProjectData& Project, const RatingTable& Table);

} // namespace fluvix
