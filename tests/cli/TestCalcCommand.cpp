/*
 * Runs the command-line program's calc, summary, selftest, version and help commands through the
 * CliRun fixture and judges each run by its exit status, standard output and standard error. JSON
 * output is parsed and compared with stored reports, with the output of a second run, or with
 * values written in the tests. Projects come from the test data, from the bundled examples, or
 * from text that WriteProject turns into a file. The statuses checked are 0 for an answer, 1 for a
 * refused project and 2 for wrong usage.
 */
#include "model/Messages.h"
#include "support/CliRun.h"
#include "support/MiniJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using fluvix::test::CliRun;
using fluvix::test::FirstJsonDifference;
using fluvix::test::JsonValue;
using fluvix::test::ParseJson;
using fluvix::test::ReadAll;
using fluvix::test::RunResult;

namespace {

// Paths are joined to this with a leading slash, and the refusal test also passes it bare, as a
// folder given where a project file belongs.
const std::string Data = FLUVIX_TEST_DATA;

// Each name stands for a pair, Name.fvx and Name.expected.json, so a new project needs both files.
// A failed ASSERT ends the whole test, and the projects after it are not run.
TEST_F(CliRun, ReportsMatchIndependentlyComputedResults) {
    for (const char* Name : {"rect_floodplain_manning", "trap_darcy_lined",
                             "trap_height_no_overbanks", "user_natural_reach", "steep_chute_jump",
                             "user_darcy_two_splits", "depth_table_corrections"}) {
        SCOPED_TRACE(Name);
        const std::string Base = Data + "/acceptance/" + Name;
        const RunResult R = Run({"calc", Base + ".fvx", "--json"});
        ASSERT_EQ(R.Status, 0) << R.Err;
        // A successful run must leave standard error empty, so even a stray warning fails here.
        EXPECT_EQ(R.Err, "");
        JsonValue Expected;
        JsonValue Got;
        std::string Error;
        ASSERT_TRUE(ParseJson(ReadAll(Base + ".expected.json"), Expected, Error)) << Error;
        ASSERT_TRUE(ParseJson(R.Out, Got, Error)) << Error;
        // The difference comes back as text and is empty when the reports agree. The expected
        // numbers were computed independently, so 1e-9 leaves room for rounding.
        EXPECT_EQ(FirstJsonDifference(Expected, Got, 1e-9, 1e-9), "");

        // --summary adds the hydraulic summary as the last key, the rest unchanged.
        const RunResult WithSummary = Run({"calc", Base + ".fvx", "--json", "--summary"});
        ASSERT_EQ(WithSummary.Status, 0) << WithSummary.Err;
        JsonValue Summarized;
        ASSERT_TRUE(ParseJson(WithSummary.Out, Summarized, Error)) << Error;
        // back() and pop_back() are undefined on an empty vector, so an empty report has to stop
        // the test here.
        ASSERT_FALSE(Summarized.Members.empty());
        EXPECT_EQ(Summarized.Members.back().Key, "Summary");
        Summarized.Members.pop_back();
        // Both reports come from the same program and project, so no tolerance is given, unlike
        // the comparison with the stored report.
        EXPECT_EQ(FirstJsonDifference(Got, Summarized, 0, 0), "");
    }
}

// The types are listed in the order of the report's profiles. Comparing whole vectors checks their
// number and order as well as their names.
TEST_F(CliRun, BundledExamplesGiveTheirProfileTypes) {
    struct Case {
        const char* File;
        std::vector<std::string> Types;
    };
    const std::vector<Case> Cases = {
        {"mill-race-floodplain.fvx", {"M1", "Mild - Normal", "M2"}},
        {"spillway-chute.fvx", {"S1 - Jump - S2", "Steep - Normal", "S1 - Jump - S2"}},
        {"natural-river-reach.fvx", {"Mild - Normal", "M1", "M2"}},
        {"storm-sewer-pipe.fvx", {"M1", "M1"}},
        {"box-culvert.fvx", {"S1 - Jump - S2", "Steep - Normal"}},
        {"roadside-ditch.fvx", {"M1"}},
        {"grassed-waterway.fvx", {"M2", "M1"}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.File);
        const RunResult R = Run({"calc", std::string(FLUVIX_EXAMPLES) + "/" + C.File, "--json"});
        ASSERT_EQ(R.Status, 0) << R.Err;
        JsonValue Report;
        std::string Error;
        ASSERT_TRUE(ParseJson(R.Out, Report, Error)) << Error;
        const JsonValue* Profiles = Report.Find("Profiles");
        // This has to stop the test, because the loop below dereferences the pointer.
        ASSERT_NE(Profiles, nullptr);
        std::vector<std::string> Types;
        for (const auto& P : Profiles->Items) {
            Types.push_back(P.Find("ProfileType")->Text);
        }
        EXPECT_EQ(Types, C.Types);
    }
}

TEST_F(CliRun, TextReportIsWrittenWithoutJson) {
    const RunResult R = Run({"calc", std::string(FLUVIX_EXAMPLES) + "/mill-race-floodplain.fvx"});
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_NE(R.Out.find("M1"), std::string::npos);
    // The search finds these letters anywhere in the report, inside a word too, so an example used
    // here must not have them in its description.
    EXPECT_EQ(R.Out.find("nan"), std::string::npos);
    // A single-channel shape names its dimensions and invert after its name.
    const RunResult Box = Run({"calc", std::string(FLUVIX_EXAMPLES) + "/box-culvert.fvx"});
    ASSERT_EQ(Box.Status, 0) << Box.Err;
    // The pieces join into one line of the report. Its spacing, units and decimals all count:
    // three for lengths and elevations, six for the slope.
    EXPECT_NE(Box.Out.find("Shape: Box   Width: 2.000 m   Height: 1.500 m   Invert elevation: "
                           "31.200 m   Channel slope: 0.008000"),
              std::string::npos)
        << Box.Out;
}

// Each refused project: exit status 1, its message alone on stderr, nothing on stdout.
TEST_F(CliRun, RefusedProjectsSayWhyAndWriteNothing) {
    // A project with two gaps: the whole roughness line, and the slope as third value of the fifth
    // line. With slope 0.001 that line reads 2,0.1,0.001,1, which is maximum depth 2, depth
    // increment 0.1, the slope and one flow; the flow itself follows on the last line.
    const std::string Rect = "\"rectangle\",1\n"
                             "%s\n"
                             "0,6,0\n"
                             "0,10,0\n"
                             "2,0.1,%s,1\n"
                             "3,11\n";
    // Fills the gaps in order: once the first %s is gone, the same search finds the second. It
    // works on a copy, so Rect keeps its gaps for the next case.
    const auto Make = [&](const std::string& Rough, const std::string& Slope) {
        std::string T = Rect;
        T.replace(T.find("%s"), 2, Rough);
        T.replace(T.find("%s"), 2, Slope);
        return T;
    };
    struct Case {
        const char* Name;
        std::string Path;
        std::string Message;
    };
    // WriteProject runs while this list is built, so the files exist before the loop starts, and
    // each case needs a file name of its own. Errors in reading the file name the program and the
    // path, while errors in a value are the bare message.
    const std::vector<Case> Cases = {
        {"missing file", (Dir / "absent.fvx").string(),
         "fluvix-cli: " + (Dir / "absent.fvx").string() +
             ": Error reading from the selected file: No such file or directory"},
        {"cut short", Data + "/acceptance/err_cut_short.fvx",
         "fluvix-cli: " + Data +
             "/acceptance/err_cut_short.fvx: Error reading from the selected file: the file "
             "ends before the depth increment"},
        {"six flows", Data + "/acceptance/err_flowcount_six.fvx",
         "fluvix-cli: " + Data +
             "/acceptance/err_flowcount_six.fvx: Error reading from the selected file: line 5: "
             "more than 5 flows"},
        {"a folder", Data,
         "fluvix-cli: " + Data + ": Error reading from the selected file: Is a directory"},
        {"maximum depth 0", Data + "/acceptance/err_maxdepth_zero.fvx",
         "Entry for Maximum Depth is not a number"},
        {"main roughness 0", WriteProject("r0.fvx", Make("0,0,0,0", "0.001")),
         "Entry for Main Channel Roughness must be greater than 0"},
        {"negative slope", WriteProject("s.fvx", Make("0,0.02,0,0", "-0.001")),
         "Entry for Channel Slope must be greater than zero"},
        {"slope 0", WriteProject("s0.fvx", Make("0,0.02,0,0", "0")),
         "Entry for Channel Slope must be greater than zero"},
        {"discharge 0",
         WriteProject("q0.fvx",
                      "\"rectangle\",1\n0,0.02,0,0\n0,6,0\n0,10,0\n2,0.1,0.001,1\n0,11\n"),
         "Entry for Discharge #  1 must be greater than 0"},
        {"negative main width",
         WriteProject("w.fvx",
                      "\"rectangle\",1\n0,0.02,0,0\n0,-6,0\n0,10,0\n2,0.1,0.001,1\n3,11\n"),
         "Entry for Main Channel Width must not be negative"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const RunResult R = Run({"calc", C.Path, "--json"});
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out, "");
        // Comparing the whole of standard error, with its one line feed, rules out any second
        // message.
        EXPECT_EQ(R.Err, C.Message + "\n");
    }
}

// The rectangular dialog stores roughness 0 for an absent overbank; that
// project must still calculate.
TEST_F(CliRun, DryOverbankWithZeroRoughnessCalculates) {
    // The second value of the roughness line is the main channel's. Here it is 0.02 and the others
    // are 0, while the test above has 0 there too and is refused.
    const RunResult R =
        Run({"calc",
             WriteProject("dry.fvx", "\"no overbanks\",1\n0,0.02,0,0\n0,6,0\n0,10,0\n"
                                     "2,0.1,0.001,1\n3,11\n"),
             "--json"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(R.Out.find("nan"), std::string::npos);
}

// Flows that Newton once answered with its start depth, where the discharge
// does not change with depth: the bisection answers, or nothing carries the flow.
TEST_F(CliRun, NoStartDepthIsReportedAsAnAnswer) {
    // Main channel n = 1e30, overbanks 1.8 and 2 m up carry the flow.
    const RunResult Dead = Run({"calc",
                                WriteProject("dead.fvx", "\"dead main channel\",1\n"
                                                         "0.045,1e30,0.05,0\n12,6,18\n"
                                                         "101.8,100,102\n6,0.2,0.0008,3\n"
                                                         "20,103\n45,104\n90,105\n"),
                                "--json"});
    ASSERT_EQ(Dead.Status, 0) << Dead.Err;
    JsonValue Report;
    std::string Error;
    ASSERT_TRUE(ParseJson(Dead.Out, Report, Error)) << Error;
    std::vector<double> Normal;
    for (const auto& Profile : Report.Find("Profiles")->Items) {
        Normal.push_back(Profile.Find("NormalDepth")->Number);
    }
    // The doubles are compared exactly, so a change in the last digit fails. They belong to 20, 45
    // and 90 cms in that order, and all exceed 2 m, the height at which both overbanks are under
    // water.
    EXPECT_EQ(Normal,
              (std::vector<double>{3.0533599853515634, 3.8340042114257833, 4.957351684570311}));

    // Both bank stations at 70 m: no ground is wet below the bank point at
    // 204.6 m, where the discharge leaps from 0 to 134 cms past the 40 asked.
    std::string Reach = ReadAll(Data + "/acceptance/user_natural_reach.fvx");
    // The 8 is the length of the text being replaced. If the data file no longer held that text,
    // find would give npos and replace would throw.
    Reach.replace(Reach.find("24,18,42"), 8, "24,70,70");
    const RunResult Banks = Run({"calc", WriteProject("banks.fvx", Reach), "--json"});
    EXPECT_EQ(Banks.Status, 1);
    EXPECT_EQ(Banks.Out, "");
    EXPECT_EQ(Banks.Err, std::string(fluvix::Msg::NormalDepthNotFound) + "1\n");
}

// Inputs the fuzzer once found faults with: each must give a sound report or
// a clean refusal.
TEST_F(CliRun, HostileProjectsGiveSoundReportsOrCleanRefusals) {
    // Another project joins the test by adding its file name to this list.
    for (const char* Name : {"astronomical-discharge.fvx"}) {
        SCOPED_TRACE(Name);
        const RunResult R = Run({"calc", Data + "/regression/" + Name, "--json"});
        // A refusal is as good as a report, but it must have status 1, an empty standard output
        // and some message. Any other status fails.
        if (R.Status != 0) {
            EXPECT_EQ(R.Status, 1);
            EXPECT_EQ(R.Out, "");
            EXPECT_FALSE(R.Err.empty());
            continue;
        }
        JsonValue Report;
        std::string Error;
        ASSERT_TRUE(ParseJson(R.Out, Report, Error)) << Error;
        for (const auto& Profile : Report.Find("Profiles")->Items) {
            // A sound profile has at least a start and an end, 2 points, and at most 20.
            const auto Points = Profile.Find("ProfileSta")->Items.size();
            EXPECT_GE(Points, 2u);
            EXPECT_LE(Points, 20u);
        }
    }
}

// The summary command writes the same JSON as calc --summary's "Summary" key, and its
// text is the copied text with line feeds unless --cr keeps the clipboard's.
TEST_F(CliRun, SummaryGivesTheCalcSummaryAndTheCopiedText) {
    const std::string Project = std::string(FLUVIX_EXAMPLES) + "/spillway-chute.fvx";
    const RunResult Calc = Run({"calc", Project, "--json", "--summary"});
    const RunResult Json = Run({"summary", Project, "--json"});
    ASSERT_EQ(Json.Status, 0) << Json.Err;
    JsonValue Report;
    JsonValue Summary;
    std::string Error;
    ASSERT_TRUE(ParseJson(Calc.Out, Report, Error)) << Error;
    ASSERT_TRUE(ParseJson(Json.Out, Summary, Error)) << Error;
    // The same summary reached through two commands must agree exactly, so both tolerances are 0.
    EXPECT_EQ(FirstJsonDifference(*Report.Find("Summary"), Summary, 0, 0), "");

    const RunResult Text = Run({"summary", Project});
    const RunResult Clipboard = Run({"summary", Project, "--cr"});
    ASSERT_EQ(Text.Status, 0) << Text.Err;
    // rfind with position 0 can match only at the very start, so this tests how the text begins
    // without searching the rest.
    EXPECT_EQ(Text.Out.rfind("Flow\t1\t2\t3\nDischarge (cms)\t40.000\t40.000\t80.000\n", 0), 0u)
        << Text.Out;
    EXPECT_EQ(Text.Out.find('\r'), std::string::npos);
    std::string Crs = Text.Out;
    // Line feeds become carriage returns one for one, so the two outputs have equal length and
    // differ in nothing else.
    std::replace(Crs.begin(), Crs.end(), '\n', '\r');
    EXPECT_EQ(Clipboard.Out, Crs);
}

// Besides missing or unknown words, the cases cover options that are known but do not fit: --json
// with --csv or --cr, --summary on calc without --json, and --summary on the summary command
// itself.
TEST_F(CliRun, UsageErrorsExitWithStatusTwo) {
    const std::string Project = std::string(FLUVIX_EXAMPLES) + "/mill-race-floodplain.fvx";
    for (const auto& Args :
         std::vector<std::vector<std::string>>{{},
                                               {"draw"},
                                               {"calc"},
                                               {"calc", Project, "--yaml"},
                                               {"rating", Project, Project},
                                               {"summary", Project, "--json", "--csv"},
                                               {"summary", Project, "--json", "--cr"},
                                               {"calc", Project, "--summary"},
                                               {"summary", Project, "--summary"}}) {
        const RunResult R = Run(Args);
        // The first case has no arguments, so Args[0] may be read only after the check for empty.
        EXPECT_EQ(R.Status, 2) << (Args.empty() ? "" : Args[0]);
        EXPECT_EQ(R.Out, "");
        EXPECT_NE(R.Err.find("Usage: fluvix-cli"), std::string::npos);
    }
}

TEST_F(CliRun, SelfTestPassesAndTakesNoArguments) {
    const RunResult R = Run({"selftest"});
    EXPECT_EQ(R.Status, 0) << R.Out;
    EXPECT_EQ(R.Out.find("FAIL"), std::string::npos) << R.Out;
    // The ending is checked without the number before it, so adding self-test cases does not break
    // this test.
    EXPECT_TRUE(R.Out.ends_with(" cases pass\n")) << R.Out;
    EXPECT_EQ(Run({"selftest", "extra"}).Status, 2);
}

TEST_F(CliRun, VersionAndHelp) {
    const RunResult Version = Run({"--version"});
    EXPECT_EQ(Version.Status, 0);
    // The version is compared whole, so a new version number has to be entered here too.
    EXPECT_EQ(Version.Out, "fluvix-cli 1.1.0\n");
    const RunResult Help = Run({"--help"});
    EXPECT_EQ(Help.Status, 0);
    EXPECT_NE(Help.Out.find("fluvix-cli calc PROJECT [--json]"), std::string::npos);
}

} // namespace
