#pragma once

#include <optional>
#include <vector>

namespace fluvix {

struct Workspace;

// The section at one depth for Discharge[FlowIndex]: specific energy (depth
// plus the discharge-weighted velocity head), friction slope and total area,
// as the profile computation evaluates them.
struct SectionEnergy {
    double Depth = 0, Energy = 0, FrictionSlope = 0, Area = 0;
};
SectionEnergy EnergyAt(Workspace& W, double Depth);

// One panel of a curve: its end depths and stations from the control.
struct CurvePanel {
    SectionEnergy From, To;
    double FromSta = 0, ToSta = 0;
};

// The limit of the direct step between two depths, as the depth steps shrink.
//
// How accurate it is, in one place: the curve starts as 64 equal depth
// panels and each panel is halved until the direct step over it in one step
// and in two half steps agree. The direct step is a second-order method, so
// its error falls fourfold when the steps halve: a third of the difference
// estimates the error of the two half steps, and adding it (Richardson
// extrapolation) gives the panel's length. A panel is accepted when that
// estimate is below its share (by depth range) of the lesser of 1e-8 of the
// curve's length and 1e-7 m over the steepest depth gradient of the first
// panels, so the length holds to 1e-8 relative and the depths to about
// 1e-7 m. A depth between panel ends is found by bisection on the same
// extrapolated step from the panel's start.
class CurveIntegration {
  public:
    // Integrates from Y0 at station 0 to YEnd; Upstream chooses the sign (a
    // curve computed upstream has Δx = ΔE / (mean Sf − S0)). Check Fold() and
    // Unsettled() before reading the length.
    CurveIntegration(Workspace& W, double Y0, double YEnd, bool Upstream);

    // Where the curve's distances stop advancing one way, if they do: the
    // station reached and the depth there. A step that is not a finite
    // number counts as a fold too.
    struct FoldPlace {
        double Station = 0, Depth = 0;
    };
    const std::optional<FoldPlace>& Fold() const { return Fold_; }
    // True when the panels did not reach their accuracy within the budget of
    // section evaluations.
    bool Unsettled() const { return Unsettled_; }
    double Length() const { return Panels_.empty() ? 0 : Panels_.back().ToSta; }
    // The depth at station X, 0 <= X <= Length().
    double DepthAt(double X);

  private:
    SectionEnergy Evaluate(double Depth);
    double Step(const SectionEnergy& A, const SectionEnergy& B) const;
    // The direct step from A to B in one step and in two through their mid-depth.
    struct Halves {
        SectionEnergy Mid;
        double Whole = 0, First = 0, Second = 0;
        double Extrapolated() const;
    };
    Halves Halve(const SectionEnergy& A, const SectionEnergy& B);

    Workspace& W_;
    double Slope_;
    bool Upstream_;
    std::vector<CurvePanel> Panels_;
    std::optional<FoldPlace> Fold_;
    bool Unsettled_ = false;
    long Evaluations_ = 0;
};

} // namespace fluvix
