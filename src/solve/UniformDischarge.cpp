/*
 * Computes the section at a depth first, then the discharge from the properties that leaves in the
 * workspace.
 */
#include "solve/UniformDischarge.h"

#include "hydraulics/Resistance.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"

namespace fluvix {

double UniformDischargeAt(Workspace& W, double Depth) {
    ComputeSectionProps(W, Depth);
    SectionDischarge(W);
    return W.TrialDischarge;
}

} // namespace fluvix
