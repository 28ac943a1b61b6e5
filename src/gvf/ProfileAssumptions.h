#pragma once

#include <string>
#include <vector>

namespace fluvix {

struct Workspace;

// What the profile of flow W.FlowIndex assumed without a word, as warnings
// naming the flow and the depths, right after ComputeProfile left its points
// in W.Work and its curve and jump in W.Step: a mild flow's tailwater below
// critical depth; a normal depth or tailwater above the depth table's last
// row; water above an end point of a user-defined section or a normal depth
// above its highest point; a curve whose stations fold back; a jump that
// gains energy as drawn. Computes W.Props.
std::vector<std::string> ProfileAssumptions(Workspace& W);

// Whether the direct step of the profile's curve (M1, M2 or S1) ran
// downstream somewhere: a station of its step table below the one before.
bool CurveFoldsBack(const Workspace& W);

// The warning for a run of the millimetre scan over which the uniform
// discharge falls.
std::string UniformDischargeFallsWarning(const Workspace& W, double FromDepth, double ToDepth);

} // namespace fluvix
