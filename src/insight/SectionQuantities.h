#pragma once

#include "hydraulics/SectionGeometry.h" // EvaluateSection

namespace fluvix {

struct Workspace;

// The derived quantities of the whole section at one depth and discharge,
// summed over the subsections whose area is positive (the main channel always).
struct SectionQuantities {
    double Area = 0, Perim = 0, Top = 0;
    double HydRadius = 0, HydDepth = 0, Velocity = 0;
    double Conveyance = 0, Alpha = 0, Froude = 0;
    // ShearStress is the mean over the wetted boundary, MaxShearStress the
    // bed shear at the deepest point (N/m²).
    double SpecificEnergy = 0, ShearStress = 0, MaxShearStress = 0, MomentumFunction = 0;
};

// The quantities of the current W.Props at depth Y for discharge Q, the shear
// stresses and the momentum function left at 0. A section without area gives
// 0 for every ratio.
SectionQuantities QuantitiesOfProps(const Workspace& W, double Y, double Q);

// The specific energy of the current W.Props at depth Y for discharge Q, with
// the velocity head weighted by discharge (Alpha V^2 / 2g); Y where the
// section has no area.
double SpecificEnergyOfProps(const Workspace& W, double Y, double Q);

// The quantities at depth Y for Discharge[FlowIndex], shear stresses and
// momentum function included; computes W.Props at Y. Returns false when the section cannot be
// evaluated there.
bool QuantitiesAtDepth(Workspace& W, double Y, SectionQuantities& Out);

// Area and top width of the current W.Props over the subsections whose area
// is positive (the main channel always).
double WetArea(const Workspace& W);
double WetTop(const Workspace& W);

} // namespace fluvix
