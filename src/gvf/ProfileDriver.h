#pragma once

#include <string>

namespace fluvix {

struct Workspace;

// Computes W.Work for flow W.FlowIndex: normal and critical depth, the slope
// class, the profile type from the tailwater depth and the profile's points.
// Returns an empty text, or the message when a bounded search ran out.
std::string ComputeProfile(Workspace& W);

// Copies W.Work into W.Profiles at flow W.FlowIndex.
void StoreProfile(Workspace& W);

} // namespace fluvix
