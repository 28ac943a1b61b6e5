/*
 * Parses the command line into a CliArgs, or gives one Problem text and nothing else. ParseCliArgs
 * finds the command, then walks the arguments: the Options table decides whether an option exists,
 * suits the command and takes a value, and ApplyOption checks and stores it. Operands are
 * collected on the way and sorted into view and project afterwards. Rules that involve several
 * options come last, so the order in which options are typed does not matter to them.
 */
#include "cli/CliArgs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>

namespace fluvix {
namespace {

// The format an output file's extension names (.png, .svg, .pdf, any case).
std::optional<PictureFormat> PictureFormatOf(const std::string& Path) {
    const std::size_t Dot = Path.find_last_of('.');
    // A slash after the last dot means the dot belongs to a directory: "out.d/plot" has no
    // extension.
    if (Dot == std::string::npos || Path.find('/', Dot) != std::string::npos) {
        return std::nullopt;
    }
    // The lambda below takes unsigned char because tolower is undefined for negative values, which
    // plain char may hold for non-ASCII bytes.
    std::string Ext = Path.substr(Dot + 1);
    std::transform(Ext.begin(), Ext.end(), Ext.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    if (Ext == "png") {
        return PictureFormat::Png;
    }
    if (Ext == "svg") {
        return PictureFormat::Svg;
    }
    if (Ext == "pdf") {
        return PictureFormat::Pdf;
    }
    return std::nullopt;
}

// TakesView means that the first operand is a view name, ahead of the project file.
struct CommandEntry {
    const char* Name;
    CliCommand Command;
    bool TakesView;
};

constexpr std::array<CommandEntry, 10> Commands = {{
    {"calc", CliCommand::Calc, false},
    {"summary", CliCommand::Summary, false},
    {"rating", CliCommand::Rating, false},
    {"profiles", CliCommand::Profiles, false},
    {"profile", CliCommand::Profile, false},
    {"plot", CliCommand::Plot, true},
    {"print", CliCommand::Print, true},
    {"sweep", CliCommand::Sweep, false},
    {"convert", CliCommand::Convert, false},
    {"solve", CliCommand::Solve, false},
}};

// Gives each command its own bit, so a set of commands fits in one unsigned. This needs every
// enumerator's value to stay below the number of bits in it.
constexpr unsigned Bit(CliCommand C) {
    return 1u << static_cast<unsigned>(C);
}

// TakesValue makes the parser consume the following argument as the option's value.
struct OptionEntry {
    const char* Name;
    bool TakesValue;
    // The commands it belongs to, as Bit()s.
    unsigned For;
};

constexpr unsigned Drawing = Bit(CliCommand::Plot) | Bit(CliCommand::Print);

constexpr unsigned Tables = Bit(CliCommand::Rating) | Bit(CliCommand::Profiles);

constexpr unsigned Texts = Tables | Bit(CliCommand::Summary);

constexpr unsigned Sweep = Bit(CliCommand::Sweep);

constexpr unsigned Convert = Bit(CliCommand::Convert);

constexpr unsigned Solve = Bit(CliCommand::Solve);

constexpr unsigned Profile = Bit(CliCommand::Profile);

// Each entry needs a branch in ApplyOption: a name without one would be accepted and silently
// ignored. The two spellings of the output option are separate entries that share a branch, so
// their command sets must be kept equal.
constexpr std::array<OptionEntry, 22> Options = {{
    {"--json", false, Bit(CliCommand::Calc) | Bit(CliCommand::Summary) | Sweep | Solve | Profile},
    {"--summary", false, Bit(CliCommand::Calc)},
    {"--from", true, Bit(CliCommand::Calc)},
    {"--jobs", true, Bit(CliCommand::Calc)},
    {"--scale", true, Sweep},
    {"--lf", false, Texts},
    {"--cr", false, Texts},
    {"--csv", false, Texts | Sweep | Profile},
    {"-o", true, Drawing | Convert | Solve},
    {"--output", true, Drawing | Convert | Solve},
    {"--units", true, Convert},
    {"--flow", true, Bit(CliCommand::Plot) | Solve | Profile},
    {"--control-depth", true, Profile},
    {"--length", true, Profile},
    {"--at-q", true, Bit(CliCommand::Plot)},
    {"--at-station", true, Bit(CliCommand::Plot)},
    {"--size", true, Bit(CliCommand::Plot)},
    {"--for", true, Solve},
    {"--depth", true, Solve},
    {"--elevation", true, Solve},
    {"--bankfull", false, Solve},
    {"--discharge", true, Solve},
}};

const std::vector<std::string> PlotViews = {"section", "rating", "profile"};
const std::vector<std::string> PrintViews = {"rating-table", "results", "rating-plot", "profiles"};

// Three names give "section, rating or profile". The test for the first name comes before the one
// for the last, so a single name gets no "or".
std::string Joined(const std::vector<std::string>& Names) {
    std::string Text;
    for (std::size_t I = 0; I < Names.size(); ++I) {
        Text += (I == 0 ? "" : I + 1 == Names.size() ? " or " : ", ") + Names[I];
    }
    return Text;
}

// The whole text must be consumed, so "12x", " 12", "+12" and an empty text are all refused, as is
// a number too large for int.
bool ParseWhole(std::string_view Text, int& Value) {
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    return Error == std::errc() && End == Text.data() + Text.size();
}

bool ParseReal(const std::string& Text, double& Value) {
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // from_chars also reads "inf" and "nan", which the isfinite test turns away.
    return Error == std::errc() && End == Text.data() + Text.size() && std::isfinite(Value);
}

// "800x600" splits at the first x. In "800x600x2" the second part is "600x2", which is not a whole
// number, so it is refused. Width and Height may already be changed when this returns false.
bool ParseSize(const std::string& Text, int& Width, int& Height) {
    const std::size_t X = Text.find_first_of("xX");
    if (X == std::string::npos) {
        return false;
    }
    const std::string_view All(Text);
    return ParseWhole(All.substr(0, X), Width) && ParseWhole(All.substr(X + 1), Height) &&
           Width >= 1 && Height >= 1 && Width <= MaxPictureSide && Height <= MaxPictureSide;
}

// Whether the product of the factor counts stays within MaxSweepCombinations,
// found without overflow.
bool FewEnoughCombinations(const std::vector<ScaleRequest>& Scales) {
    std::size_t Combinations = 1;
    for (const ScaleRequest& S : Scales) {
        // Dividing the limit avoids a product that could wrap. If the limit were 100 with 30
        // combinations so far, 100 / 30 is 3: three more factors pass (90) and four fail (120).
        // Combinations stays at least 1 because ParseScale never stores an empty factor list.
        if (S.Factors.size() > MaxSweepCombinations / Combinations) {
            return false;
        }
        Combinations *= S.Factors.size();
    }
    return true;
}

// FIELD=F1,F2,... of --scale.
bool ParseScale(const std::string& Text, std::vector<ScaleRequest>& Scales, std::string& Problem) {
    const std::size_t Equals = Text.find('=');
    // Without an equals sign this takes the whole text, and the test below then refuses it even if
    // it is a valid field name.
    const std::string Name = Text.substr(0, Equals);
    const std::optional<ScaleField> Field = ScaleFieldNamed(Name);
    if (Equals == std::string::npos || !Field) {
        Problem = "--scale needs FIELD=FACTOR,... with FIELD one of " +
                  std::string(ScaleFieldNames()) + ", not '" + Text + "'";
        return false;
    }
    // A second list for the same field is refused rather than merged or replaced.
    for (const ScaleRequest& S : Scales) {
        if (S.Field == *Field) {
            Problem = "--scale " + Name + " is given twice";
            return false;
        }
    }
    ScaleRequest Request{*Field, {}};
    std::size_t Start = Equals + 1;
    while (true) {
        // In "slope=0.9,1.1" Start is 6 and the comma is at 9, giving "0.9". Start then becomes
        // 10, no comma follows, so Comma is the size 13, giving "1.1" and ending the loop. An
        // empty piece, as in "slope=" or after a trailing comma, fails as a number.
        const std::size_t Comma = std::min(Text.find(',', Start), Text.size());
        double Factor = 0;
        if (!ParseReal(Text.substr(Start, Comma - Start), Factor)) {
            Problem = "--scale " + Name + " needs factors that are numbers, not '" +
                      Text.substr(Equals + 1) + "'";
            return false;
        }
        Request.Factors.push_back(Factor);
        if (Comma == Text.size()) {
            break;
        }
        Start = Comma + 1;
    }
    Scales.push_back(std::move(Request));
    return true;
}

// Stores one option that the table has already matched to the command. On false, Problem is set
// and the caller drops A. Repeating an option generally replaces its earlier value, but --from and
// a --scale of the same field refuse it.
bool ApplyOption(CliArgs& A, const std::string& Name, const std::string& Value,
                 std::string& Problem) {
    if (Name == "--json") {
        A.Json = true;
    } else if (Name == "--summary") {
        A.Summary = true;
    } else if (Name == "--from") {
        if (A.FromList) {
            Problem = "--from is given twice";
            return false;
        }
        // FromList records that the option was given, separately from the path, so the path's
        // content never has to signal it.
        A.FromList = true;
        A.From = Value;
    } else if (Name == "--jobs") {
        // Parsed into a local first, so A.Jobs stays unset unless the number is in range; when
        // unset, the batch uses the available cores.
        int Jobs = 0;
        if (!ParseWhole(Value, Jobs) || Jobs < 1 || Jobs > MaxJobs) {
            Problem = "--jobs needs a number of threads, 1 to " + std::to_string(MaxJobs) +
                      ", not '" + Value + "'";
            return false;
        }
        A.Jobs = Jobs;
    } else if (Name == "--scale") {
        return ParseScale(Value, A.Scales, Problem);
    } else if (Name == "--lf") {
        A.LineFeeds = true;
    } else if (Name == "--cr") {
        A.CarriageReturns = true;
    } else if (Name == "--csv") {
        A.Csv = true;
    } else if (Name == "-o" || Name == "--output") {
        A.Output = Value;
    } else if (Name == "--units") {
        A.Units = UnitSystemNamed(Value);
        if (!A.Units) {
            Problem = "--units needs us or si, not '" + Value + "'";
            return false;
        }
    } else if (Name == "--flow") {
        // Any whole number passes here, since how many flows there are depends on the project,
        // which has not been read yet.
        int Flow = 0;
        if (!ParseWhole(Value, Flow)) {
            Problem = "--flow needs a flow number, not '" + Value + "'";
            return false;
        }
        A.Flow = Flow;
    } else if (Name == "--for") {
        A.For = SolveForNamed(Value);
        if (!A.For) {
            Problem =
                "--for needs one of " + std::string(SolveForNames()) + ", not '" + Value + "'";
            return false;
        }
    } else if (Name == "--depth" || Name == "--elevation" || Name == "--discharge") {
        // Three options share this check. The conditional below yields the chosen field itself,
        // not a copy, so the assignment lands in A.
        double Number = 0;
        if (!ParseReal(Value, Number)) {
            Problem = Name + " needs a number, not '" + Value + "'";
            return false;
        }
        (Name == "--depth" ? A.Depth : Name == "--elevation" ? A.Elevation : A.Discharge) = Number;
    } else if (Name == "--bankfull") {
        A.Bankfull = true;
    } else if (Name == "--at-q" || Name == "--at-station" || Name == "--control-depth" ||
               Name == "--length") {
        double Number = 0;
        if (!ParseReal(Value, Number)) {
            Problem = Name + " needs a number, not '" + Value + "'";
            return false;
        }
        (Name == "--at-q"            ? A.AtQ
         : Name == "--at-station"    ? A.AtStation
         : Name == "--control-depth" ? A.ControlDepth
                                     : A.Length) = Number;
    } else if (Name == "--size") {
        if (!ParseSize(Value, A.Width, A.Height)) {
            Problem = "--size needs WIDTHxHEIGHT in pixels, each 1 to " +
                      std::to_string(MaxPictureSide) + ", not '" + Value + "'";
            return false;
        }
    }
    return true;
}

// The combinations that the option table alone does not rule out.
bool CheckDrawingArgs(CliArgs& A, std::string& Problem) {
    // An absent output option and an empty value are treated alike.
    if (A.Output.empty()) {
        Problem = "no output file given (-o FILE)";
        return false;
    }
    const std::optional<PictureFormat> Format = PictureFormatOf(A.Output);
    // An unrecognised extension leaves Format empty, which also differs from Pdf, so print reports
    // its own message for that case too.
    if (A.Command == CliCommand::Print && Format != PictureFormat::Pdf) {
        Problem = "print writes PDF: the output file must end in .pdf";
        return false;
    }
    if (!Format) {
        Problem = "the output file must end in .png, .svg or .pdf";
        return false;
    }
    A.Format = *Format;
    // These test whether the options were given, not their values, so "--at-q 0" counts as given.
    if (A.AtQ && A.AtStation) {
        Problem = "--at-q and --at-station exclude each other";
        return false;
    }
    if ((A.AtQ || A.AtStation) && A.View != "section") {
        Problem = "--at-q and --at-station belong to 'plot section'";
        return false;
    }
    // The check above has already tied --at-station to the section view, so a flow is accepted
    // with the profile view or with a station in a section.
    if (A.Flow && A.View != "profile" && !A.AtStation) {
        Problem = "--flow belongs to 'plot profile' and 'plot section --at-station'";
        return false;
    }
    return true;
}

// What solve needs beyond its options' own forms.
bool CheckSolveArgs(const CliArgs& A, std::string& Problem) {
    if (!A.For) {
        Problem = "solve needs the unknown: --for " + std::string(SolveForNames());
        return false;
    }
    // Counting the targets catches both none and several with one message. A depth of 0 still
    // counts as one, because presence is what is tested.
    const int Targets = (A.Depth ? 1 : 0) + (A.Elevation ? 1 : 0) + (A.Bankfull ? 1 : 0);
    if (Targets != 1) {
        Problem = "solve needs one of --depth D, --elevation E and --bankfull";
        return false;
    }
    if (A.Flow && A.Discharge) {
        Problem = "--flow and --discharge exclude each other";
        return false;
    }
    // The discharge cannot be both the unknown and a given value; for other unknowns it may come
    // from --discharge or --flow, but not both.
    if (*A.For == SolveFor::Discharge && A.Discharge) {
        Problem = "--for discharge solves for the discharge: give no --discharge";
        return false;
    }
    return true;
}

} // namespace

// Returns nothing exactly when Problem has been set. A request for help returns a CliArgs with its
// default values, so the default Command has to remain the one that shows help.
std::optional<CliArgs> ParseCliArgs(const std::vector<std::string>& Args, std::string& Problem) {
    CliArgs A;
    if (Args.empty()) {
        Problem = "no command given";
        return std::nullopt;
    }
    if (Args[0] == "--help" || Args[0] == "-h") {
        return A;
    }
    if (Args[0] == "--version") {
        A.Command = CliCommand::Version;
        return A;
    }
    if (Args[0] == "selftest") {
        // selftest is handled before the command table, so none of the options in the table reach
        // it.
        if (Args.size() > 1) {
            Problem = "selftest takes no arguments";
            return std::nullopt;
        }
        A.Command = CliCommand::SelfTest;
        return A;
    }
    const auto Entry = std::find_if(Commands.begin(), Commands.end(),
                                    [&](const CommandEntry& C) { return Args[0] == C.Name; });
    if (Entry == Commands.end()) {
        Problem = "unknown command '" + Args[0] + "'";
        return std::nullopt;
    }
    A.Command = Entry->Command;

    std::vector<std::string> Operands;
    bool OptionsEnded = false;
    for (std::size_t I = 1; I < Args.size(); ++I) {
        const std::string& Arg = Args[I];
        // After the first "--" every argument is an operand, which lets a file name start with a
        // dash. A second "--" is itself an operand.
        if (!OptionsEnded && Arg == "--") {
            OptionsEnded = true;
            continue;
        }
        // An empty argument and a lone "-" are operands as well, not options.
        if (OptionsEnded || Arg.size() < 2 || Arg[0] != '-') {
            Operands.push_back(Arg);
            continue;
        }
        if (Arg == "--help" || Arg == "-h") {
            // A fresh CliArgs discards the command and options gathered so far. Arguments are
            // checked from left to right, so an error before --help is reported instead of the
            // help.
            return CliArgs{};
        }
        const auto Option = std::find_if(Options.begin(), Options.end(),
                                         [&](const OptionEntry& O) { return Arg == O.Name; });
        if (Option == Options.end()) {
            Problem = "unknown option '" + Arg + "'";
            return std::nullopt;
        }
        // The option's command set is tested before its value is read, so an option that does not
        // apply is reported as such even when its value is missing.
        if ((Option->For & Bit(A.Command)) == 0) {
            Problem = "option '" + Arg + "' does not apply to '" + Entry->Name + "'";
            return std::nullopt;
        }
        std::string Value;
        if (Option->TakesValue) {
            if (I + 1 == Args.size()) {
                Problem = "option '" + Arg + "' needs a value";
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like, so "--elevation -2.5" works, and
            // "-o --help" names an output file.
            Value = Args[++I];
        }
        if (!ApplyOption(A, Arg, Value, Problem)) {
            return std::nullopt;
        }
    }

    // Index of the operand that should be the project: 1 once a view has been taken, otherwise 0.
    std::size_t Next = 0;
    if (Entry->TakesView) {
        const std::vector<std::string>& Views =
            A.Command == CliCommand::Plot ? PlotViews : PrintViews;
        if (Operands.empty()) {
            Problem = std::string("no view given to ") + Entry->Name + " (" + Joined(Views) + ")";
            return std::nullopt;
        }
        A.View = Operands[Next++];
        if (std::find(Views.begin(), Views.end(), A.View) == Views.end()) {
            Problem =
                "unknown view '" + A.View + "' for " + Entry->Name + " (" + Joined(Views) + ")";
            return std::nullopt;
        }
    }
    // calc alone accepts several projects. With a list even zero named ones will do; a single
    // project without a list goes to the last branch and is not a batch.
    if (A.Command == CliCommand::Calc && (A.FromList || Operands.size() > 1)) {
        A.Batch = true;
        A.Projects = Operands;
    } else if (Operands.size() == Next) {
        Problem = "no project file given";
        return std::nullopt;
    } else if (Operands.size() > Next + 1) {
        Problem = "more than one project given";
        return std::nullopt;
    } else {
        A.Project = Operands[Next];
    }
    if (A.Command == CliCommand::Sweep && A.Scales.empty()) {
        Problem = "sweep needs at least one --scale FIELD=FACTOR,...";
        return std::nullopt;
    }
    // Tested once all --scale options are in, because the limit applies to the product of their
    // factor counts.
    if (A.Command == CliCommand::Sweep && !FewEnoughCombinations(A.Scales)) {
        Problem = "the --scale factors give more than " + std::to_string(MaxSweepCombinations) +
                  " combinations, the most a sweep calculates";
        return std::nullopt;
    }
    if (A.Command == CliCommand::Convert && !A.Units) {
        Problem = "convert needs --units us or --units si";
        return std::nullopt;
    }
    // convert must have an output file, whereas solve accepts the option without needing it.
    if (A.Command == CliCommand::Convert && A.Output.empty()) {
        Problem = "no output file given (-o FILE)";
        return std::nullopt;
    }
    // The option table admits both of these for calc separately; that one needs the other can be
    // seen only after all arguments are read.
    if (A.Summary && !A.Json) {
        Problem = "--summary goes with --json";
        return std::nullopt;
    }
    if (A.Json && A.Csv) {
        Problem = "--json and --csv exclude each other";
        return std::nullopt;
    }
    if (A.CarriageReturns && A.LineFeeds) {
        Problem = "--cr and --lf exclude each other";
        return std::nullopt;
    }
    // Commands that write lines accept --lf with JSON or CSV, since it asks for the ending those
    // forms already have; only --cr conflicts.
    if (A.CarriageReturns && A.Json) {
        Problem = "--cr and --json exclude each other: JSON lines end in a line feed";
        return std::nullopt;
    }
    if (A.CarriageReturns && A.Csv) {
        Problem = "--cr and --csv exclude each other: CSV lines end in a line feed";
        return std::nullopt;
    }
    // Runs after the view is known to be valid, since its rules depend on A.View, and it also
    // fills in A.Format.
    if (Entry->TakesView && !CheckDrawingArgs(A, Problem)) {
        return std::nullopt;
    }
    if (A.Command == CliCommand::Solve && !CheckSolveArgs(A, Problem)) {
        return std::nullopt;
    }
    return A;
}

} // namespace fluvix
