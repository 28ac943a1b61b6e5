#pragma once

#include "model/PlotState.h"
#include "model/ProfileSet.h"
#include "model/ProjectData.h"
#include "model/RatingTable.h"

#include <cstdint>
#include <string>

namespace fluvix {

// What the status line reads while the pointer is at X (user units) over a
// drawn plot, found as the click there finds it but changing nothing; empty
// where a click would pick nothing.

// Rating plot: "Q = 25.00 cms   WS Elev = 8.50 m".
std::string RatingPointerText(const PlotState& Plot, const RatingTable& Rating,
                              const ProjectData& Project, double X);

// Profile plot of flow Flow: "STA = 300.0 m   WS Elev = 8.50 m".
std::string ProfilePointerText(const PlotState& Plot, const ProfileSet& Profiles, std::int16_t Flow,
                               double X);

// Cross-section plot, its outline raised by Raise: "STA = 12.0 m   Bed Elev = 8.50 m",
// the bed taken along the outline's sloping or level parts (a wall is passed over);
// empty left of the first station, right of the last, and for an outline without width.
std::string SectionPointerText(const PlotState& Plot, double Raise, double X);

} // namespace fluvix
