/*
 * Opens project files, runs the batch calculation and checks what a caller is told: the kind of
 * failure, its texts and the warnings. OpenAndCalculate carries the first two tests. It opens the
 * file into a workspace, lets the case change the loaded project and then calculates, so an edit
 * must come between the two steps to have an effect. The last two tests stop after opening and
 * compare the project and the application state left in the workspace.
 */
#include "calculation/Calculation.h"
#include "calculation/OpenProject.h"

#include "model/Messages.h"
#include "model/ProjectUnits.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "support/AcceptanceFixtures.h"
#include "support/ProjectValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using fluvix::CalcFailureKind;
using fluvix::CalcOutcome;
using fluvix::Workspace;

// Nothing here checks that the file exists, so a case can ask for a missing one by a name such as
// "absent".
std::string Acceptance(const std::string& Name) {
    return std::string(FLUVIX_TEST_DATA) + "/acceptance/" + Name + ".fvx";
}

// Opened and calculated as the batch tool does it.
CalcOutcome OpenAndCalculate(Workspace& W, const std::string& Path,
                             const std::function<void(Workspace&)>& Edit = {}) {
    // A failed opening is returned as it is: the edit and the calculation are skipped, so the
    // caller sees the outcome of the opening and not a later one.
    CalcOutcome Outcome = fluvix::OpenProject(W, Path);
    if (!Outcome.Ok) {
        return Outcome;
    }
    // The default Edit is an empty function, and calling an empty std::function throws.
    if (Edit) {
        Edit(W);
    }
    return fluvix::RunBatchCalculation(W);
}

// A section whose left overbank needs more polygon vertices than it may hold
// once the water reaches 1 m: every entry is valid, the depth table fails.
void OverfullLeftOverbank(Workspace& W) {
    // The ground is 38 points at elevation 1 (stations 0 to 37), then 0 at stations 38 and 40 and
    // 3 at station 41. The left bank at 37.5 puts the flat part in the left overbank. With steps
    // of 0.5 up to 2, the rows at 0 and 0.5 stay below the flat and the third, at 1, reaches it.
    fluvix::ProjectData& P = W.Project;
    P.Shape = fluvix::ChannelShape::UserDefined;
    P.ShapeName = fluvix::ShapeTitle(P.Shape);
    // Counted up before each write, so the points fill entries 1 to 41 and entry 0 stays unused.
    int N = 0;
    for (int I = 0; I < 38; ++I) {
        ++N;
        P.Station[N] = I;
        P.Elevation[N] = 1;
    }
    for (const auto& [X, Y] : {std::pair{38.0, 0.0}, {40.0, 0.0}, {41.0, 3.0}}) {
        ++N;
        P.Station[N] = X;
        P.Elevation[N] = Y;
    }
    P.PointCount = static_cast<std::int16_t>(N);
    P.LeftBankSta = 37.5;
    P.RightBankSta = 41;
    P.MaxDepth = 2;
    P.DepthInc = 0.5;
}

TEST(CalcOutcome, TellsWhatKindOfFailureStoppedTheCommand) {
    struct Case {
        const char* Name;
        std::string Path;
        std::function<void(Workspace&)> Edit;
        CalcFailureKind Kind;
        std::string Title;
        std::string Message;
    };
    // The last two cases edit the project that calculates without an edit in the first case, so
    // their failure comes from the edit alone.
    const Case Cases[] = {
        {"calculates", Acceptance("rect_floodplain_manning"), {}, CalcFailureKind::None, "", ""},
        {"file cut short",
         Acceptance("err_cut_short"),
         {},
         CalcFailureKind::File,
         "File Error",
         fluvix::Msg::ReadFileError},
        {"no such file",
         Acceptance("absent"),
         {},
         CalcFailureKind::File,
         "File Error",
         fluvix::Msg::ReadFileError},
        {"maximum depth 0 leaves its box empty",
         Acceptance("err_maxdepth_zero"),
         {},
         CalcFailureKind::Input,
         "Input Error",
         fluvix::Msg::BadMaxDepth},
        {"main roughness 0", Acceptance("rect_floodplain_manning"),
         [](Workspace& W) { W.Project.MainRough = 0; }, CalcFailureKind::Input, "Input Error",
         fluvix::Msg::MainRoughNotPositive},
        {"depth table fails", Acceptance("rect_floodplain_manning"), OverfullLeftOverbank,
         CalcFailureKind::Calculation, "Calculation Error", fluvix::Msg::DepthTableFailed},
    };
    for (const Case& C : Cases) {
        // A new workspace for each case keeps the state a failure leaves behind out of the next
        // one.
        auto W = std::make_unique<Workspace>();
        const CalcOutcome Outcome = OpenAndCalculate(*W, C.Path, C.Edit);
        // Ok and Kind have to agree: a case succeeds exactly when its expected kind is None, and
        // then the title and message are empty.
        EXPECT_EQ(Outcome.Ok, C.Kind == CalcFailureKind::None) << C.Name;
        EXPECT_EQ(Outcome.Kind, C.Kind) << C.Name;
        EXPECT_EQ(Outcome.Title(), C.Title) << C.Name;
        EXPECT_EQ(Outcome.Message, C.Message) << C.Name;
    }
}

