#pragma once

#include <string>

namespace fluvix {

struct SummaryDocument;

// The hydraulic summary as the clipboard gets it: one line per warning, an
// empty line, the table of the flows, an empty line and the table of the
// rating rows; fields separated by tabs, every line ended by a carriage
// return alone, like the other tables' copies.
std::string CopySummary(const SummaryDocument& Doc);

} // namespace fluvix
