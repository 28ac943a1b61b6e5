/*
 * Routes one command line to one command and turns the result into the exit status of the process.
 * main first puts a StandardOutput under std::cout; RunCommand then parses the arguments, answers
 * a parse problem with the usage text and status 2, and otherwise calls the function of the chosen
 * command. The status comes back through Finish, which can still change it to 1 when output was
 * lost. A new command needs a case in the switch and its lines in both texts.
 */
#include "cli/CalcBatch.h"
#include "cli/CalcCommand.h"
#include "cli/CliArgs.h"
#include "cli/ConvertCommand.h"
#include "cli/DrawingProgram.h"
#include "cli/ProfileCommand.h"
#include "cli/SolveCommand.h"
#include "cli/StandardOutput.h"
#include "cli/SummaryCommand.h"
#include "cli/SweepCommand.h"
#include "cli/TableCommands.h"
#include "insight/SelfTest.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// The short form, shown on standard error after a usage problem, while Help answers --help on
// standard output. Adjacent literals join with nothing between them, so each line must carry its
// own line feed. Help lists the same commands, and the two have to be changed together.
constexpr const char* Usage =
    "Usage: fluvix-cli calc PROJECT [--json]\n"
    "       fluvix-cli calc PROJECT --json --summary\n"
    "       fluvix-cli calc PROJECT... | --from LIST [--json [--summary]] [--jobs N]\n"
    "       fluvix-cli sweep PROJECT --scale FIELD=F1,F2,... [--scale ...] [--json | --csv]\n"
    "       fluvix-cli rating|profiles PROJECT [--cr | --csv]\n"
    "       fluvix-cli summary PROJECT [--json | --cr | --csv]\n"
    "       fluvix-cli solve PROJECT --for FIELD (--depth D | --elevation E | --bankfull)\n"
    "                  [--flow N | --discharge Q] [--json] [-o SOLVED.fvx]\n"
    "       fluvix-cli profile PROJECT [--flow N] [--control-depth Y] [--length L]\n"
    "                  [--json | --csv]\n"
    "       fluvix-cli selftest\n"
    "       fluvix-cli convert PROJECT --units us|si -o OUT.fvx\n"
    "       fluvix-cli plot section|rating|profile PROJECT -o FILE [--flow N]\n"
    "                  [--at-q Q | --at-station S] [--size WxH]\n"
    "       fluvix-cli print rating-table|results|rating-plot|profiles PROJECT -o FILE.pdf\n"
    "       fluvix-cli --help | --version\n";

