// fluvix-cli solve as a user runs it: the solved project it writes must read
// back with exactly the value it printed and calculate to the chosen depth.
#include "model/AppState.h"
#include "model/ProjectData.h"
#include "model/ResetProject.h"
#include "projectfile/ProjectFileReader.h"
#include "support/CliRun.h"
#include "support/MiniJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fluvix::ProjectData;
using fluvix::test::JsonValue;
using fluvix::test::RunResult;

// Adds nothing to CliRun; it gives these tests their own suite name while they keep its Run and
// Dir.
class SolveRun : public fluvix::test::CliRun {};

const std::string Acceptance = std::string(FLUVIX_TEST_DATA) + "/acceptance/";
// Newton stops once a step changes the depth by less than a millimetre.
constexpr double NormalDepthTol = 1e-3;

// EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
// returns one. A parse failure is recorded, and the test goes on with whatever ParseJson left in
// V.
JsonValue Parsed(const std::string& Text) {
    JsonValue V;
    std::string Error;
    EXPECT_TRUE(fluvix::test::ParseJson(Text, V, Error)) << Error << ": " << Text;
    return V;
}

// The project and its state are reset before reading, so nothing uninitialised can reach the
// comparisons. The reader reports success as an empty string.
ProjectData ReadBack(const std::string& Path) {
    ProjectData P;
    fluvix::AppState App;
    fluvix::ResetProject(P, App);
    EXPECT_EQ(fluvix::ReadProjectFile(Path, P, App), "");
    return P;
}

// Target holds the options added to the command line. When a flow is given, its number must be the
// fourth element, as in {"--depth", "2.5", "--flow", "2"}, because the test reads Target[3].
struct SolveCase {
    const char* Project;
    const char* For;
    std::vector<std::string> Target;
};

// Each case is checked in three ways: the JSON answer against the fields of the written project,
// the solved field against the printed value, and a separate calc of the written project against
// the depth and discharge of the answer.
TEST_F(SolveRun, TheSolvedProjectReadsBackWithTheValueAndCalculatesToTheDepth) {
    const std::vector<SolveCase> Cases = {
        {"rect_floodplain_manning", "slope", {"--depth", "2.5"}},
        {"rect_floodplain_manning", "roughness", {"--depth", "2.5"}},
        {"rect_floodplain_manning", "overbank-roughness", {"--depth", "2.5"}},
        {"rect_floodplain_manning", "main-width", {"--depth", "1"}},
        {"rect_floodplain_manning", "discharge", {"--depth", "2.5", "--flow", "2"}},
        {"trap_darcy_lined", "main-width", {"--depth", "2.5"}},
        {"trap_darcy_lined", "slope", {"--elevation", "51.5"}},
        {"trap_height_no_overbanks", "main-roughness", {"--depth", "2.5"}},
        {"trap_height_no_overbanks", "roughness", {"--depth", "1"}},
        {"user_natural_reach", "main-roughness", {"--depth", "1"}},
        {"user_natural_reach", "discharge", {"--bankfull"}},
        {"user_darcy_two_splits", "roughness", {"--depth", "1"}},
    };
    for (const SolveCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Project) + " " + C.For);
        const std::string Path = Acceptance + C.Project + ".fvx";
        // Every case writes to this same path, so the file has to be read back and calculated
        // before the next case replaces it.
        const std::string Solved = (Dir / "solved.fvx").string();
        std::vector<std::string> Args = {"solve", Path, "--for", C.For, "--json", "-o", Solved};
        Args.insert(Args.end(), C.Target.begin(), C.Target.end());
        const RunResult R = Run(Args);
        ASSERT_EQ(R.Status, 0) << R.Err;
        const JsonValue Answer = Parsed(R.Out);
        const double Value = Answer.Find("Value")->Number;
        // Solutions lists the values found, and Value must be exactly its first entry.
        EXPECT_EQ(Answer.Find("Solutions")->Items.front().Number, Value);

        const ProjectData Original = ReadBack(Path);
        const ProjectData P = ReadBack(Solved);
        const std::string For = C.For;
        // For roughness the answer is a factor on the original values, not a roughness: a main
        // roughness going from 0.03 to 0.036 means 1.2. That is why the original project is read
        // as well. The final 0 only completes the expression for discharge, which is compared
        // separately below.
        const double Expected = For == "slope"                ? P.ChannelSlope
                                : For == "main-roughness"     ? P.MainRough
                                : For == "overbank-roughness" ? P.LeftRough
                                : For == "main-width"         ? P.MainWidth
                                : For == "roughness"          ? P.MainRough / Original.MainRough
                                                              : 0;
        if (For == "discharge") {
            // Discharge is indexed from 1. Without a --flow in the case, flow 1 is the one solved.
            const int Flow = C.Target.size() > 2 ? std::stoi(C.Target[3]) : 1;
            EXPECT_EQ(P.Discharge[Flow], Value);
        } else if (For == "roughness") {
            // The factor is recovered by dividing a rounded product, so its last bits may differ
            // from the printed one. The tolerance is relative: for a factor of 1.2 it allows
            // 1.2e-15. The other unknowns are stored as they are and must match exactly.
            EXPECT_NEAR(Expected, Value, 1e-15 * Value);
        } else {
            EXPECT_EQ(Expected, Value);
        }
        // All five fields are compared, not just the one solved for, so the answer must also
        // report the unchanged ones as the file holds them. This covers the right overbank too,
        // which the check above leaves out.
        for (const char* Key :
             {"LeftRough", "MainRough", "RightRough", "ChannelSlope", "MainWidth"}) {
            const double Field = std::string(Key) == "LeftRough"      ? P.LeftRough
                                 : std::string(Key) == "MainRough"    ? P.MainRough
                                 : std::string(Key) == "RightRough"   ? P.RightRough
                                 : std::string(Key) == "ChannelSlope" ? P.ChannelSlope
                                                                      : P.MainWidth;
            EXPECT_EQ(Answer.Find(Key)->Number, Field) << Key;
        }

        // The solved file goes through calc as a project of its own, so the result does not rest
        // on what solve says about itself.
        const RunResult Calc = Run({"calc", Solved, "--json"});
        ASSERT_EQ(Calc.Status, 0) << Calc.Err;
        const JsonValue Report = Parsed(Calc.Out);
        const int Flow = For == "discharge" && C.Target.size() > 2 ? std::stoi(C.Target[3]) : 1;
        // Flows count from 1 but the JSON array from 0, so flow 2 is Items[1].
        const JsonValue& Profile = Report.Find("Profiles")->Items[Flow - 1];
        EXPECT_EQ(Profile.Find("Discharge")->Number, Answer.Find("Discharge")->Number);
        // The depth comes from the answer and not from the arguments, since the --elevation and
        // --bankfull cases give no depth. calc finds the depth by iteration, hence the tolerance,
        // while the discharge above is an input and must be equal.
        EXPECT_NEAR(Profile.Find("NormalDepth")->Number, Answer.Find("Depth")->Number,
                    NormalDepthTol);
    }
}

