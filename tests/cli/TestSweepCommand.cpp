// fluvix-cli sweep against calc: every combination's rows must be those of
// a calc of the project with the fields multiplied by hand, to the bit.
#include "model/AppState.h"
#include "model/ProjectData.h"
#include "model/ResetProject.h"
#include "projectfile/ProjectFileReader.h"
#include "projectfile/ProjectFileWriter.h"
#include "support/CliRun.h"
#include "support/MiniJson.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using fluvix::ProjectData;
using fluvix::test::JsonValue;
using fluvix::test::RunResult;

class SweepRun : public fluvix::test::CliRun {};

const std::string Acceptance = std::string(FLUVIX_TEST_DATA) + "/acceptance/";

// The sweep prints one JSON object per line and not one array. A line that fails to parse still
// adds an element, so the index of a row stays its line number counted from 0.
std::vector<JsonValue> JsonLines(const std::string& Text) {
    std::vector<JsonValue> Lines;
    std::istringstream In(Text);
    std::string Line;
    while (std::getline(In, Line)) {
        JsonValue V;
        std::string Error;
        EXPECT_TRUE(fluvix::test::ParseJson(Line, V, Error)) << Error << ": " << Line;
        Lines.push_back(V);
    }
    return Lines;
}

// The project multiplied the way an engineer would edit it, field by field.
void Scale(ProjectData& P, const std::string& Field, double F) {
    // "roughness" passes both this test and the next, so it scales all three values, while the
    // other two names each scale only their own part.
    if (Field == "roughness" || Field == "main-roughness") {
        P.MainRough *= F;
    }
    if (Field == "roughness" || Field == "overbank-roughness") {
        P.LeftRough *= F;
        P.RightRough *= F;
    }
    if (Field == "slope") {
        P.ChannelSlope *= F;
    }
    // The per-flow arrays start at 1, and one factor applies to every flow of the project.
    for (int I = 1; I <= P.FlowCount; ++I) {
        if (Field == "discharge") {
            P.Discharge[I] *= F;
        }
        if (Field == "tailwater") {
            // The factor applies to the tailwater's depth above the datum, not to its elevation.
            // With a datum of 50 and a tailwater of 52, a factor of 0.6 gives 50 + 2 * 0.6 = 51.2.
            // The results are compared to the bit, so rearranging this sum could change the last
            // digit and fail the test.
            P.TailwaterElev[I] = DatumElev(P) + (P.TailwaterElev[I] - DatumElev(P)) * F;
        }
    }
}

// Each pair is a field and its factors. The test reads Scales[0] and Scales[1], so a case needs
// exactly two pairs.
struct SweepCase {
    const char* Project;
    std::vector<std::pair<std::string, std::vector<double>>> Scales;
};

