#pragma once

#include "model/UserSectionWork.h"

namespace fluvix {

struct ProjectData;
struct Workspace;

// How the bank stations divide the ground line (see UserBanks).
UserBanks ClassifyBanks(const ProjectData& Project);

// Area, wetted perimeter and top width of the three subsections of a
// user-defined section at a positive depth above the thalweg; the depth is
// set to (depth + thalweg) - thalweg. Shows the flow-split warning when more
// than 10 wetted stretches are found. Returns false when a wetted polygon
// exceeds its capacity (40 vertices per overbank, 160 in the main channel).
bool UserDefinedProps(Workspace& W, double& Depth);

} // namespace fluvix
