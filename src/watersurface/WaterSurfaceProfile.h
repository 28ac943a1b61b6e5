#pragma once

#include "model/ProjectData.h"
#include "model/WaterSurfaceRecord.h"

#include <string>

namespace fluvix {

// The profile, or the reason there is none (Error not empty).
struct ProfileOutcome {
    WaterSurfaceProfile Profile;
    std::string Error;
};

// The gradually varied flow curve of one flow of Project from a control
// depth, to the accuracy CurveIntegration states, on the profile
// computation's section energy and friction slope.
ProfileOutcome ComputeWaterSurfaceProfile(const ProjectData& Project,
                                          const ProfileRequest& Request);

} // namespace fluvix
