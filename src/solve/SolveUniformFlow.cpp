/*
 * Solves uniform flow for one input of the section, given a depth and, unless it is the unknown, a
 * discharge. The work is done on an SI copy: the known inputs are checked, the target depth and
 * discharge settled, and the unknown scanned over a logarithmic grid, each trial value giving a
 * discharge at the fixed depth. The normal-depth solver then runs on the solved project as a
 * comparison. Last, the answer is put into the caller's own project and units. A step that fails
 * returns its message and ends the solution.
 */
#include "solve/SolveUniformFlow.h"

#include "calculation/CalcInputCheck.h"
#include "hydraulics/DepthSolvers.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/ProjectUnits.h"
#include "model/Workspace.h"
#include "solve/ChannelCapacity.h"
#include "solve/Crossings.h"
#include "solve/UniformDischarge.h"

#include <cmath>
#include <memory>

namespace fluvix {
namespace {

// Relative to the target discharge: for 50 m3/s a root must match within 5e-11.
constexpr double RelativeTolerance = 1e-12;
// A slope or roughness is searched this many decades either side of the
// project's own value; a width from a micrometre to 10 km.
constexpr double SearchDecades = 12;
// Neighbouring trial values differ by a factor of 10^(1/8), about 1.33. The 24 decades of a slope
// take about 193 evaluations, the 10 of a width about 81.
constexpr int PointsPerDecade = 8;
// Must stay above zero, since a logarithmic grid cannot start there.
constexpr double SmallestWidth = 1e-6;
constexpr double LargestWidth = 10000;
// A normal depth further than this (in metres) from the chosen depth is
// another depth that carries the same discharge, not the solver's tolerance.
constexpr double OtherDepthMargin = 0.01;

// The engine computes in SI; messages name values in the project's units.
class SolveInSI {
  public:
    // Only the project is converted. Request stays in the project's units, so a depth, elevation
    // or discharge taken from it has to pass through ToSI first.
    SolveInSI(const ProjectData& Project, const SolveRequest& Request)
        : Shown(Project.Units), Project(ProjectInUnits(Project, UnitSystem::SI)), Request(Request) {
    }

    SolveOutcome Run();

  private:
    // Value is in SI. Without a kind, as for the roughness factor, the number is printed
    // unconverted and without a unit.
    std::string Amount(std::optional<Quantity> Kind, double Value) const {
        if (!Kind) {
            return SignificantText(Value, 6);
        }
        return SignificantText(FromSI(*Kind, Value, Shown), 6) + " " + UnitLabel(*Kind, Shown);
    }
    std::string Depth(double Value) const { return Amount(Quantity::Length, Value); }
    std::string Discharge(double Value) const { return Amount(Quantity::Discharge, Value); }

    std::optional<std::string> CheckKnownInputs() const;
    std::optional<double> TargetDepth(std::string& Error) const;
    std::optional<double> TargetDischarge(std::string& Error) const;
    std::vector<double> SearchGrid() const;
    std::string NoSolution(const std::vector<double>& Grid, double Q, double D,
                           const Crossings& Found) const;

