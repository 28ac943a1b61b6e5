#pragma once

#include "calculation/CalcOutcome.h"

namespace fluvix {

struct Workspace;

// Calculate Results without its windows: reads the project form, checks the
// ranges the calculation needs, builds the depth table and the rating curve,
// and enters results mode. A failed depth table and a value that is not a
// finite number are reported, and leave input mode on.
CalcOutcome CalculateResults(Workspace& W);

// What the rating-table view does before it fills itself: row 1 shows depth 0
// and no geometry.
void PrepareRatingTableRows(Workspace& W);

// Computes the profiles of flows 1..FlowCount unless ProfilesComputed is set;
// a profile value that is not a finite number is reported and leaves
// ProfilesComputed unset, so no view shows it.
CalcOutcome EnsureProfiles(Workspace& W);

// The whole batch calculation on a project already read: the project form's
// round trip, CalculateResults, the rating view's preparation and every
// profile, with the same failures as the program's commands.
CalcOutcome RunBatchCalculation(Workspace& W);

} // namespace fluvix
