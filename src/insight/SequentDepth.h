#pragma once

#include <functional>
#include <optional>

namespace fluvix {

// A momentum function of depth; false where the section cannot be evaluated.
using MomentumOfDepth = std::function<bool(double Depth, double& Momentum)>;

// The depth above Yc whose momentum equals that at Yn, the horizontal-bed
// conjugate of Yn: steps up from Yc by 0.01 m to the first depth where the
// momentum difference is no longer negative, then bisects to a bracket under
// 1e-9 m. Nothing when the momentum at Yc already reaches that at Yn, or
// when the search ends unevaluated or beyond MaxSequentSteps steps.
std::optional<double> SequentDepth(const MomentumOfDepth& Momentum, double Yn, double Yc);
inline constexpr int MaxSequentSteps = 100000;

} // namespace fluvix
