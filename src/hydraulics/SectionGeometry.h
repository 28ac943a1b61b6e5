#pragma once

#include "model/SectionProps.h"

namespace fluvix {

struct Workspace;

// The one entry point for every shape: a depth of 0 or less is replaced by
// 1e-7 in the caller's variable first; a user-defined section sets the depth
// to (depth + thalweg) - thalweg. Leaves its answer in W.Props. Returns false
// when a wetted polygon exceeds its capacity (the geometry is still computed).
bool ComputeSectionProps(Workspace& W, double& Depth);

// Computes W.Props at depth Y (on a copy of it); false when the section cannot
// be evaluated there or gives a number that is not finite.
bool EvaluateSection(Workspace& W, double Y);

} // namespace fluvix
