#pragma once

namespace fluvix {

struct Workspace;

// The uniform-flow discharge of W.Project at Depth above the datum, by the
// section computation and the resistance law exactly as the normal-depth
// solver evaluates them, so that a depth solved for comes back as the
// normal depth. Leaves the section at that depth in W.Props.
double UniformDischargeAt(Workspace& W, double Depth);

} // namespace fluvix
