#pragma once

namespace fluvix {

struct Workspace;

// Fills Depth and the geometry columns of W.Rating from 0 to MaxDepth,
// correcting and storing MaxDepth and DepthInc: a maximum that is not
// positive becomes 1 m, at most 100 steps, depths as products of the
// increment, a final row at MaxDepth unless a step hit it exactly. Sets
// DepthTableError to 1, keeping RowCount, when the section computation fails.
void BuildDepthTable(Workspace& W, double MaxDepth, double DepthInc);

// Velocities and discharges of every row by the resistance law. An overbank
// of a rectangular or trapezoidal section carries water above its floor, the
// main channel above depth 0, and only where the row has area.
void ComputeRating(Workspace& W);

} // namespace fluvix
