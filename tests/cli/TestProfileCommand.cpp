/*
 * Runs the profile command through the CliRun fixture and checks its exit status, standard output
 * and standard error. One test asks for the same curve as tab-separated text, JSON and CSV by
 * adding one format option to a shared argument list, then checks the layout of each output and a
 * few anchor values. The other gives bad options and expects nothing on standard output and a
 * reason on standard error. ASSERT guards the statuses and sizes that later indexing relies on.
 */
#include "support/CliRun.h"
#include "support/MiniJson.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using fluvix::test::CliRun;
using fluvix::test::JsonValue;
using fluvix::test::ParseJson;
using fluvix::test::RunResult;

namespace {

const std::string Project = std::string(FLUVIX_EXAMPLES) + "/mill-race-floodplain.fvx";

// getline drops each newline and adds no empty element for a final one, so "a\nb\n" gives two
// entries and the sizes checked below count printed lines.
std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> All;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);) {
        All.push_back(Line);
    }
    return All;
}

TEST_F(CliRun, ProfileGivesTheSameCurveAsTextJsonAndCsv) {
    const std::vector<std::string> Args = {"profile", Project,    "--control-depth",
                                           "0.2",     "--length", "30"};
    const RunResult Text = Run(Args);
    ASSERT_EQ(Text.Status, 0) << Text.Err;
    const std::vector<std::string> Rows = Lines(Text.Out);
    // Rows 0 to 7 are the heading, row 8 names the columns, and rows 9 to 59 are the 51 stations.
    ASSERT_EQ(Rows.size(), 8u + 1 + 51);
    EXPECT_EQ(Rows[0],
              "Water-surface profile of flow 1: M3 curve, computed downstream from the control");
    EXPECT_EQ(Rows[4], "Control depth\t0.200000 m");
    EXPECT_EQ(Rows[6], "Length\t30.000 m");
    EXPECT_EQ(Rows[8], "Station (m)\tDepth (m)\tWS Elev (m)\tVelocity (m/s)\tSpecific Energy "
                       "(m)\tFriction Slope (m/m)\tEnergy Elev (m)");
    EXPECT_EQ(Rows[9].substr(0, 14), "0.000\t0.200000");
    EXPECT_EQ(Rows.back().substr(0, 7), "30.000\t");

    std::vector<std::string> WithJson = Args;
    WithJson.push_back("--json");
    const RunResult Json = Run(WithJson);
    ASSERT_EQ(Json.Status, 0) << Json.Err;
    JsonValue Doc;
    std::string Error;
    ASSERT_TRUE(ParseJson(Json.Out, Doc, Error)) << Error;
    std::vector<std::string> Keys;
    for (const auto& M : Doc.Members) {
        Keys.push_back(M.Key);
    }
    // Comparing whole vectors fixes the order of the keys and rules out extra ones.
    EXPECT_EQ(Keys,
              (std::vector<std::string>{"Flow", "Discharge", "Type", "NormalDepth", "CriticalDepth",
                                        "ControlDepth", "EndDepth", "Length", "Stations"}));
    EXPECT_EQ(Doc.Find("Type")->Text, "M3");
    EXPECT_EQ(Doc.Find("Length")->Number, 30);
    const auto& Stations = Doc.Find("Stations")->Items;
    ASSERT_EQ(Stations.size(), 51u);
    // Index 50 is the last of the 51 stations, so the summary's end depth must be that station's
    // depth exactly.
    EXPECT_EQ(Stations[50].Find("Depth")->Number, Doc.Find("EndDepth")->Number);

    std::vector<std::string> WithCsv = Args;
    WithCsv.push_back("--csv");
    const RunResult Csv = Run(WithCsv);
    ASSERT_EQ(Csv.Status, 0) << Csv.Err;
    const std::vector<std::string> CsvRows = Lines(Csv.Out);
    ASSERT_EQ(CsvRows.size(), 52u);
    EXPECT_EQ(CsvRows[0], "Station,Depth,WSElev,Velocity,SpecificEnergy,FrictionSlope,EnergyElev");
    EXPECT_EQ(CsvRows[51].substr(0, 3), "30,");
}

TEST_F(CliRun, ProfileRefusalsSayWhyOnStandardError) {
    struct Case {
        std::vector<std::string> Args;
        int Status;
        std::string Says;
    };
    // Status 1 is for a value that parses but cannot be used, such as a length of -5; status 2 is
    // for a command line that is itself wrong, such as a depth of 'x'.
    for (const Case& C : {
             Case{{"--flow", "9"}, 1, "The project has no flow 9 (it has "},
             Case{{"--control-depth", "0"}, 1, "The control depth must be above 0"},
             Case{{"--control-depth", "x"}, 2, "--control-depth needs a number, not 'x'"},
             Case{{"--length", "-5"}, 1, "The reach length must be above 0"},
             Case{{"--json", "--csv"}, 2, "--json and --csv exclude each other"},
             Case{{"--cr"}, 2, "option '--cr' does not apply to 'profile'"},
         }) {
        std::vector<std::string> Args = {"profile", Project};
        Args.insert(Args.end(), C.Args.begin(), C.Args.end());
        const RunResult R = Run(Args);
        EXPECT_EQ(R.Status, C.Status) << C.Says;
        EXPECT_EQ(R.Out, "");
        EXPECT_NE(R.Err.find(C.Says), std::string::npos) << R.Err;
    }
}

} // namespace
