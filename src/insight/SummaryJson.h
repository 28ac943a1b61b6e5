#pragma once

#include <string>

namespace fluvix {

struct HydraulicSummary;

// The summary as one JSON object {Flows, RatingRows, RatingChecks}, without a
// line end; every number reads back as the same double, a missing one is null.
std::string SummaryJson(const HydraulicSummary& Summary);

} // namespace fluvix
