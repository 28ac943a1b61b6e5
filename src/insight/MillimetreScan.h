#pragma once

#include "insight/HydraulicSummary.h"

#include <vector>

namespace fluvix {

struct Workspace;

// What the summary reads off the section at every millimetre of depth,
// y = k / 1000 m for k = 1 .. ScanIndex(MaxDepth), one section evaluation per
// depth for every flow. The first depth at which the section cannot be
// evaluated ends the scan.
struct MillimetreScan {
    // For each discharge, the strict local minima of the specific energy (with
    // Alpha), each refined by golden-section search between its two scan
    // neighbours to a bracket under 1e-9 m, lowest depth first.
    std::vector<std::vector<EnergyMinimum>> EnergyMinima;
    // Each longest run of scan depths over which the uniform discharge
    // (conveyance times the square root of the slope) strictly falls.
    std::vector<RatingCheck> UniformDischargeFalls;
};
MillimetreScan ScanMillimetres(Workspace& W, const std::vector<double>& Discharges);

// ceil(1000 MaxDepth), held to 1 .. MaxRootScanIndex.
long MillimetreScanIndex(double MaxDepth);

} // namespace fluvix
