#pragma once

#include <string>

namespace fluvix {

struct HydraulicSummary;

// The summary as one JSON object {Flows, RatingRows, RatingChecks, Capacity},
// without a line end; every number reads back as the same double, a missing
// one is null. It is the Summary of the calculation's report, which names the
// units itself.
std::string SummaryJson(const HydraulicSummary& Summary);

// The summary as a JSON object of its own: a US summary names its units
// first, {"Units": "US", Flows, ...}, as the calculation's report does; an SI
// one is SummaryJson's.
std::string StandaloneSummaryJson(const HydraulicSummary& Summary);

} // namespace fluvix