TEST_F(SweepRun, EveryCombinationIsTheCalculationOfItsScaledCopy) {
    const std::vector<SweepCase> Cases = {
        {"rect_floodplain_manning", {{"roughness", {0.8, 1.25}}, {"slope", {0.5, 1, 3}}}},
        {"user_natural_reach", {{"main-roughness", {0.7, 1.3}}, {"overbank-roughness", {2}}}},
        {"trap_darcy_lined", {{"discharge", {0.5, 1.5}}, {"tailwater", {0.6, 1.4}}}},
        {"steep_chute_jump", {{"tailwater", {0.9, 1.1}}, {"discharge", {1.2}}}},
    };
    for (const SweepCase& C : Cases) {
        SCOPED_TRACE(C.Project);
        const std::string Path = Acceptance + C.Project + ".fvx";
        std::vector<std::string> Args = {"sweep", Path, "--json"};
        for (const auto& [Field, Factors] : C.Scales) {
            std::string Value = Field + "=";
            for (std::size_t I = 0; I < Factors.size(); ++I) {
                std::ostringstream Text;
                // Seventeen significant digits bring any double back unchanged. 0.8 is written as
                // 0.80000000000000004, which reads as the same number; the default of six digits
                // would lose bits of less simple factors.
                Text.precision(17);
                Text << Factors[I];
                Value += (I > 0 ? "," : "") + Text.str();
            }
            Args.insert(Args.end(), {"--scale", Value});
        }
        const RunResult Sweep = Run(Args);
        ASSERT_EQ(Sweep.Status, 0) << Sweep.Err;
        const std::vector<JsonValue> Rows = JsonLines(Sweep.Out);

        ProjectData Original;
        fluvix::AppState App;
        fluvix::ResetProject(Original, App);
        ASSERT_EQ(fluvix::ReadProjectFile(Path, Original, App), "");
        // The combinations in order, the first --scale varying slowest.
        std::size_t Row = 0;
        const std::size_t Second = C.Scales[1].second.size();
        // K counts the combinations and is split by division. With two roughness and three slope
        // factors it runs from 0 to 5, and K = 4 gives 4 / 3 = 1 and 4 % 3 = 1, which is roughness
        // 1.25 with slope 1.
        for (std::size_t K = 0; K < C.Scales[0].second.size() * Second; ++K) {
            const double F0 = C.Scales[0].second[K / Second];
            const double F1 = C.Scales[1].second[K % Second];
            SCOPED_TRACE(std::to_string(F0) + " " + std::to_string(F1));
            // Starting from a fresh copy keeps the factors of one combination from piling up on
            // those of the one before.
            ProjectData P = Original;
            Scale(P, C.Scales[0].first, F0);
            Scale(P, C.Scales[1].first, F1);
            const std::string Copy = (Dir / "copy.fvx").string();
            // The scaled copy reaches calc through a file, so the exact comparisons below also
            // need the writer and reader to keep every digit.
            ASSERT_TRUE(fluvix::WriteProjectFile(Copy, P));
            const RunResult Calc = Run({"calc", Copy, "--json"});
            ASSERT_EQ(Calc.Status, 0) << Calc.Err;
            JsonValue Report;
            std::string Error;
            ASSERT_TRUE(fluvix::test::ParseJson(Calc.Out, Report, Error)) << Error;
            for (const JsonValue& Flow : Report.Find("Profiles")->Items) {
                // Row runs on across combinations, one row per flow in each. This stops the test
                // before a sweep with too few rows is read past its end.
                ASSERT_LT(Row, Rows.size());
                const JsonValue& Got = Rows[Row++];
                EXPECT_EQ(Got.Find(C.Scales[0].first.c_str())->Number, F0);
                EXPECT_EQ(Got.Find(C.Scales[1].first.c_str())->Number, F1);
                EXPECT_EQ(Got.Find("Flow")->Number, Flow.Find("Flow")->Number);
                for (const char* Key : {"Discharge", "NormalDepth", "CriticalDepth"}) {
                    EXPECT_EQ(Got.Find(Key)->Number, Flow.Find(Key)->Number) << Key;
                }
                EXPECT_EQ(Got.Find("ProfileType")->Text, Flow.Find("ProfileType")->Text);
                const auto& Sta = Flow.Find("ProfileSta")->Items;
                const auto& Elev = Flow.Find("ProfileWSElev")->Items;
                // Stations run upstream from the downstream end, so the first elevation is the
                // downstream one, the last is the upstream one, and the last station is the length
                // of the curve.
                EXPECT_EQ(Got.Find("DownstreamWSElev")->Number, Elev.front().Number);
                EXPECT_EQ(Got.Find("UpstreamWSElev")->Number, Elev.back().Number);
                EXPECT_EQ(Got.Find("CurveLength")->Number, Sta.back().Number);
            }
        }
        // The loop can only notice missing rows; this catches surplus ones.
        EXPECT_EQ(Row, Rows.size());
    }
}

