#pragma once

#include <optional>
#include <vector>

namespace fluvix {

struct Workspace;

enum class Subsection { Left, Main, Right };

// Where the roughness-height law, 2.5 ln(12 R / k), gives a subsection a
// negative velocity: wherever it is wet below the depth Below (12 R < k
// there), or at every depth up to MaxNegativeVelocitySearch when Below is
// empty.
struct NegativeVelocity {
    Subsection Part = Subsection::Main;
    std::optional<double> Below;
};

inline constexpr double MaxNegativeVelocitySearch = 1e6;

// One entry for each subsection that the water reaches below
// MaxNegativeVelocitySearch, in the order left, main, right; none unless the
// project uses the roughness-height law. The depths are in metres above the
// datum, as every depth of the section computation. Leaves W as it was.
std::vector<NegativeVelocity> NegativeVelocityDepths(const Workspace& W);

// Warns of each of them that a row of W's rating table shows, naming the
// depth in W.WarningUnits: most sections have such a band only below the
// table's first depth or a few millimetres above a bank, where no row shows it.
void WarnOfNegativeVelocities(Workspace& W);

} // namespace fluvix
