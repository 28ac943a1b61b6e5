#pragma once

#include "calculation/CalcOutcome.h"

namespace fluvix {

struct Workspace;

// Calculate Results without its windows: reads the project form, checks the
// ranges the resistance laws need, builds the depth table and the rating
// curve, and enters results mode. A failed depth table is reported.
CalcOutcome CalculateResults(Workspace& W);

// What the rating-table view does before it fills itself: row 1 shows depth 0
// and no geometry.
void PrepareRatingTableRows(Workspace& W);

// Computes the profiles of flows 1..FlowCount unless ProfilesComputed is set.
CalcOutcome EnsureProfiles(Workspace& W);

// The whole batch calculation on a project already read: the project form's
// round trip, CalculateResults, the rating view's preparation and every
// profile; fails when any result is not a finite number.
CalcOutcome RunBatchCalculation(Workspace& W);

} // namespace fluvix
