#pragma once

#include "calculation/ProjectScaling.h"
#include "model/Units.h"
#include "platform/PictureFormat.h"
#include "solve/SolveUnknown.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace fluvix {

enum class CliCommand {
    Help,
    Version,
    Calc,
    Rating,
    Profiles,
    Plot,
    Print,
    Summary,
    Profile,
    Sweep,
    Solve,
    SelfTest,
    Convert
};

// The most threads --jobs accepts.
inline constexpr int MaxJobs = 1024;

// The most combinations of factors a sweep calculates: more is refused before
// any is run, as a slip of the command line rather than a sweep to wait for.
inline constexpr std::size_t MaxSweepCombinations = 1000000;

// One --scale of a sweep: a field and the factors to multiply it by.
struct ScaleRequest {
    ScaleField Field = ScaleField::Roughness;
    std::vector<double> Factors;
};

// A command line of fluvix-cli, checked for its form; whether the project has
// the flow or station asked for is the command's to find out.
struct CliArgs {
    CliCommand Command = CliCommand::Help;
    // The one project of every command but a calc of several.
    std::string Project;
    // calc of several projects (Batch): those named, then those of the list
    // file From ("-" for standard input) when FromList is set.
    bool Batch = false;
    std::vector<std::string> Projects;
    bool FromList = false;
    std::string From;
    // calc of several projects: the threads to calculate on.
    std::optional<int> Jobs;
    // sweep: the fields and factors, in the order given.
    std::vector<ScaleRequest> Scales;
    // plot: section, rating or profile; print: rating-table, results,
    // rating-plot or profiles.
    std::string View;
    std::string Output;
    PictureFormat Format = PictureFormat::Png;
    bool Json = false;
    // calc with --json: the hydraulic summary as the report's last key.
    bool Summary = false;
    // rating, profiles and summary: end lines in the clipboard's lone carriage returns
    // (--cr) rather than in line feeds.
    bool CarriageReturns = false;
    bool LineFeeds = false; // --lf given, the default's own name
    // rating, profiles, summary and sweep: the table as CSV instead of text.
    bool Csv = false;
    // convert: the unit system to convert the project into.
    std::optional<UnitSystem> Units;
    std::optional<int> Flow;
    // solve: the unknown, the chosen depth (one of the three) and the
    // discharge to carry instead of the flow's.
    std::optional<SolveFor> For;
    std::optional<double> Depth, Elevation, Discharge;
    bool Bankfull = false;
    // profile: the control depth and the reach length.
    std::optional<double> ControlDepth;
    std::optional<double> Length;
    std::optional<double> AtQ;
    std::optional<double> AtStation;
    int Width = 1000;
    int Height = 1000;
};

// Parses the arguments after the program name. On a usage error returns
// nothing and says why in Problem.
std::optional<CliArgs> ParseCliArgs(const std::vector<std::string>& Args, std::string& Problem);

} // namespace fluvix
