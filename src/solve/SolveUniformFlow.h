#pragma once

#include "model/ProjectData.h"
#include "solve/SolveUnknown.h"

#include <optional>
#include <string>
#include <vector>

namespace fluvix {

// What the chosen depth is given as.
enum class SolveTarget {
    Depth,     // a depth above the datum
    Elevation, // a water-surface elevation
    Bankfull,  // the bank-full depth of the section
};

// Depths, elevations and discharges are in the project's units throughout.
struct SolveRequest {
    SolveFor For = SolveFor::Discharge;
    SolveTarget Target = SolveTarget::Depth;
    double TargetValue = 0; // the depth or the elevation
    // The flow whose discharge is the target, or, solving for the discharge,
    // the flow the solved project gets it in.
    int Flow = 1;
    std::optional<double> Discharge; // the target instead of the flow's
};

struct SolveAnswer {
    SolveFor For = SolveFor::Discharge;
    double Depth = 0, Discharge = 0;
    // Every value of the unknown that carries Discharge at Depth, ascending;
    // for Roughness the factors. The first is the answer.
    std::vector<double> Solutions;
    // The project with the first solution; solving for the discharge, with it
    // as the discharge of the flow (a new flow 1 with its tailwater at the
    // depth when the project has none).
    ProjectData Project;
    // The normal depth of Project at Discharge, by the program's solver.
    std::optional<double> NormalDepth;
    // Anything the engineer should know about the answer.
    std::vector<std::string> Warnings;

    double Value() const { return Solutions.front(); }
};

// The request for For at one target: bank-full when asked, else the
// elevation when given, else the depth.
SolveRequest RequestAt(SolveFor For, std::optional<double> Depth, std::optional<double> Elevation,
                       bool Bankfull, int Flow, std::optional<double> Discharge);

// An answer, or the reason there is none.
struct SolveOutcome {
    std::optional<SolveAnswer> Answer;
    std::string Error;
};

// Solves uniform flow in Project for the unknown of Request: the value at
// which the uniform discharge at the chosen depth equals the target to 1e-12
// relative, searched over every positive value (a width up to 10 km). A US
// project is solved in SI, and the answer and its messages come back in
// feet and cfs.
SolveOutcome SolveUniformFlow(const ProjectData& Project, const SolveRequest& Request);

// Copies into Project the fields the answer's unknown changed in its solved
// project (the roughness values, the slope or the width; the flows for the
// discharge), and nothing else.
void CopySolvedFields(const SolveAnswer& Answer, ProjectData& Project);

} // namespace fluvix
