#pragma once

namespace fluvix {

struct Workspace;

// The derived quantities of the whole section at one depth and discharge,
// summed over the subsections whose area is positive (the main channel always).
struct SectionQuantities {
    double Area = 0, Perim = 0, Top = 0;
    double HydRadius = 0, HydDepth = 0, Velocity = 0;
    double Conveyance = 0, Alpha = 0, Froude = 0;
    double SpecificEnergy = 0, ShearStress = 0, MomentumFunction = 0;
};

// The quantities of the current W.Props at depth Y for discharge Q, the
// momentum function left at 0. A section without area gives 0 for every ratio.
SectionQuantities QuantitiesOfProps(const Workspace& W, double Y, double Q);

// The quantities at depth Y for Discharge[FlowIndex], momentum function
// included; computes W.Props at Y. Returns false when the section cannot be
// evaluated there.
bool QuantitiesAtDepth(Workspace& W, double Y, SectionQuantities& Out);

// Area and top width of the current W.Props over the subsections whose area
// is positive (the main channel always).
double WetArea(const Workspace& W);
double WetTop(const Workspace& W);

// Computes W.Props at depth Y (on a copy of it); false when the section cannot
// be evaluated there or gives a number that is not finite.
bool EvaluateSection(Workspace& W, double Y);

} // namespace fluvix
