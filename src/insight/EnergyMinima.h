#pragma once

#include "insight/HydraulicSummary.h"

#include <vector>

namespace fluvix {

struct Workspace;

// For each discharge, the strict local minima of the specific energy (with
// Alpha) on the millimetre scan of the section (see MillimetreScanIndex), each
// refined by golden-section search between its two scan neighbours to a
// bracket under 1e-9 m, lowest depth first. One section evaluation per depth
// serves every flow; the first depth at which the section cannot be
// evaluated ends the scan.
std::vector<std::vector<EnergyMinimum>> FindEnergyMinima(Workspace& W,
                                                         const std::vector<double>& Discharges);

} // namespace fluvix
