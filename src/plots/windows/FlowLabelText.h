#pragma once

#include <string>

namespace fluvix {

struct ProjectData;

// The discharge label of the profile plot for flow Flow: "Q = ", the
// discharge in the general number format (a blank for the sign of a
// non-negative value, up to 15 significant digits, no zero before the point
// of a value below 1) and " cms": "Q =  12.5 cms", "Q =  .5 cms".
std::string FlowLabelText(const ProjectData& Project, int Flow);

} // namespace fluvix
