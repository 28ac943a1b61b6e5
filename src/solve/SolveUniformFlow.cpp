#include "solve/SolveUniformFlow.h"

#include "calculation/CalcInputCheck.h"
#include "hydraulics/DepthSolvers.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Workspace.h"
#include "solve/ChannelCapacity.h"
#include "solve/Crossings.h"
#include "solve/UniformDischarge.h"

#include <cmath>
#include <memory>

namespace fluvix {
namespace {

constexpr double RelativeTolerance = 1e-12;
// A slope or roughness is searched this many decades either side of the
// project's own value; a width from a micrometre to 10 km.
constexpr double SearchDecades = 12;
constexpr int PointsPerDecade = 8;
constexpr double SmallestWidth = 1e-6;
constexpr double LargestWidth = 10000;
// A normal depth further than this from the chosen depth is another depth
// that carries the same discharge, not the solver's tolerance.
constexpr double OtherDepthMargin = 0.01;

std::string Number(double Value) {
    return SignificantText(Value, 6);
}

SolveOutcome Failed(std::string Error) {
    return {std::nullopt, std::move(Error)};
}

// The calculation's own input checks, with the unknown set to a value that
// passes them: the unknown may be missing from the project.
std::optional<std::string> CheckKnownInputs(const ProjectData& Project, SolveFor For) {
    const bool Replaced = For != SolveFor::Discharge && For != SolveFor::Roughness;
    return CheckCalcInputs(Replaced ? WithUnknown(Project, For, 1) : Project);
}

std::optional<double> TargetDepth(const ProjectData& Project, const SolveRequest& Request,
                                  std::string& Error) {
    double Depth = Request.TargetValue;
    if (Request.Target == SolveTarget::Bankfull) {
        const auto Bankfull = BankfullDepth(Project);
        if (!Bankfull) {
            Error = Msg::SolveNoBank;
            return std::nullopt;
        }
        Depth = *Bankfull;
    } else if (Request.Target == SolveTarget::Elevation) {
        const double Datum = DatumElev(Project);
        Depth = Request.TargetValue - Datum;
        if (!(Depth > 0) || !std::isfinite(Depth)) {
            Error = Msg::SolveElevationNotAbove + Number(Datum) + Msg::SolveElevationDatum;
            return std::nullopt;
        }
    }
    if (!(Depth > 0) || !std::isfinite(Depth)) {
        Error = Msg::SolveDepthNotPositive;
        return std::nullopt;
    }
    return Depth;
}

std::string NoFlow(int Flow, int FlowCount) {
    return Msg::SolveNoFlowStart + std::to_string(Flow) + Msg::SolveNoFlowCount +
           std::to_string(FlowCount) + Msg::SolveNoFlowEnd;
}

// The discharge to carry: the one given, or that of the flow.
std::optional<double> TargetDischarge(const ProjectData& Project, const SolveRequest& Request,
                                      std::string& Error) {
    if (Request.Discharge) {
        if (!(*Request.Discharge > 0) || !std::isfinite(*Request.Discharge)) {
            Error = Msg::SolveDischargeNotPositive;
            return std::nullopt;
        }
        return *Request.Discharge;
    }
    if (Request.Flow < 1 || Request.Flow > Project.FlowCount) {
        Error = NoFlow(Request.Flow, Project.FlowCount);
        return std::nullopt;
    }
    return Project.Discharge[Request.Flow];
}

std::vector<double> Around(double Reference) {
    const double Span = std::pow(10.0, SearchDecades);
    return LogGrid(Reference / Span, Reference * Span, PointsPerDecade);
}

double Positive(double Value, double Fallback) {
    return Value > 0 && std::isfinite(Value) ? Value : Fallback;
}

// The values of the unknown searched, ascending.
std::vector<double> SearchGrid(const ProjectData& Project, SolveFor For) {
    const double MainRough = Positive(Project.MainRough, 0.03);
    switch (For) {
    case SolveFor::Slope:
        return Around(Positive(Project.ChannelSlope, 0.001));
    case SolveFor::MainRoughness:
        return Around(MainRough);
    case SolveFor::OverbankRoughness:
        return Around(Positive(Project.LeftRough, Positive(Project.RightRough, MainRough)));
    case SolveFor::MainWidth:
        return LogGrid(SmallestWidth, LargestWidth, PointsPerDecade);
    case SolveFor::Roughness:
    case SolveFor::Discharge:
        break;
    }
    return Around(1);
}

std::string NoSolution(SolveFor For, const std::vector<double>& Grid, double Q, double Depth,
                       const Crossings& Found) {
    const bool TooMuch = Q > Found.Highest;
    return Msg::SolveNoSolutionStart + std::string(SolveForWords(For)) + Msg::SolveNoSolutionFrom +
           Number(Grid.front()) + Msg::SolveNoSolutionTo + Number(Grid.back()) +
           Msg::SolveNoSolutionGives + Number(Q) + Msg::SolveNoSolutionAtDepth + Number(Depth) +
           (TooMuch ? Msg::SolveAtMost : Msg::SolveAtLeast) +
           Number(TooMuch ? Found.Highest : Found.Lowest) + Msg::SolveDischargeUnit;
}

// The project with Q as the discharge of Flow, which is created, its
// tailwater at the depth, when the project has no flows.
ProjectData WithDischarge(const ProjectData& Base, int Flow, double Q, double Depth) {
    ProjectData Project = Base;
    if (Project.FlowCount == 0) {
        Project.FlowCount = 1;
        Project.TailwaterElev[1] = DatumElev(Project) + Depth;
    }
    Project.Discharge[Flow] = Q;
    return Project;
}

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

} // namespace

SolveOutcome SolveUniformFlow(const ProjectData& Project, const SolveRequest& Request) {
    const SolveFor For = Request.For;
    if (For == SolveFor::MainWidth && Project.Shape != ChannelShape::Rectangular &&
        Project.Shape != ChannelShape::Trapezoidal) {
        return Failed(Msg::SolveMainWidthShape);
    }
    if (auto Problem = CheckKnownInputs(Project, For)) {
        return Failed(*Problem);
    }
    std::string Error;
    const auto Depth = TargetDepth(Project, Request, Error);
    if (!Depth) {
        return Failed(Error);
    }
    std::optional<double> Q;
    if (For == SolveFor::Discharge) {
        const int Flows = Project.FlowCount > 0 ? Project.FlowCount : 1;
        if (Request.Flow < 1 || Request.Flow > Flows) {
            return Failed(NoFlow(Request.Flow, Project.FlowCount));
        }
    } else if (Q = TargetDischarge(Project, Request, Error); !Q) {
        return Failed(Error);
    }

    const auto W = std::make_unique<Workspace>();
    W->Project = Project;
    double Trial = *Depth;
    if (!ComputeSectionProps(*W, Trial)) {
        return Failed(Msg::SolveSectionTooLarge + Number(*Depth) + " m");
    }
    if (For == SolveFor::OverbankRoughness && !(W->Props.LeftArea > 0) &&
        !(W->Props.RightArea > 0)) {
        return Failed(Msg::SolveOverbanksDry + Number(*Depth) + Msg::SolveOverbanksDryEnd);
    }

    SolveAnswer Answer;
    Answer.For = For;
    Answer.Depth = *Depth;
    if (For == SolveFor::Discharge) {
        const double Carried = UniformDischargeAt(*W, *Depth);
        if (!(Carried > 0) || !std::isfinite(Carried)) {
            return Failed(Msg::SolveNoDischargeAt + Number(*Depth) + " m");
        }
        Answer.Discharge = Carried;
        Answer.Solutions = {Carried};
        Answer.Project = WithDischarge(Project, Request.Flow, Carried, *Depth);
    } else {
        const std::vector<double> Grid = SearchGrid(Project, For);
        const Crossings Found = FindCrossings(
            [&](double Value) {
                W->Project = WithUnknown(Project, For, Value);
                return UniformDischargeAt(*W, *Depth);
            },
            Grid, *Q, RelativeTolerance);
        if (Found.Roots.empty()) {
            return Failed(NoSolution(For, Grid, *Q, *Depth, Found));
        }
        Answer.Discharge = *Q;
        Answer.Solutions = Found.Roots;
        Answer.Project = WithUnknown(Project, For, Found.Roots.front());
    }
    Answer.NormalDepth = NormalDepthOf(Answer.Project, Answer.Discharge);
    if (Answer.NormalDepth && std::fabs(*Answer.NormalDepth - *Depth) > OtherDepthMargin) {
        Answer.Warnings.push_back(Msg::SolveOtherNormalDepth + Number(*Answer.NormalDepth) +
                                  Msg::SolveOtherNormalDepthEnd);
    }
    return {std::move(Answer), {}};
}

} // namespace fluvix
