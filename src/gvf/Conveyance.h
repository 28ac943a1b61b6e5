#pragma once

#include "model/ProjectData.h"

namespace fluvix {

// Conveyance of one subsection of area A and wetted perimeter P by the
// project's law, as the profile computation shares out the discharge; the
// roughness-height law is applied even where 12 R / k is 1 or less.
double SubsectionConveyance(RoughnessType Law, double A, double P, double Rough);

} // namespace fluvix
