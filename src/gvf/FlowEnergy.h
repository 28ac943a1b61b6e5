#pragma once

namespace fluvix {

struct Workspace;

// Discharge and velocity of each subsection when Q is shared out by
// conveyance; a dry overbank (area 0 or less) takes no share.
struct SubsectionFlow {
    double QL = 0, QM = 0, QR = 0;
    double VL = 0, VM = 0, VR = 0;
};
SubsectionFlow ShareByConveyance(const Workspace& W, double Q);

// Sets W.Step.VelocityHead (weighted by discharge) and W.Step.FrictionSlope
// (from the main channel) for the current W.Props and Discharge[FlowIndex].
void FlowEnergy(Workspace& W);

// Momentum function, in newtons, of the current W.Props for Discharge[FlowIndex]:
// the pressure force 9806 times the first moment of the flow area about the
// water surface, plus the momentum flux 1000 Qi Vi of each subsection, over
// the subsections with area.
double SpecificForce(const Workspace& W);

} // namespace fluvix
