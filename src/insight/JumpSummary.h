#pragma once

#include "insight/HydraulicSummary.h"

namespace fluvix {

struct Workspace;

// The jump check of steep flow W.FlowIndex, right after ComputeProfile has
// left its S1 curve and jump in W.Step (when its profile has a jump).
JumpCheck SummarizeJump(Workspace& W, const FlowSummary& Flow);

// The jump's form by the Froude number of the flow entering it, as stilling
// basin design classes it: below 1.7 "undular", below 2.5 "weak", below 4.5
// "oscillating", below 9 "steady", else "strong".
const char* JumpType(double FroudeUpstream);

} // namespace fluvix
