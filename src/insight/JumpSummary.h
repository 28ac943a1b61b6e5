#pragma once

#include "insight/HydraulicSummary.h"

namespace fluvix {

struct Workspace;

// The jump check of steep flow W.FlowIndex, right after ComputeProfile has
// left its S1 curve and jump in W.Step (when its profile has a jump).
JumpCheck SummarizeJump(Workspace& W, const FlowSummary& Flow);

} // namespace fluvix
