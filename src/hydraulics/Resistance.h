#pragma once

#include "model/ProjectData.h"

namespace fluvix {

struct Workspace;

inline constexpr double Gravity = 9.806;
// The Manning and friction-slope exponents are single-precision quotients,
// used in double-precision powers.
inline constexpr double ManningExponent = static_cast<double>(0.6666667f);
inline constexpr double FrictionExponent = static_cast<double>(1.3333334f);

// Uniform-flow velocity of one wet subsection by the project's resistance law.
double SubsectionVelocity(RoughnessType Law, double Slope, double Area, double Perim,
                          double Roughness);

// TrialDischarge = (QL + QR) + QM at the current W.Props; a subsection whose
// area is 0 contributes nothing.
void SectionDischarge(Workspace& W);

} // namespace fluvix