// Some of its facts are fixed in code elsewhere and must be changed with it. The 4096-byte line
// limit is MaxListLine, the sweep columns from Flow to CurveLength are ResultNames in
// SweepRows.cpp, and the default flow 1 of solve is set in RunSolveCommand. Status 2 is what
// UsageError returns, and the statement that output which could not be written gives 1 rests on
// StandardOutput::Finish.
constexpr const char* Help =
    "fluvix-cli - batch calculations of Fluvix, open-channel hydraulics in SI or US\n"
    "customary units\n"
    "\n"
    "Every command reads the project file and calculates it the same way: depth\n"
    "table, rating curve and the water-surface profile of every flow.\n"
    "\n"
    "Usage:\n"
    "  fluvix-cli calc PROJECT [--json]\n"
    "      Prints the rating table and the profile results; with --json as one\n"
    "      JSON object whose numbers read back as the same doubles.\n"
    "  fluvix-cli calc PROJECT --json --summary\n"
    "      The JSON object with the hydraulic summary as its last key, \"Summary\"\n"
    "      (also for several projects).\n"
    "  fluvix-cli calc PROJECT... [--from LIST] [--json [--summary]] [--jobs N]\n"
    "      Calculates several projects: those named, then those listed one a line\n"
    "      in the file LIST (- for standard input). Each report comes in the\n"
    "      order given, as text after a line \"==> PATH <==\", or with --json as\n"
    "      one line of JSON (JSON Lines) with \"File\" as its first key. A project\n"
    "      that cannot be read or calculated gives its message on standard error,\n"
    "      with --json also a line {\"File\": ..., \"Error\": ...}, and the others\n"
    "      are still calculated. --jobs N calculates on N threads, by default one\n"
    "      per core; the output is the same for every N. LIST must be a regular\n"
    "      file or a pipe, its lines at most 4096 bytes.\n"
    "  fluvix-cli sweep PROJECT --scale FIELD=F1,F2,... [--scale ...] [--json | --csv]\n"
    "      Calculates a copy of the project for every combination of the factors\n"
    "      (the first --scale varying slowest), FIELD multiplied by the factor:\n"
    "        roughness            all three subsection values\n"
    "        main-roughness       the main channel's\n"
    "        overbank-roughness   the left and right overbanks'\n"
    "        slope                the channel slope\n"
    "        discharge            every flow\n"
    "        tailwater            every tailwater depth above the datum\n"
    "      One row per combination and flow: the factors, Flow, Discharge,\n"
    "      NormalDepth, CriticalDepth, ProfileType, the water-surface elevation at\n"
    "      the downstream and the upstream end of the profile (DownstreamWSElev,\n"
    "      UpstreamWSElev) and its length (CurveLength), as aligned text, JSON\n"
    "      Lines (--json) or CSV with a header row (--csv). A combination that\n"
    "      cannot be calculated gives one row with its Error instead, and its\n"
    "      message on standard error. At most 1000000 combinations.\n"
    "  fluvix-cli rating PROJECT [--cr | --csv]\n"
    "  fluvix-cli profiles PROJECT [--cr | --csv]\n"
    "      Prints the text that Copy puts on the clipboard: the rating table, or\n"
    "      the profile results and profile table. Fields are separated by tabs and\n"
    "      lines end in a line feed (--lf); --cr ends them in a carriage return\n"
    "      alone, byte for byte as the clipboard gets them. --csv writes the\n"
    "      table as CSV instead: a header row of the --json names, one row per\n"
    "      table row (profiles: per profile point of every flow), every number in\n"
    "      full precision with '.' as the decimal point.\n"
    "  fluvix-cli summary PROJECT [--json | --cr | --csv]\n"
    "      Prints the hydraulic summary as Copy puts it on the clipboard: its\n"
    "      warnings, the table of the flows (every critical depth, the quantities\n"
    "      at normal and critical depth, the accuracy of each curve, the jump),\n"
    "      the table of the rating rows and the capacity at bank-full; lines end\n"
    "      as for rating. With --json as\n"
    "      one JSON object, the \"Summary\" key of calc --json --summary. With --csv as\n"
    "      CSV: one table per list of the JSON object (Flows, CriticalDepths,\n"
    "      EnergyMinima, Curve.ReferenceDepths, RatingRows, RatingChecks, and\n"
    "      last Capacity), each with a header row of the JSON names and after an\n"
    "      empty line; a column within an item is named by its JSON path\n"
    "      (AtNormalDepth.Froude), the lists within a flow have a row per element\n"
    "      after Flow, and null is empty.\n"
    "  fluvix-cli solve PROJECT --for FIELD (--depth D | --elevation E | --bankfull)\n"
    "                  [--flow N | --discharge Q] [--json] [-o SOLVED.fvx]\n"
    "      Solves uniform flow for one unknown, FIELD, so that the section carries\n"
    "      the discharge of flow N (default 1), or Q, at the chosen depth:\n"
    "        discharge            the discharge at the depth (no --discharge)\n"
    "        slope                the channel slope\n"
    "        roughness            one factor on all three subsection values\n"
    "        main-roughness       the main channel's\n"
    "        overbank-roughness   one value for both overbanks\n"
    "        main-width           the main channel width (rectangular and\n"
    "                             trapezoidal sections)\n"
    "      The depth is D above the datum of the rating table, the water surface\n"
    "      at elevation E, or the bank-full depth (the lower bank); D, E and Q\n"
    "      and the answer are in the project's units.\n"
    "      Prints the solved value with the depth, the discharge and the solved\n"
    "      project's normal depth, every solution where several values carry the\n"
    "      discharge; --json as one object (For, Value, Depth, Discharge,\n"
    "      Solutions, NormalDepth, LeftRough, MainRough, RightRough, ChannelSlope,\n"
    "      MainWidth, Warnings). -o writes the project with the first solution,\n"
    "      for --for discharge as the discharge of flow N (a new flow 1 when the\n"
    "      project has none).\n"
    "  fluvix-cli profile PROJECT [--flow N] [--control-depth Y] [--length L] [--json | --csv]\n"
    "      The water-surface profile of flow N (default 1) from a control depth Y\n"
    "      above the datum (default the flow's tailwater depth): its type (M1, M2,\n"
    "      M3 upstream or downstream from the control, S1, S2, S3), normal,\n"
    "      critical, control and end depth and length, and 51 stations from the\n"
    "      control to the end of the curve or to L if that is shorter, each with\n"
    "      Station, Depth, WSElev, Velocity, SpecificEnergy, FrictionSlope and\n"
    "      EnergyElev. The length holds to 1e-6 of the direct step's limit and\n"
    "      the depths to 1e-5 m. As text (a heading, then the tab-separated\n"
    "      station table), one JSON object (--json) or CSV of the stations (--csv).\n"
    "  fluvix-cli selftest\n"
    "      Calculates the cases bundled with the program against closed forms\n"
    "      and hand calculations of their own (depths in a rectangle, a US\n"
    "      trapezoid and a compound section, the roughness-height law, a jump's\n"
    "      sequent depth, an M1 curve's length) and prints each one's reference\n"
    "      and computed value, its tolerance and whether they agree within it;\n"
    "      exit status 0 only when every case passes.\n"
    "  fluvix-cli convert PROJECT --units us|si -o OUT.fvx\n"
    "      Writes the project to OUT.fvx with every stored value in US customary\n"
    "      units (ft, cfs, a roughness height k in ft) or in SI (m, cms). Every\n"
    "      output of a US project is in its units: JSON, CSV, tables and plots.\n"
    "  fluvix-cli plot section|rating|profile PROJECT -o FILE [options]\n"
    "      Draws a plot as it shows on screen into FILE, a PNG, SVG or PDF picture\n"
    "      by its extension (.png, .svg, .pdf).\n"
    "        section            the cross-section without water\n"
    "        section --at-q Q   the cross-section with the water surface at\n"
    "                           discharge Q, as a click on the rating plot shows it\n"
    "        section --at-station S [--flow N]\n"
    "                           the cross-section at station S (m) of the profile of\n"
    "                           flow N, as a click on the profile plot shows it\n"
    "        rating             the rating curve\n"
    "        profile [--flow N] the water-surface profile of flow N\n"
    "      --flow N     the flow, 1 to the project's number of flows; default 1\n"
    "      --size WxH   the picture in pixels, each side 1 to 8000; default\n"
    "                   1000x1000. Text and lines grow with pictures above 1000\n"
    "                   pixels a side.\n"
    "  fluvix-cli print rating-table|results|rating-plot|profiles PROJECT -o FILE.pdf\n"
    "      Prints what the Print command prints from that view into a PDF, each\n"
    "      document a page, in order: rating-table gives the input report and the\n"
    "      rating table; results the results and profile tables; rating-plot the\n"
    "      rating curve; profiles the profile plots, two flows a page.\n"
    "  fluvix-cli --help       Shows this text.\n"
    "  fluvix-cli --version    Shows the version.\n"
    "\n"
    "An output file that exists is replaced only once the new one is complete.\n"
    "\n"
    "The plot and print commands are carried out by the program fluvix-draw,\n"
    "found beside fluvix-cli or else on PATH.\n"
    "\n"
    "Exit status: 0 success; 1 the project (or any of several, or any combination\n"
    "of a sweep) could not be read or calculated, has not what was asked for (a\n"
    "flow, a discharge or station on the plot, a solution of solve), or the\n"
    "output could not be written (the message goes to standard error), or a\n"
    "case of selftest failed; 2 a usage error.\n";

