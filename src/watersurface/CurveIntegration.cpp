/*
 * Integrates a water surface curve between two depths by the direct step method and finds the
 * depth at a station on it. The constructor makes a coarse pass for the scale of the curve, then
 * halves panels until each meets its share of the tolerance, and stops early on a fold or a spent
 * budget. DepthAt searches the accepted panels and bisects inside one with the same extrapolated
 * step. Each section evaluation goes through the one Workspace and overwrites its step values.
 */
#include "watersurface/CurveIntegration.h"

#include "gvf/FlowEnergy.h"
#include "gvf/HydraulicJump.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fluvix {
namespace {

constexpr int FirstPanels = 64;
constexpr double LengthTolerance = 1e-8; // relative
constexpr double DepthTolerance = 1e-7;  // m
// Panels are not halved below this share of the curve's depth range (the
// limit of doubles), nor past this many section evaluations.
constexpr double SmallestPanel = 0x1p-45;
constexpr long MaxEvaluations = 2000000;
constexpr int BisectionSteps = 60;

// Refuses zero, negative, infinite and NaN steps alike, so a division by zero in Step ends up as a
// fold.
bool Advances(double Step) {
    return std::isfinite(Step) && Step > 0;
}

} // namespace

SectionEnergy EnergyAt(Workspace& W, double Depth) {
    double Copy = Depth;
    // The section properties come first, then FlowEnergy; the results are read from W.Step at once
    // because the next evaluation replaces them.
    ComputeSectionProps(W, Copy);
    FlowEnergy(W);
    return {Depth, Depth + W.Step.VelocityHead, W.Step.FrictionSlope, TotalArea(W)};
}

SectionEnergy CurveIntegration::Evaluate(double Depth) {
    ++Evaluations_;
    return EnergyAt(W_, Depth);
}

// Positive while the curve advances. Upstream with an energy change of -0.1 m, a mean friction
// slope of 0.0005 and a bed slope of 0.001, the step is -0.1 / -0.0005 = 200 m.
double CurveIntegration::Step(const SectionEnergy& A, const SectionEnergy& B) const {
    const double MeanSf = 0.5 * (B.FrictionSlope + A.FrictionSlope);
    return Upstream_ ? (B.Energy - A.Energy) / (MeanSf - Slope_)
                     : (B.Energy - A.Energy) / (Slope_ - MeanSf);
}

CurveIntegration::Halves CurveIntegration::Halve(const SectionEnergy& A, const SectionEnergy& B) {
    Halves H;
    H.Mid = Evaluate(0.5 * (A.Depth + B.Depth));
    H.Whole = Step(A, B);
    H.First = Step(A, H.Mid);
    H.Second = Step(H.Mid, B);
    return H;
}

// The error of a second-order step falls fourfold with half the step.
double CurveIntegration::Halves::Extrapolated() const {
    // With Whole 100 and the halves adding up to 103, the result is 104: the errors are then 4 and
    // 1.
    const double Fine = First + Second;
    return Fine + (Fine - Whole) / 3;
}

CurveIntegration::CurveIntegration(Workspace& W, double Y0, double YEnd, bool Upstream)
    : W_(W), Slope_(W.Project.ChannelSlope), Upstream_(Upstream) {
    const double Range = YEnd - Y0;
    std::vector<SectionEnergy> Nodes;
    for (int I = 0; I <= FirstPanels; ++I) {
        // The last node takes YEnd itself, so rounding cannot move the end of the curve.
        Nodes.push_back(Evaluate(I == FirstPanels ? YEnd : Y0 + Range * I / FirstPanels));
    }
    double Estimate = 0, Gradient = 0;
    for (int I = 0; I < FirstPanels; ++I) {
        const double Dx = Step(Nodes[I], Nodes[I + 1]);
        if (!Advances(Dx)) {
            Fold_ = FoldPlace{Estimate, Nodes[I].Depth};
            return;
        }
        Estimate += Dx;
        Gradient = std::max(Gradient, std::fabs(Range) / FirstPanels / Dx);
    }
    // For an estimate of 1000 m and a steepest gradient of 0.002 the limits are 1e-5 m and 5e-5 m,
    // and the smaller one holds for the whole curve.
    const double Tolerance = std::min(LengthTolerance * Estimate, DepthTolerance / Gradient);

    // Depth first, the panel nearest the control on top, so stations grow as
    // panels are accepted.
    std::vector<std::pair<SectionEnergy, SectionEnergy>> Pending;
    for (int I = FirstPanels - 1; I >= 0; --I) {
        Pending.emplace_back(Nodes[I], Nodes[I + 1]);
    }
    double Station = 0;
    while (!Pending.empty()) {
        // Copied, not referenced, because pop_back destroys the element.
        const auto [A, B] = Pending.back();
        Pending.pop_back();
        const Halves H = Halve(A, B);
        if (!Advances(H.First)) {
            Fold_ = FoldPlace{Station, A.Depth};
            return;
        }
        if (!Advances(H.Second)) {
            Fold_ = FoldPlace{Station + H.First, H.Mid.Depth};
            return;
        }
        const double Error = std::fabs(H.First + H.Second - H.Whole) / 3;
        // The shares of the accepted panels add up to 1, so their estimated errors together stay
        // within Tolerance unless a panel was accepted at the smallest size.
        const double Share = std::fabs(B.Depth - A.Depth) / std::fabs(Range);
        if (Error <= Tolerance * Share || Share <= SmallestPanel) {
            const double Length = H.Extrapolated();
            Panels_.push_back({A, B, Station, Station + Length});
            Station += Length;
        } else if (Evaluations_ >= MaxEvaluations) {
            Unsettled_ = true;
            return;
        } else {
            // The half farther from the control goes in first, so the nearer one is taken next and
            // Station stays in step.
            Pending.emplace_back(H.Mid, B);
            Pending.emplace_back(A, H.Mid);
        }
    }
}

double CurveIntegration::DepthAt(double X) {
    // Finds the first panel that ends at or after X, which relies on the panels being stored in
    // station order.
    const auto Panel = std::lower_bound(Panels_.begin(), Panels_.end(), X,
                                        [](const CurvePanel& P, double S) { return P.ToSta < S; });
    if (Panel == Panels_.end()) {
        return Panels_.empty() ? NAN : Panels_.back().To.Depth;
    }
    if (X <= Panel->FromSta) {
        return Panel->From.Depth;
    }
    if (X >= Panel->ToSta) {
        return Panel->To.Depth;
    }
    // The extrapolated step from the panel's start grows with the depth
    // reached, from 0 at its start to the panel's length at its end.
    double Near = Panel->From.Depth, Far = Panel->To.Depth;
    for (int I = 0; I < BisectionSteps; ++I) {
        const double Mid = 0.5 * (Near + Far);
        // No double lies between Near and Far any more, so further halving would change nothing.
        if (Mid == Near || Mid == Far) {
            break;
        }
        const double Reached = Panel->FromSta + Halve(Panel->From, Evaluate(Mid)).Extrapolated();
        if (Reached < X) {
            Near = Mid;
        } else {
            Far = Mid;
        }
    }
    return 0.5 * (Near + Far);
}

} // namespace fluvix
