#pragma once

#include <string>

namespace fluvix {

struct SolveAnswer;

// The answer of a solve for a person, each line ended by a line feed: the
// solved value with its unit, the depth, elevation and discharge it holds
// for, every solution when there are several, the solved project's normal
// depth and any warning. Numbers to 6 significant digits.
std::string SolveAnswerText(const SolveAnswer& Answer);

} // namespace fluvix
