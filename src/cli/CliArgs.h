#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fluvix {

enum class CliCommand { Help, Version, Calc, Rating, Profiles, Plot, Print, Summary };

enum class PictureFormat { Png, Svg, Pdf };

// A command line of fluvix-cli, checked for its form; whether the project has
// the flow or station asked for is the command's to find out.
struct CliArgs {
    CliCommand Command = CliCommand::Help;
    std::string Project;
    // plot: section, rating or profile; print: rating-table, results,
    // rating-plot or profiles.
    std::string View;
    std::string Output;
    PictureFormat Format = PictureFormat::Png;
    bool Json = false;
    // rating, profiles and summary: end lines in the clipboard's lone carriage returns
    // (--cr) rather than in line feeds.
    bool CarriageReturns = false;
    bool LineFeeds = false; // --lf given, the default's own name
    // rating and profiles: the table as CSV instead of the clipboard text.
    bool Csv = false;
    std::optional<int> Flow;
    std::optional<double> AtQ;
    std::optional<double> AtStation;
    int Width = 1000;
    int Height = 1000;
};

// The largest picture side --size accepts, in pixels.
inline constexpr int MaxPictureSide = 8000;

// The format an output file's extension names (.png, .svg, .pdf, any case).
std::optional<PictureFormat> PictureFormatOf(const std::string& Path);

// Parses the arguments after the program name. On a usage error returns
// nothing and says why in Problem.
std::optional<CliArgs> ParseCliArgs(const std::vector<std::string>& Args, std::string& Problem);

} // namespace fluvix
