#pragma once

#include "model/Units.h"

namespace fluvix {

struct HydraulicSummary;

// Summary, computed in SI, with every value in the units of System, which it
// then names as its own: depths, lengths, stations and energies in feet,
// velocities in ft/s, discharges and conveyances in cfs, shear stresses in
// lb/sq.ft, the momentum function in cubic feet. Ratios (Froude, alpha, the
// relative error) and the critical slope keep their numbers.
void ShowSummaryInUnits(HydraulicSummary& Summary, UnitSystem System);

} // namespace fluvix