// A factor that makes the project invalid gives its combination one error
// row, and the combinations after it are still calculated.
TEST_F(SweepRun, AnInvalidFactorGivesAnErrorRowAndTheSweepGoesOn) {
    const std::string Path = Acceptance + "trap_darcy_lined.fvx";
    const RunResult R = Run({"sweep", Path, "--scale", "slope=1,-1,2", "--json"});
    // One failed combination is enough for status 1, although the others give results. Standard
    // error is compared whole, so it must hold just this one message.
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Err, "fluvix-cli: " + Path +
                         ", slope=-1: Entry for Channel Slope must be greater than zero\n");
    // The same sweep without the bad factor serves as the reference, so no depths or flow counts
    // are written into the test.
    const RunResult Valid = Run({"sweep", Path, "--scale", "slope=1,2", "--json"});
    ASSERT_EQ(Valid.Status, 0) << Valid.Err;
    const std::vector<JsonValue> Rows = JsonLines(R.Out);
    const std::vector<JsonValue> ValidRows = JsonLines(Valid.Out);
    // The failed combination takes one row in all, not one per flow.
    ASSERT_EQ(Rows.size(), ValidRows.size() + 1);
    // Two valid factors share the rows equally, so half of them is the number of flows. With three
    // flows the valid sweep has 6 rows, the other has 7, and the error row follows the three of
    // factor 1, at index 3.
    const std::size_t Flows = ValidRows.size() / 2;
    const JsonValue& Error = Rows[Flows];
    // The error row holds only the factor and the message, with no result fields.
    ASSERT_EQ(Error.Members.size(), 2u);
    EXPECT_EQ(Error.Find("slope")->Number, -1);
    EXPECT_EQ(Error.Find("Error")->Text, "Entry for Channel Slope must be greater than zero");
    EXPECT_EQ(Rows.back().Find("slope")->Number, 2);
    EXPECT_EQ(Rows.back().Find("NormalDepth")->Number,
              ValidRows.back().Find("NormalDepth")->Number);
}

// Factors 1, 2, ... Count, as --scale takes them.
std::string Factors(int Count) {
    // The first factor stands outside the loop so that each later one can bring its own comma: a
    // Count of 3 gives "1,2,3".
    std::string List = "1";
    for (int F = 2; F <= Count; ++F) {
        List += "," + std::to_string(F);
    }
    return List;
}

TEST_F(SweepRun, MalformedScalesAreUsageErrors) {
    const std::string Path = Acceptance + "trap_darcy_lined.fvx";
    // Refused before the project is even opened.
    const std::string Absent = (Dir / "absent.fvx").string();
    // The first case is just over the limit, with 1000 * 1001 = 1001000 combinations. The second
    // has two scales that reach exactly 1000000 and a third that multiplies them to 1000000000.
    const std::string TooMany = "more than 1000000 combinations, the most a sweep calculates";
    // The map is keyed by the arguments, so the cases run in sorted order, and a repeated argument
    // list would be dropped silently.
    const std::map<std::vector<std::string>, std::string> Cases = {
        {{"sweep", Absent, "--scale", "slope=" + Factors(1000), "--scale",
          "discharge=" + Factors(1001)},
         TooMany},
        {{"sweep", Absent, "--scale", "slope=" + Factors(1000), "--scale",
          "discharge=" + Factors(1000), "--scale", "roughness=" + Factors(1000)},
         TooMany},
        {{"sweep", Path}, "sweep needs at least one --scale"},
        {{"sweep", Path, "--scale", "width=2"}, "FIELD one of roughness, main-roughness"},
        {{"sweep", Path, "--scale", "slope"}, "--scale needs FIELD=FACTOR"},
        {{"sweep", Path, "--scale", "slope=1,,2"}, "factors that are numbers, not '1,,2'"},
        {{"sweep", Path, "--scale", "slope="}, "factors that are numbers, not ''"},
        {{"sweep", Path, "--scale", "slope=1", "--scale", "slope=2"}, "slope is given twice"},
        {{"sweep", Path, "--scale", "slope=1", "--json", "--csv"}, "exclude each other"},
        {{"sweep", "--scale", "slope=1"}, "no project file given"},
    };
    for (const auto& [Args, Message] : Cases) {
        SCOPED_TRACE(Args.back());
        const RunResult R = Run(Args);
        // For the absent project this also proves the order of the checks, because failing to open
        // the file would give status 1, as the next test shows.
        EXPECT_EQ(R.Status, 2);
        EXPECT_EQ(R.Out, "");
        EXPECT_NE(R.Err.find(Message), std::string::npos) << R.Err;
    }
}

// Two factors are asked for but one message is expected: a project that cannot be read ends the
// whole sweep, unlike a bad factor, which costs only its own combination. Nothing reaches standard
// output, not even column names.
TEST_F(SweepRun, AProjectThatCannotBeReadStopsTheSweep) {
    const std::string Path = (Dir / "absent.fvx").string();
    const RunResult R = Run({"sweep", Path, "--scale", "slope=1,2"});
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Out, "");
    EXPECT_EQ(R.Err, "fluvix-cli: " + Path +
                         ": Error reading from the selected file: No such file or directory\n");
}

} // namespace
