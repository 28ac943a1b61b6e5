#pragma once

#include "hydraulics/DepthSolvers.h"

#include <optional>

namespace fluvix {

struct ProjectData;

// The searches of a circular or box conduit, which run part full only. Each
// stays inside the conduit, where Newton's steps could leave it.

// The largest uniform discharge the conduit carries part full and the depth
// it flows at: for a circle the maximum over D/2 < y < D by golden-section
// search; a box's discharge rises up to its roof, so there it is the roof.
struct PartFullCapacity {
    double Depth = 0, Discharge = 0;
};
PartFullCapacity ConduitCapacity(const ProjectData& Project);

// 1 - Fr^2 of discharge Q at a depth below the crown.
double ConduitCriticalFunction(const ProjectData& Project, double Q, double Depth);

// The top of the critical-depth search: a hair below the crown, where the
// top width has not yet closed.
double CriticalSearchTop(const ProjectData& Project);

// Normal depth by bisection of the uniform discharge on (1e-7, the
// capacity's depth): of a circle's two depths the lower one. Not found when
// Q is more than the capacity.
DepthResult ConduitNormalDepth(const ProjectData& Project, double Q);

// A circle's other depth of discharge Q, between the capacity's depth and
// the crown, where the discharge falls as the roof closes; none for a box or
// where Q is no more than the full conduit's discharge.
std::optional<double> ConduitUpperNormalDepth(const ProjectData& Project, double Q);

// Critical depth by bisection of the critical-flow function on (1e-7,
// CriticalSearchTop); not found when the flow is still supercritical there.
DepthResult ConduitCriticalDepth(const ProjectData& Project, double Q);

} // namespace fluvix
