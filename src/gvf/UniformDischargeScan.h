#pragma once

#include <vector>

namespace fluvix {

struct Workspace;

// The millimetre scan of a section: the depths y = k / 1000 m for
// k = 1 .. MillimetreScanIndex(MaxDepth). Its last index is ceil(1000
// MaxDepth), held to 1 .. MaxMillimetreScanIndex.
long MillimetreScanIndex(double MaxDepth);
inline constexpr long MaxMillimetreScanIndex = 2000000;

struct DepthRun {
    double FromDepth = 0, ToDepth = 0;
};

// Each longest run of scan depths over which the uniform discharge (the
// conveyance of the subsections with area times the square root of the slope)
// strictly falls, from the scan depth where it starts to the one where it
// ends. A flat shelf can make the rating loop back between two rows of the
// depth table. The first depth at which the section cannot be evaluated ends
// the scan, and no evaluation of it warns.
std::vector<DepthRun> FallingUniformDischarge(Workspace& W);

} // namespace fluvix
