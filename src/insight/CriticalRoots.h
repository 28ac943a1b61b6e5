#pragma once

#include <vector>

namespace fluvix {

struct Workspace;

// A root of the critical-flow function F(y) = 1 - Top Q^2 / (g Area^3): a
// minimum of specific energy where F rises through 0, a maximum where it
// falls, a discontinuity where F jumps through 0 (its bisection's bracket
// still more than 1e-3 apart in F at the end, no evaluation hitting 0).
enum class RootKind { Minimum, Maximum, Discontinuity };
struct CriticalRoot {
    double Depth = 0;
    RootKind Kind = RootKind::Minimum;
};

// "minimum", "maximum" or "discontinuity", as the report and the CSV name the kind.
const char* RootKindName(RootKind Kind);

// One flow of the scan: its discharge and the last scanned depth index K
// (depths k / 1000 m, k = 1..K).
struct RootScan {
    double Q = 0;
    long K = 0;
};

// Every root of F below each flow's K, from the sign changes between
// successive millimetres, each bisected to a bracket under 1e-9 m. One section
// evaluation per depth serves every flow; the first depth at which the section
// cannot be evaluated ends the scan of every flow below it.
std::vector<std::vector<CriticalRoot>> FindCriticalRoots(Workspace& W,
                                                         const std::vector<RootScan>& Flows);

// The scan's last depth index for a flow: ceil(1000 max(MaxDepth, 1.5 yc, 1.5 yn)),
// held to MaxRootScanIndex.
long RootScanIndex(double MaxDepth, double Yc, double Yn);
inline constexpr long MaxRootScanIndex = 2000000;

} // namespace fluvix
