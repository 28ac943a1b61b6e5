#pragma once

#include "insight/CriticalRoots.h"
#include "insight/SectionQuantities.h"
#include "model/Units.h"
#include "solve/ChannelCapacity.h"

#include <optional>
#include <string>
#include <vector>

namespace fluvix {

// How far the program's 19-step curve is from one of 2,000 steps between the
// same end depths.
struct CurveCheck {
    double Length = 0, ReferenceLength = 0, RelativeError = 0;
    // The program's stations of the curve and the 2,000-step depth at each.
    std::vector<double> Stations, ReferenceDepths;
};

// The jump of a steep flow: the program's, when its profile has one, the
// sequent depth by the momentum balance, and whether the tailwater passes the
// steep rule's momentum test.
struct JumpCheck {
    bool ProgramJump = false;
    // DownstreamDepth is the depth of the drawn point where the jump ends,
    // TestDepth the S1 curve's depth at UpstreamSta that the momentum test weighed.
    std::optional<double> UpstreamSta, DownstreamSta, DownstreamDepth, Length, EnergyLoss;
    std::optional<double> TestDepth;
    double UpstreamDepth = 0, FroudeUpstream = 0;
    // "undular", "weak", "oscillating", "steady" or "strong".
    std::string JumpType;
    std::optional<double> SequentDepth;
    bool TailwaterHoldsJump = false;
    // The tailwater depth that the jump test uses.
    double TailwaterDepth = 0;
};

// A local minimum of the specific energy E(y) for the flow's discharge.
struct EnergyMinimum {
    double Depth = 0, SpecificEnergy = 0;
};

struct FlowSummary {
    int Flow = 0;
    double Discharge = 0;
    std::string ProfileType;
    double NormalDepth = 0, CriticalDepth = 0;
    // A circle's other depth of the same uniform discharge, between the depth
    // of its part-full capacity and its crown: the normal depth is the lower
    // one. Circle tells whether the section is a circle, whose flows name it
    // (null where there is none); other shapes have no such key.
    bool Circle = false;
    std::optional<double> UpperNormalDepth;
    SectionQuantities AtNormalDepth, AtCriticalDepth;
    std::vector<CriticalRoot> CriticalDepths;
    // The root nearest to the solver's critical depth, 0-based.
    std::optional<int> CriticalDepthUsed;
    std::vector<EnergyMinimum> EnergyMinima;
    // The direct step of the profile's curve ran downstream somewhere.
    bool CurveFoldsBack = false;
    double CriticalSlope = 0;
    std::optional<CurveCheck> Curve;
    std::optional<JumpCheck> Jump;
};

struct RatingRowSummary {
    double Depth = 0, HydRadius = 0, HydDepth = 0, Velocity = 0;
    double Alpha = 0, Froude = 0, SpecificEnergy = 0, Conveyance = 0;
};

// The rating table's total discharge or conveyance falls between two rows;
// the uniform discharge falls over a run of the millimetre scan.
enum class RatingCheckKind { DischargeFalls, ConveyanceFalls, UniformDischargeFalls };
struct RatingCheck {
    double FromDepth = 0, ToDepth = 0;
    RatingCheckKind Kind = RatingCheckKind::DischargeFalls;
};

// "discharge falls", "conveyance falls" or "uniform discharge falls", as the
// report and the CSV name it.
const char* RatingCheckKindName(RatingCheckKind Kind);

struct HydraulicSummary {
    // The units of every value, the project's.
    UnitSystem Units = UnitSystem::SI;
    // What each flow's profile assumed without a word, as the calculation warns of it.
    std::vector<std::string> Warnings;
    std::vector<FlowSummary> Flows;
    std::vector<RatingRowSummary> RatingRows;
    std::vector<RatingCheck> RatingChecks;
    // What the section carries bank-full and at its top.
    ChannelCapacity Capacity;
};

struct Workspace;

// The summary of a calculated project whose profiles are computed. Works on
// a copy of W, so it changes nothing, and its section evaluations warn of
// nothing, neither in W's log nor through W's sink.
HydraulicSummary SummarizeHydraulics(const Workspace& W);

} // namespace fluvix
