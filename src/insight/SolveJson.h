#pragma once

#include <string>

namespace fluvix {

struct SolveAnswer;

// The answer of a solve as one JSON object: Units for a US project, For, Value, Depth, Discharge,
// Solutions, NormalDepth, the solved project's LeftRough, MainRough,
// RightRough, ChannelSlope and MainWidth, and Warnings; every number in full
// precision in the project's units, null where there is none.
std::string SolveJson(const SolveAnswer& Answer);

} // namespace fluvix
