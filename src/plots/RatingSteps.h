#pragma once

#include "model/PlotState.h"
#include "model/RatingTable.h"

namespace fluvix {

// Discharge tick step from the last TotalQ of R: a fifth of it raised to
// 20, 25, 30, 40, 50, 60, 75 or 100 times a power of ten. A table that
// carries no discharge (last TotalQ not above 0) gets 0.2, an axis 0 to 1.
void ChooseQStep(PlotState& Plot, const RatingTable& Rating);

// Depth tick step from the last Depth of R, by the same rule with 10, 15 and
// 20 added to the list; 0.2 when the last depth is not above 0.
void ChooseDepthStep(PlotState& Plot, const RatingTable& Rating);

// Both steps, then QAxisMax = 5 x QStep and DepthAxisMax = 5 x DepthStep.
void SetRatingAxes(PlotState& Plot, const RatingTable& Rating);

} // namespace fluvix
