#pragma once

namespace fluvix {

struct Workspace;

// A solver's depth, or Found = false when a bounded search ran out.
struct DepthResult {
    double Depth = 0;
    bool Found = true;
};

// Upward bracket searches stop after this many 0.1 m steps (10 km of depth),
// bisections after this many halvings.
inline constexpr int MaxBracketSteps = 100000;
inline constexpr int MaxBisectionSteps = 200;

// Normal depth of Discharge[FlowIndex]: Newton with a forward difference,
// then bisection when Newton has not settled after 20 iterations or met a
// discharge that does not change with depth. Found = false also where the
// answer does not carry the flow to within 1 % (nor a depth within Newton's
// millimetre of it does). A circle or a box has its own search (ConduitDepths.h).
DepthResult SolveNormalDepth(Workspace& W);
DepthResult NormalDepthBisection(Workspace& W);

// 1 - Fr^2 of the whole section at depth Y, after ComputeSectionProps(Y).
double CriticalFunction(Workspace& W, double& Y);

// Critical depth of Discharge[FlowIndex], likewise, the flow compared with
// the discharge that is critical at the answer; at the lowest depth the
// search goes to (0.01 m) a section that is subcritical there stands. A
// closed conduit's by its own search.
DepthResult SolveCriticalDepth(Workspace& W);
DepthResult CriticalDepthBisection(Workspace& W);

} // namespace fluvix
