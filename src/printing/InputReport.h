#pragma once

#include "printing/PageDate.h"

namespace fluvix {

class DrawSurface;
struct ProjectData;

// The printed input report: one portrait page, scaled 1000 x 1000 by the
// caller, listing the general values, the geometry of the current shape, the
// flows and, for a user-defined section, its points. The caller ends the
// document.
void PrintInputReport(DrawSurface& Page, const ProjectData& Project, const PrintDate& Today);

} // namespace fluvix
