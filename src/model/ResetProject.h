#pragma once

#include "model/AppState.h"
#include "model/ProjectData.h"

namespace fluvix {

// Sets the empty-project defaults. MaxDepth and DepthInc carry over into the
// new project, as do ErrorMessage, CurrentView and ProfilesComputed; only the
// first 40 points are cleared.
void ResetProject(ProjectData& Project, AppState& App);

} // namespace fluvix
