#pragma once

namespace fluvix {

struct Workspace;

// The jump of an "S1 - Jump - S2" profile as it is drawn, from W.Work and
// W.Step right after ComputeProfile: its toe at normal depth at ToeSta, its
// length, the S1 curve's depth at the toe that the momentum test weighed, and
// the drawn point where it ends, the profile point just before the toe (the
// tailwater at station 0 when no station of the curve held the jump).
struct DrawnJump {
    double ToeSta = 0, Length = 0, TestDepth = 0, EndSta = 0, EndDepth = 0;
};
DrawnJump JumpAsDrawn(const Workspace& W);

// E(yn) + S × (ToeSta − EndSta) − E(EndDepth): the energy the drawn jump loses,
// the bed's fall over it counted, with the profile's velocity head. Computes
// W.Props and the energy terms of W.Step.
double JumpEnergyLoss(Workspace& W, const DrawnJump& Jump);

} // namespace fluvix
