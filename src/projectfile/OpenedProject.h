#pragma once

namespace fluvix {

struct AppState;
struct ProjectData;

// A rectangular or trapezoidal project read from a file has its geometry
// entered, as if its dialog's OK had stored it; the other shape's flag is
// cleared.
void MarkOpenedGeometry(const ProjectData& Project, AppState& App);

} // namespace fluvix