TEST_F(SolveRun, PrintsTheAnswerAsText) {
    const RunResult R =
        Run({"solve", Acceptance + "trap_darcy_lined.fvx", "--for", "slope", "--depth", "1"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    // The whole output is compared, with units, rounding and the final newline. Depth 1 m at
    // elevation 51 m puts the bed at 50 m, so the --elevation 51.5 case above means a depth of 1.5
    // m.
    EXPECT_EQ(R.Out, "Slope: 0.00842951 m/m\n"
                     "At depth 1 m (water-surface elevation 51 m), carrying 30 cms\n"
                     "Normal depth of the solved project: 1 m\n");
    EXPECT_EQ(R.Err, "");
}

// These command lines are well formed, so they get past the usage checks and fail on the project
// or the numbers, which is status 1 and not 2.
TEST_F(SolveRun, NoSolutionAndBadValuesExitWith1AndTheReason) {
    const std::string Trap = Acceptance + "trap_darcy_lined.fvx";
    const std::string User = Acceptance + "user_natural_reach.fvx";
    const std::string Solved = (Dir / "solved.fvx").string();
    const std::vector<std::pair<std::vector<std::string>, std::string>> Cases = {
        {{"solve", Trap, "--for", "slope", "--depth", "-1"}, "The depth must be greater than 0"},
        {{"solve", Trap, "--for", "discharge", "--depth", "0"}, "The depth must be greater than 0"},
        {{"solve", Trap, "--for", "slope", "--depth", "1", "--flow", "7"},
         "The project has no flow 7"},
        {{"solve", User, "--for", "main-width", "--depth", "1"},
         "The main channel width can be solved for only in a rectangular or trapezoidal section"},
        {{"solve", Trap, "--for", "overbank-roughness", "--depth", "2.5", "-o", Solved},
         "No overbank roughness from 6e-14 to 6e+10 gives 30 cms at depth 2.5 m: the least the "
         "section carries there is "},
        {{"solve", Trap, "--for", "slope", "--depth", "1", "-o", (Dir / "no" / "s.fvx").string()},
         "s.fvx: Error writing to the selected file"},
    };
    for (const auto& [Args, Reason] : Cases) {
        SCOPED_TRACE(Reason);
        const RunResult R = Run(Args);
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out, "");
        // Only part of the message is looked for, because some messages go on with a computed
        // figure or begin with a path.
        EXPECT_NE(R.Err.find(Reason), std::string::npos) << R.Err;
    }
    // The overbank-roughness case names this file with -o. A solve that finds no answer must not
    // leave an output file behind.
    EXPECT_FALSE(std::filesystem::exists(Solved));
}

TEST_F(SolveRun, WrongUsageExitsWith2) {
    const std::string Trap = Acceptance + "trap_darcy_lined.fvx";
    // The depth options are alternatives: giving none and giving two are refused alike. The last
    // case shows that options are checked against the command, as --for is known to solve but
    // refused for calc.
    const std::vector<std::pair<std::vector<std::string>, std::string>> Cases = {
        {{"solve", Trap, "--depth", "1"}, "solve needs the unknown: --for"},
        {{"solve", Trap, "--for", "width", "--depth", "1"}, "--for needs one of discharge,"},
        {{"solve", Trap, "--for", "slope"},
         "solve needs one of --depth D, --elevation E and --bankfull"},
        {{"solve", Trap, "--for", "slope", "--depth", "1", "--bankfull"}, "solve needs one of"},
        {{"solve", Trap, "--for", "slope", "--depth", "1", "--flow", "1", "--discharge", "3"},
         "--flow and --discharge exclude each other"},
        {{"solve", Trap, "--for", "discharge", "--depth", "1", "--discharge", "3"},
         "--for discharge solves for the discharge: give no --discharge"},
        {{"solve", Trap, "--for", "slope", "--depth", "one"}, "--depth needs a number, not 'one'"},
        {{"calc", Trap, "--for", "slope"}, "option '--for' does not apply to 'calc'"},
    };
    for (const auto& [Args, Problem] : Cases) {
        SCOPED_TRACE(Problem);
        const RunResult R = Run(Args);
        EXPECT_EQ(R.Status, 2);
        EXPECT_NE(R.Err.find(Problem), std::string::npos) << R.Err;
    }
}

} // namespace
