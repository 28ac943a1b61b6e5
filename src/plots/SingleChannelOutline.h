#pragma once

#include "model/ProjectData.h"
#include "model/SectionOutline.h"

namespace fluvix {

// Fills O with the outline of a circular, box, triangular or parabolic
// section of Project, stations from 0 at its left edge: a circle's lower half
// with its upper half as the roof, a box's walls and floor with its roof, and
// an open shape's sides up to floor(TopSeed + 1), half a metre above the
// invert at least, and no lower than the maximum depth. The banks are the
// outline's ends.
void BuildSingleChannelOutline(SectionOutline& O, const ProjectData& Project, double TopSeed);

} // namespace fluvix
