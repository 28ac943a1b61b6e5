#pragma once

namespace fluvix {

struct Workspace;

// The jump search walks at most this many metres of S1 curve.
inline constexpr double MaxJumpSearchLength = 1.0e6;

// The total area of the current W.Props.
double TotalArea(const Workspace& W);

// The steep rule's test: a tailwater Yt above critical depth Yc holds a jump
// when its momentum is no less than that of normal flow Yn plus the weight of
// the jump, 6 (Yt - Yn) long, along the bed. Leaves W.Props at Yn.
bool TailwaterHoldsJump(Workspace& W, double Yt, double Yn, double Yc);

// Walks downstream in 1 m steps from the upstream end of the S1 curve in
// W.Step.Table and stops at the first station where the curve's momentum
// exceeds that of normal flow Yn plus the weight of the jump along the bed.
// Sets W.Step.JumpSta (-1 when no station qualifies) and JumpLength.
// Returns false, searching nothing, when the curve is longer than
// MaxJumpSearchLength or not finite.
bool FindJump(Workspace& W, double Yn);

} // namespace fluvix