// Csv is tested first, so it wins over CarriageReturns when both are set, and with neither the
// clipboard text gets line feeds. Rating and profiles share this choice; summary makes its own
// from the same two flags, as it also has JSON.
fluvix::TableForm TableFormOf(const fluvix::CliArgs& Args) {
    return Args.Csv               ? fluvix::TableForm::Csv
           : Args.CarriageReturns ? fluvix::TableForm::Clipboard
                                  : fluvix::TableForm::ClipboardLineFeeds;
}

// The problem comes first on its own line and the whole Usage text after it, both on standard
// error, so a script reading standard output receives nothing. The 2 lets a caller tell a wrong
// command line from a project that failed, which gives 1.
int UsageError(const std::string& Problem) {
    std::cerr << "fluvix-cli: " << Problem << '\n' << Usage;
    return 2;
}

// The command of the command line; its exit status.
int RunCommand(int Argc, char** Argv) {
    std::string Problem;
    // The range starts at Argv + 1 to leave out the program name: for fluvix-cli calc a.fvx the
    // parser gets calc and a.fvx. Problem is read only when no result comes back.
    const auto Args = fluvix::ParseCliArgs({Argv + 1, Argv + Argc}, Problem);
    if (!Args) {
        return UsageError(Problem);
    }
    // Every case returns, so no command runs on into the next. By now std::cout writes through the
    // StandardOutput that main made, so a command that flushes and tests the stream it was given
    // sees a failed write itself.
    switch (Args->Command) {
    case fluvix::CliCommand::Help:
        // Status 0 is returned without testing the stream: text still waiting in the buffer is
        // flushed by Finish, which gives 1 if it cannot be written.
        std::cout << Help;
        return 0;
    case fluvix::CliCommand::Version:
        std::cout << "fluvix-cli " << FLUVIX_VERSION << '\n';
        return 0;
    case fluvix::CliCommand::Calc:
        // A batch gets the whole of Args; a single project needs only its path and the form that
        // CalcFormOf derives.
        return Args->Batch ? fluvix::RunCalcBatch(*Args, std::cout, std::cerr)
                           : fluvix::RunCalcCommand(Args->Project, fluvix::CalcFormOf(*Args),
                                                    std::cout, std::cerr);
    case fluvix::CliCommand::Sweep:
        // Sweep, like solve, takes the project path from Args itself, so no separate path is
        // passed.
        return fluvix::RunSweepCommand(*Args, std::cout, std::cerr);
    case fluvix::CliCommand::Rating:
        return fluvix::RunRatingTextCommand(Args->Project, TableFormOf(*Args), std::cout,
                                            std::cerr);
    case fluvix::CliCommand::Profiles:
        return fluvix::RunProfilesTextCommand(Args->Project, TableFormOf(*Args), std::cout,
                                              std::cerr);
    case fluvix::CliCommand::Summary:
        // The function opens the path in its first argument and uses Args for the output form
        // alone.
        return fluvix::RunSummaryCommand(Args->Project, *Args, std::cout, std::cerr);
    case fluvix::CliCommand::Solve:
        return fluvix::RunSolveCommand(*Args, std::cout, std::cerr);
    case fluvix::CliCommand::Profile:
        return fluvix::RunProfileCommand(Args->Project, *Args, std::cout, std::cerr);
    // The braces give Results a scope of its own; without them the jump to a later case would
    // cross its initialisation, which C++ does not allow.
    case fluvix::CliCommand::SelfTest: {
        const auto Results = fluvix::RunSelfTest(fluvix::SelfTestCases());
        std::cout << fluvix::SelfTestReport(Results);
        // Flushed before the stream is tested, so that a report still in the buffer counts. The
        // report is printed whether or not cases failed; 0 needs both a written report and every
        // case passing, so 9 passes out of 10 give 1.
        std::cout.flush();
        return std::cout && fluvix::AllPass(Results) ? 0 : 1;
    }
    case fluvix::CliCommand::Convert:
        // Convert gets no output stream, as its result goes to the file named by Output. Units is
        // dereferenced without a test, so it must hold a value here: the parser has to refuse
        // convert without --units.
        return fluvix::RunConvertCommand(Args->Project, *Args->Units, Args->Output, std::cerr);
    case fluvix::CliCommand::Plot:
    case fluvix::CliCommand::Print:
        // Plot and print are handed on with the raw command line, not with Args. It has been
        // parsed above all the same, so a usage error in either ends with status 2 before the
        // drawing program is called.
        return fluvix::RunDrawingProgram(Argc, Argv);
    }
    // Only a Command value without a case above gets here; the return also gives the function a
    // value on every path.
    return 2;
}

} // namespace

int main(int Argc, char** Argv) {
    // Every command writes through it, so none can fail to write unnoticed.
    fluvix::StandardOutput Out;
    // RunCommand is an argument of Finish, so it has ended before Finish flushes and looks for a
    // failed write. A command that returned 0 on a full disk thus ends with 1, while the 2 of a
    // usage error stays 2 as long as standard output has not failed. Out is destroyed after that,
    // which gives std::cout its former buffer back before the program ends.
    return Out.Finish(RunCommand(Argc, Argv));
}
