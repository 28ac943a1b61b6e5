#pragma once

#include "gvf/DirectStep.h"

namespace fluvix {

// Depth at distance X in a direct-step curve by the profile tools'
// interpolation rule: from the last row whose distance X reaches, towards the
// next row; the last row's depth at or beyond it.
double CurveDepthAt(const StepCurve& Curve, double X);

} // namespace fluvix
