#pragma once

#include "model/SectionProps.h"

namespace fluvix {

struct ProjectData;

// Area, wetted perimeter, top width and first moment about the water surface
// of a circular, box, triangular or parabolic section at a positive depth
// above its invert, all in the main channel; the overbanks are dry. A closed
// conduit at or above its crown is full: its roof is wetted and the top
// width is 0.
void SingleChannelProps(const ProjectData& Project, double Depth, SectionProps& Props);

} // namespace fluvix
