#pragma once

#include "model/Units.h"

#include <cstdint>

namespace fluvix {

struct Workspace;

// The rows of a depth table from 0 to MaxDepth, decided in the numbers of the
// units the two are typed in: a maximum that is not positive becomes 1, at
// most 100 steps, depths as products of the increment, a final row at
// MaxDepth unless a step hit it exactly.
struct DepthRows {
    double MaxDepth = 0, DepthInc = 0;
    std::int16_t Stepped = 0, Count = 0;

    // The depth of row K, 1..Count.
    double Depth(int K) const { return K <= Stepped ? (K - 1) * DepthInc : MaxDepth; }
};
DepthRows DecideDepthRows(double MaxDepth, double DepthInc);

// Fills Depth and the geometry columns of W.Rating with the rows that
// MaxDepth and DepthInc, in the units Typed, give, and stores the corrected
// two in W.Project; W.Project and the table are in SI, each row's depth
// converted from Typed. Sets DepthTableError to 1, keeping RowCount, when the
// section computation fails. Returns the rows as decided.
DepthRows BuildDepthTable(Workspace& W, double MaxDepth, double DepthInc,
                          UnitSystem Typed = UnitSystem::SI);

// Velocities and discharges of every row by the resistance law. An overbank
// of a rectangular or trapezoidal section carries water above its floor, the
// main channel above depth 0, and only where the row has area.
void ComputeRating(Workspace& W);

} // namespace fluvix
