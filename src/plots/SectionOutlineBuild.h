#pragma once

#include "model/ProjectData.h"
#include "model/SectionOutline.h"

namespace fluvix {

// Fills O with the eight-point outline of the rectangular or trapezoidal
// section of Project. The end walls reach floor(TopSeed + 1), raised above
// MainElev and both overbank elevations where needed; a missing overbank
// (width 0) makes points coincide. Banks are points 3 and 6.
void BuildSectionOutline(SectionOutline& O, const ProjectData& Project, double TopSeed);

// O becomes the outline the cross-section plot shows for Project now: a copy of the
// user-defined points, a single-channel shape's own outline, otherwise
// BuildSectionOutline from TopSeed.
void SelectSectionOutline(SectionOutline& O, const ProjectData& Project, double TopSeed);

} // namespace fluvix
