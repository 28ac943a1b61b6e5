#pragma once

namespace fluvix {

struct Workspace;

// The length of bed and walls under the water surface of the current W.Props
// at depth Depth: the wetted perimeters of the subsections that carry water
// (the main channel always) without the vertical interface above each wet
// bank, which the overbank and the main channel both count in their perimeters.
double WettedBoundary(const Workspace& W, double Depth);

} // namespace fluvix