    UnitSystem Shown;
    ProjectData Project; // in SI
    SolveRequest Request;
};

SolveOutcome Failed(std::string Error) {
    return {std::nullopt, std::move(Error)};
}

std::string NoFlow(int Flow, int FlowCount) {
    return Msg::SolveNoFlowStart + std::to_string(Flow) + Msg::SolveNoFlowCount +
           std::to_string(FlowCount) + Msg::SolveNoFlowEnd;
}

// The calculation's own input checks of the section, with the unknown set to
// a value that passes them, since it may be missing from the project. The
// flows are left out: their limits in a conduit depend on the unknown, and
// only the target's discharge matters here.
std::optional<std::string> SolveInSI::CheckKnownInputs() const {
    const SolveFor For = Request.For;
    // The roughness factor multiplies the project's own three values, so those must pass the
    // checks as they are. The discharge is no input of the section, so there is nothing to
    // replace.
    const bool Replaced = For != SolveFor::Discharge && For != SolveFor::Roughness;
    ProjectData Section = Replaced ? WithUnknown(Project, For, 1) : Project;
    Section.FlowCount = 0;
    return CheckCalcInputs(ProjectInUnits(Section, Shown));
}

// Returns a positive, finite depth in metres, or nothing with the reason in Error. An elevation of
// 103.5 m over a datum of 101 m gives 2.5.
std::optional<double> SolveInSI::TargetDepth(std::string& Error) const {
    const double Given = ToSI(Quantity::Length, Request.TargetValue, Shown);
    double D = Given;
    if (Request.Target == SolveTarget::Bankfull) {
        // Project is already in SI, so this depth needs no conversion.
        const auto Bankfull = BankfullDepth(Project);
        if (!Bankfull) {
            Error = Msg::SolveNoBank;
            return std::nullopt;
        }
        D = *Bankfull;
    } else if (Request.Target == SolveTarget::Elevation) {
        const double Datum = DatumElev(Project);
        D = Given - Datum;
        // Tested here as well as below so that the message can name the datum the elevation has to
        // exceed.
        if (!(D > 0) || !std::isfinite(D)) {
            Error = Msg::SolveElevationNotAbove + Depth(Datum) + Msg::SolveElevationDatum;
            return std::nullopt;
        }
    }
    // The negated comparison rejects NaN along with zero and negative depths.
    if (!(D > 0) || !std::isfinite(D)) {
        Error = Msg::SolveDepthNotPositive;
        return std::nullopt;
    }
    // A closed conduit runs part full only.
    if (IsClosedConduit(Project.Shape) && !(D < CrownDepth(Project))) {
        Error = Msg::SolveDepthAtCrown + Depth(CrownDepth(Project));
        return std::nullopt;
    }
    return D;
}

// The discharge to carry: the one given, or that of the flow.
std::optional<double> SolveInSI::TargetDischarge(std::string& Error) const {
    if (Request.Discharge) {
        // A discharge given in the request takes precedence, and the flow number is then not
        // looked at.
        if (!(*Request.Discharge > 0) || !std::isfinite(*Request.Discharge)) {
            Error = Msg::SolveDischargeNotPositive;
            return std::nullopt;
        }
        return ToSI(Quantity::Discharge, *Request.Discharge, Shown);
    }
    // Flows are numbered from 1. The range is checked before the number is used as an index.
    if (Request.Flow < 1 || Request.Flow > Project.FlowCount) {
        Error = NoFlow(Request.Flow, Project.FlowCount);
        return std::nullopt;
    }
    if (!(Project.Discharge[Request.Flow] > 0)) {
        Error = Msg::SolveDischargeNotPositive;
        return std::nullopt;
    }
    // Already in SI, because the whole project was converted.
    return Project.Discharge[Request.Flow];
}

// Reference must be positive. For 0.001 the grid runs from 1e-15 to 1e9.
std::vector<double> Around(double Reference) {
    const double Span = std::pow(10.0, SearchDecades);
    return LogGrid(Reference / Span, Reference * Span, PointsPerDecade);
}

// A missing, negative or non-finite value gives way to Fallback, so the search always has a
// positive centre.
double Positive(double Value, double Fallback) {
    return Value > 0 && std::isfinite(Value) ? Value : Fallback;
}

// The values of the unknown searched, ascending.
std::vector<double> SolveInSI::SearchGrid() const {
    const double MainRough = Positive(Project.MainRough, 0.03);
    switch (Request.For) {
    case SolveFor::Slope:
        return Around(Positive(Project.ChannelSlope, 0.001));
    case SolveFor::MainRoughness:
        return Around(MainRough);
    case SolveFor::OverbankRoughness:
        // The left overbank's value is preferred as the centre, then the right one's, then the
        // main channel's.
        return Around(Positive(Project.LeftRough, Positive(Project.RightRough, MainRough)));
    case SolveFor::MainWidth:
        return LogGrid(SmallestWidth, LargestWidth, PointsPerDecade);
    case SolveFor::Roughness:
    case SolveFor::Discharge:
        break;
    }
    // A factor of 1 is the project unchanged, so the search spreads out from there. Run does not
    // search for a discharge.
    return Around(1);
}

std::string SolveInSI::NoSolution(const std::vector<double>& Grid, double Q, double D,
                                  const Crossings& Found) const {
    const std::optional<Quantity> Kind = SolveForQuantity(Request.For, Project.RoughType);
    // Decides which end of the scanned range the message quotes. With values from 5 to 60, a
    // target of 80 is reported against the 60 and one of 2 against the 5.
    const bool TooMuch = Q > Found.Highest;
    return Msg::SolveNoSolutionStart + std::string(SolveForWords(Request.For)) +
           Msg::SolveNoSolutionFrom + Amount(Kind, Grid.front()) + Msg::SolveNoSolutionTo +
           Amount(Kind, Grid.back()) + Msg::SolveNoSolutionGives + Discharge(Q) +
           Msg::SolveNoSolutionAtDepth + Depth(D) +
           (TooMuch ? Msg::SolveAtMost : Msg::SolveAtLeast) +
           Discharge(TooMuch ? Found.Highest : Found.Lowest);
}

// Solves in a workspace of its own, with Q as flow 1 whichever flow the request names, so the
// caller's project keeps its flows. A solver that finds nothing gives an empty depth, which Run
// does not treat as a failure.
std::optional<double> NormalDepthOf(const ProjectData& Project, double Q) {
    const auto W = std::make_unique<Workspace>();
    W->Project = Project;
    W->Project.Discharge[1] = Q;
    W->FlowIndex = 1;
    const DepthResult Normal = SolveNormalDepth(*W);
    if (!Normal.Found || !std::isfinite(Normal.Depth)) {
        return std::nullopt;
    }
    return Normal.Depth;
}

// The answer in SI; its project is left for the caller to make.
SolveOutcome SolveInSI::Run() {
    const SolveFor For = Request.For;
    if (For == SolveFor::MainWidth && Project.Shape != ChannelShape::Rectangular &&
        Project.Shape != ChannelShape::Trapezoidal) {
        return Failed(Msg::SolveMainWidthShape);
    }
    // Comes before the target depth, which is worked out from the datum, banks and crown of this
    // same section.
    if (auto Problem = CheckKnownInputs()) {
        return Failed(*Problem);
    }
    std::string Error;
    const auto D = TargetDepth(Error);
    if (!D) {
        return Failed(Error);
    }
    std::optional<double> Q;
    if (For == SolveFor::Discharge) {
        // A project without flows is treated as having one, since the solved discharge goes into a
        // new flow 1. This check also keeps the index in WithDischarge within the flows.
        const int Flows = Project.FlowCount > 0 ? Project.FlowCount : 1;
        if (Request.Flow < 1 || Request.Flow > Flows) {
            return Failed(NoFlow(Request.Flow, Project.FlowCount));
        }
    } else if (Q = TargetDischarge(Error); !Q) {
        return Failed(Error);
    }

    const auto W = std::make_unique<Workspace>();
    W->Project = Project;
    // A separate variable, so that D stays the chosen depth whatever the call does with its
    // argument.
    double Trial = *D;
    if (!ComputeSectionProps(*W, Trial)) {
        return Failed(Msg::SolveSectionTooLarge + Depth(*D));
    }
    // Reads the areas that the call above left in Props. With both overbanks dry their roughness
    // has no effect on the discharge, so there would be nothing to search.
    if (For == SolveFor::OverbankRoughness && !(W->Props.LeftArea > 0) &&
        !(W->Props.RightArea > 0)) {
        return Failed(Msg::SolveOverbanksDry + Depth(*D) + Msg::SolveOverbanksDryEnd);
    }

    SolveAnswer Answer;
    Answer.For = For;
    Answer.Depth = *D;
    if (For == SolveFor::Discharge) {
        const double Carried = UniformDischargeAt(*W, *D);
        // Also catches a NaN discharge.
        if (!(Carried > 0) || !std::isfinite(Carried)) {
            return Failed(Msg::SolveNoDischargeAt + Depth(*D));
        }
        Answer.Discharge = Carried;
        Answer.Solutions = {Carried};
        Answer.Project = Project;
    } else {
        const std::vector<double> Grid = SearchGrid();
        const Crossings Found = FindCrossings(
            [&](double Value) {
                // Each trial starts from Project, not from the previous trial. The roughness
                // factor depends on this: factors 2 and then 3 on 0.03 must give 0.06 and 0.09,
                // not 0.18.
                W->Project = WithUnknown(Project, For, Value);
                return UniformDischargeAt(*W, *D);
            },
            Grid, *Q, RelativeTolerance);
        if (Found.Roots.empty()) {
            return Failed(NoSolution(Grid, *Q, *D, Found));
        }
        Answer.Discharge = *Q;
        Answer.Solutions = Found.Roots;
        // The roots ascend, so this is the smallest, the same one that Value() returns.
        Answer.Project = WithUnknown(Project, For, Found.Roots.front());
    }
    Answer.NormalDepth = NormalDepthOf(Answer.Project, Answer.Discharge);
    // With a chosen depth of 2 m, a normal depth of 1.4 m brings the warning and one of 2.004 m
    // does not. The answer stands either way, since it does carry the discharge at the chosen
    // depth.
    if (Answer.NormalDepth && std::fabs(*Answer.NormalDepth - *D) > OtherDepthMargin) {
        Answer.Warnings.push_back(Msg::SolveOtherNormalDepth + Depth(*Answer.NormalDepth) +
                                  Msg::SolveOtherNormalDepthEnd);
    }
    return {std::move(Answer), {}};
}

// The project with Q as the discharge of Flow, which is created, its
// tailwater at the depth, when the project has no flows.
ProjectData WithDischarge(const ProjectData& Base, int Flow, double Q, double Depth) {
    ProjectData Project = Base;
    // Q and Depth are in Base's units. Over a datum of 100, a depth of 2.5 puts the new flow's
    // tailwater at 102.5. Flow is 1 in this case, as Run has checked.
    if (Project.FlowCount == 0) {
        Project.FlowCount = 1;
        Project.TailwaterElev[1] = DatumElev(Project) + Depth;
    }
    Project.Discharge[Flow] = Q;
    return Project;
}

// The SI answer in the units of Project, which it solves: the given depth
// and discharge as given, the solved project Project with its unknown
// replaced, so that nothing else passes through a conversion.
SolveAnswer InProjectUnits(SolveAnswer SI, const ProjectData& Project,
                           const SolveRequest& Request) {
    const UnitSystem Units = Project.Units;
    SolveAnswer Answer = std::move(SI);
    // A depth the user gave is returned exactly as given, without the rounding of a conversion to
    // SI and back.
    Answer.Depth = Request.Target == SolveTarget::Depth
                       ? Request.TargetValue
                       : FromSI(Quantity::Length, Answer.Depth, Units);
    if (Answer.NormalDepth) {
        Answer.NormalDepth = FromSI(Quantity::Length, *Answer.NormalDepth, Units);
    }
    // Must come before the calls of Value() below, which read the first of these solutions. A
    // factor or a roughness without a unit is left as it is.
    if (const auto Kind = SolveForQuantity(Answer.For, Project.RoughType)) {
        for (double& Value : Answer.Solutions) {
            Value = FromSI(*Kind, Value, Units);
        }
    }
    if (Answer.For == SolveFor::Discharge) {
        Answer.Discharge = Answer.Value();
        Answer.Project = WithDischarge(Project, Request.Flow, Answer.Value(), Answer.Depth);
    } else {
        // Both sources are already in the project's units: the request, and the caller's
        // unconverted project.
        Answer.Discharge = Request.Discharge ? *Request.Discharge : Project.Discharge[Request.Flow];
        Answer.Project = WithUnknown(Project, Answer.For, Answer.Value());
    }
    return Answer;
}

} // namespace

SolveRequest RequestAt(SolveFor For, std::optional<double> Depth, std::optional<double> Elevation,
                       bool Bankfull, int Flow, std::optional<double> Discharge) {
    SolveRequest Request;
    Request.For = For;
    if (Bankfull) {
        Request.Target = SolveTarget::Bankfull;
    } else if (Elevation) {
        Request.Target = SolveTarget::Elevation;
        Request.TargetValue = *Elevation;
    } else {
        // A missing depth becomes 0, which TargetDepth then refuses as not positive.
        Request.TargetValue = Depth.value_or(0);
    }
    Request.Flow = Flow;
    Request.Discharge = Discharge;
    return Request;
}

SolveOutcome SolveUniformFlow(const ProjectData& Project, const SolveRequest& Request) {
    SolveOutcome Outcome = SolveInSI(Project, Request).Run();
    // Only an answer needs converting; a failure's message was already written in the project's
    // units.
    if (Outcome.Answer) {
        Outcome.Answer = InProjectUnits(std::move(*Outcome.Answer), Project, Request);
    }
    return Outcome;
}

void CopySolvedFields(const SolveAnswer& Answer, ProjectData& Project) {
    const ProjectData& Solved = Answer.Project;
    switch (Answer.For) {
    case SolveFor::Discharge:
        // The three fields go together, because solving may have created the flow and its
        // tailwater.
        Project.FlowCount = Solved.FlowCount;
        Project.Discharge = Solved.Discharge;
        Project.TailwaterElev = Solved.TailwaterElev;
        break;
    case SolveFor::Slope:
        Project.ChannelSlope = Solved.ChannelSlope;
        break;
    case SolveFor::Roughness:
    case SolveFor::MainRoughness:
    case SolveFor::OverbankRoughness:
        // All three are copied for each roughness unknown. Those the unknown did not touch hold
        // the values of the project that was solved.
        Project.LeftRough = Solved.LeftRough;
        Project.MainRough = Solved.MainRough;
        Project.RightRough = Solved.RightRough;
        break;
    case SolveFor::MainWidth:
        Project.MainWidth = Solved.MainWidth;
        break;
    }
}

} // namespace fluvix
