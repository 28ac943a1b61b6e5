#pragma once

namespace fluvix {

struct Workspace;

// Whether the project's numbers that the rating curve uses and every value
// of the rating table are finite numbers.
bool RatingFinite(const Workspace& W);

// Whether every flow's discharge, tailwater, normal and critical depth and
// every profile point are finite numbers.
bool ProfilesFinite(const Workspace& W);

} // namespace fluvix
