#pragma once

#include "model/ProjectData.h"

namespace fluvix::test {

// A compound rectangular or trapezoidal section: main channel 6 m wide at
// 100 m, a left overbank 15 m wide at 101.5 m and a right one 20 m wide at
// 102 m, one flow of 40 cms.
ProjectData CompoundTemplate(ChannelShape Shape, RoughnessType Law);

// A user-defined river section with overbanks: thalweg 100 m, left bank
// station at 101.5 m, right at 101.8 m, end points at 104 m and 103 m.
ProjectData RiverSection(RoughnessType Law);

// A user-defined main channel alone: a slot 1 m deep below a flat shelf 44 m
// wide at 101 m, where the discharge falls as the water spreads onto it.
ProjectData ShelfSection();

// Roughness values of the law that make sense for the subsections.
double MainRoughOf(RoughnessType Law);
double OverbankRoughOf(RoughnessType Law);

} // namespace fluvix::test
