#pragma once

#include <string>

namespace fluvix {

// The line of JSON Lines for a project's report: the report with its line
// breaks taken out (a break after a comma and the indent after it become one
// blank, other breaks and their indents vanish) and "File" as its first key.
// Ends in a line feed.
std::string ReportLine(const std::string& File, const std::string& Report);

// {"File": ..., "Error": ...} for a project that could not be calculated,
// ended by a line feed.
std::string ErrorLine(const std::string& File, const std::string& Error);

} // namespace fluvix
