#pragma once

#include "insight/HydraulicSummary.h"

namespace fluvix {

struct Workspace;

// The derived quantities of every rating row as the rating table shows it
// (row 1 at depth 0 without geometry), for the row's total discharge. Sets
// W.Props to each row's geometry.
std::vector<RatingRowSummary> SummarizeRatingRows(Workspace& W);

// Every pair of successive rows where the depth rises and the total discharge
// falls, then every such pair where the conveyance falls.
std::vector<RatingCheck> FindRatingChecks(const Workspace& W,
                                          const std::vector<RatingRowSummary>& Rows);

} // namespace fluvix