// The concrete trapezoid with k = 2 m: its rows at 0.1 m show negative
// velocities, said once the rating is computed, in the project's units. With
// its own k = 3 mm, 12 R < k only below a quarter of a millimetre, where no
// row shows it, and nothing is said. Where the velocities are negative the
// uniform discharge falls as the depth rises, which the millimetre scan says too.
TEST(CalculateResults, WarnsWhereTheRatingShowsNegativeVelocities) {
    struct Case {
        fluvix::UnitSystem Units;
        double K;
        std::vector<std::string> Warnings;
    };
    const std::string Start =
        std::string(fluvix::Msg::NegativeVelocityStart) + "main channel below a depth of ";
    const auto Falls = [](const std::string& From, const std::string& To) {
        return std::string(fluvix::Msg::UniformFallsStart) + From +
               fluvix::Msg::UniformFallsMiddle + To + fluvix::Msg::UniformFallsEnd;
    };
    // The metre and feet texts name the same depths, each rounded by itself: 0.5898 ft x 0.3048 is
    // 0.17977 m, shown as 0.1798, and 0.092 m is 0.302 ft.
    const Case Cases[] = {
        {fluvix::UnitSystem::SI, 2, {Start + "0.1798 m", Falls("0.001 m", "0.092 m")}},
        {fluvix::UnitSystem::US, 2, {Start + "0.5898 ft", Falls("0.003 ft", "0.302 ft")}},
        {fluvix::UnitSystem::SI, 0.003, {}},
    };
    for (const Case& C : Cases) {
        Workspace W;
        const CalcOutcome Outcome =
            OpenAndCalculate(W, Acceptance("trap_height_no_overbanks"), [&](Workspace& Open) {
                // K is in metres and has to be set before the conversion; set after it, the 2
                // would count as feet in the US case.
                Open.Project.MainRough = C.K;
                Open.Project = fluvix::ProjectInUnits(Open.Project, C.Units);
            });
        // Warnings do not make the calculation fail: the outcome is Ok in the two cases that
        // expect them as well.
        ASSERT_TRUE(Outcome.Ok) << Outcome.Message;
        // The whole list is compared, so an extra warning or another order fails too, and the last
        // case demands silence.
        EXPECT_EQ(W.Warnings.Texts(), C.Warnings) << C.K;
    }
}

TEST(OpenProject, NamesTheProjectAndMarksItsGeometryEntered) {
    const std::string Path = Acceptance("trap_darcy_lined");
    auto W = std::make_unique<Workspace>();
    // Set beforehand, so that the 0 expected below shows that opening a trapezoid clears the mark
    // of the other shape.
    W->App.RectGeometryEntered = 1;
    ASSERT_TRUE(fluvix::OpenProject(*W, Path).Ok);
    EXPECT_EQ(W->App.FileName, Path);
    EXPECT_EQ(W->App.TrapGeometryEntered, 1);
    EXPECT_EQ(W->App.RectGeometryEntered, 0);
    fluvix::ProjectData Read;
    fluvix::test::ReadFixtureProject("trap_darcy_lined", Read);
    fluvix::test::ExpectSameProject(W->Project, Read);
}

TEST(OpenProject, UnreadableFileLeavesAnEmptyUntitledProject) {
    auto W = std::make_unique<Workspace>();
    // A good project is loaded first, so the failed opening has a name, a geometry mark and values
    // to clear.
    ASSERT_TRUE(fluvix::OpenProject(*W, Acceptance("rect_floodplain_manning")).Ok);
    EXPECT_FALSE(fluvix::OpenProject(*W, Acceptance("err_flowcount_six")).Ok);
    auto Empty = std::make_unique<Workspace>();
    // The expected project comes from a reset of an untouched workspace, which ties a failed
    // opening to the same state as a reset.
    fluvix::ResetProject(Empty->Project, Empty->App);
    // The depth options carry over a reset into the next project.
    Empty->Project.MaxDepth = W->Project.MaxDepth;
    Empty->Project.DepthInc = W->Project.DepthInc;
    fluvix::test::ExpectSameProject(W->Project, Empty->Project);
    EXPECT_EQ(W->App.FileName, "");
    EXPECT_EQ(W->App.InputError, 0);
    EXPECT_EQ(W->App.RectGeometryEntered, 0);
}

} // namespace
