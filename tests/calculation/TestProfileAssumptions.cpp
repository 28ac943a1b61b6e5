/*
 * Checks the sentences that tell a user where a computed profile rests on an assumption or looks
 * doubtful. Most blocks build a small project in which a known condition holds, run the batch
 * calculation through Calculated and compare the list in Profiles.Assumptions, with depths
 * formatted by M as in the messages. Two projects must give an empty list. The last test skips the
 * calculation: it fills the working state by hand and calls ProfileAssumptions directly.
 */
#include "calculation/Calculation.h"
#include "gvf/ProfileAssumptions.h"
#include "model/NumberText.h"
#include "model/Workspace.h"
#include "support/AcceptanceFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fluvix {
namespace {

// A rectangle 5 m wide at 100 m, n 0.013, S 0.001, one flow of 20 cms: mild,
// with normal depth near 1.7 m and critical depth near 1.18 m.
ProjectData MildRectangle(double TailDepth, double MaxDepth) {
    ProjectData P;
    P.Shape = ChannelShape::Rectangular;
    P.LeftRough = P.MainRough = P.RightRough = 0.013;
    P.MainWidth = 5;
    P.MainElev = 100;
    P.MaxDepth = MaxDepth, P.DepthInc = 0.25;
    P.ChannelSlope = 0.001;
    P.FlowCount = 1;
    P.Discharge[1] = 20;
    // The project stores the tailwater as an elevation, while the messages give it as a depth: a
    // TailDepth of 0.3 is stored as 100.3 and reported as 0.300 m.
    P.TailwaterElev[1] = 100 + TailDepth;
    return P;
}

// A ground line whose ends stand 1 m and 0.5 m above its lowest point.
ProjectData ShallowVee() {
    // The tailwater depth of 1.8 m stands above both ends of the ground line, and the table's 3 m
    // leaves room above it.
    ProjectData P = MildRectangle(1.8, 3);
    P.Shape = ChannelShape::UserDefined;
    const double Sta[] = {0, 10, 20}, Elev[] = {101, 100, 100.5};
    P.PointCount = 3;
    for (int I = 1; I <= 3; ++I) {
        // The local arrays count from 0 and the project's points from 1.
        P.Station[I] = Sta[I - 1];
        P.Elevation[I] = Elev[I - 1];
    }
    P.LeftBankSta = 0, P.RightBankSta = 20;
    // Twice the rectangle's flow, to lift the normal depth above the section's highest point, 1 m;
    // the test asserts that it does.
    P.Discharge[1] = 40;
    return P;
}

std::string M(double Depth) {
    return FormatFixed(Depth, 3) + " m";
}

Workspace Calculated(const ProjectData& P) {
    Workspace W;
    W.Project = P;
    const CalcOutcome Outcome = RunBatchCalculation(W);
    EXPECT_TRUE(Outcome.Ok) << Outcome.Message;
    return W;
}

TEST(ProfileAssumptions, EachIsSaidOnAProjectMadeForIt) {
    {
        SCOPED_TRACE("tailwater below critical depth");
        // 0.3 m is below the critical depth of about 1.18 m. The table reaches 3 m, above the
        // normal depth of about 1.7 m, so no message about the table joins the expected one.
        const Workspace W = Calculated(MildRectangle(0.3, 3));
        EXPECT_EQ(W.Profiles.Assumptions,
                  std::vector<std::string>{"Flow 1: the tailwater depth 0.300 m lies below "
                                           "critical depth " +
                                           M(W.Profiles.CriticalDepth[1]) +
                                           "; the profile starts at critical depth instead."});
    }
    {
        SCOPED_TRACE("normal depth and tailwater above the depth table");
        // The table ends at 1 m, below both the normal depth of about 1.7 m and the tailwater at
        // 2.5 m, so each gets its own message with the same ending.
        const Workspace W = Calculated(MildRectangle(2.5, 1));
        const std::string Row = " lies above the depth table's last row, 1.000 m; the section "
                                "plot and the rating table do not show it.";
        EXPECT_EQ(W.Profiles.Assumptions,
                  (std::vector<std::string>{"Flow 1: the normal depth " +
                                                M(W.Profiles.NormalDepth[1]) + Row,
                                            "Flow 1: the tailwater depth 2.500 m" + Row}));
    }
    {
        SCOPED_TRACE("water above both end points and a normal depth above the highest");
        const Workspace W = Calculated(ShallowVee());
        const double Yn = W.Profiles.NormalDepth[1];
        // The second message applies only above 1 m, so the test stops here if the project no
        // longer meets its condition.
        ASSERT_GT(Yn, 1);
        EXPECT_EQ(W.Profiles.Assumptions,
                  (std::vector<std::string>{
                      "Flow 1: the water, " + M(std::max(Yn, 1.8)) +
                          " deep, rises above the first and the last ground point; vertical "
                          "walls above the end points hold it.",
                      "Flow 1: the normal depth " + M(Yn) +
                          " lies above the section's highest point, 1.000 m above its lowest."}));
    }
    {
        SCOPED_TRACE("a curve that folds back");
        Workspace W;
        test::ReadFixtureProject("rect_floodplain_manning", W.Project);
        ASSERT_TRUE(RunBatchCalculation(W).Ok);
        const std::string Fold = "Flow 2: the stations of the M2 curve do not increase "
                                 "everywhere: the direct step ran downstream, so the curve "
                                 "folds back.";
        // Searches the list instead of comparing it, so other messages on this project do not
        // matter.
        EXPECT_NE(std::find(W.Profiles.Assumptions.begin(), W.Profiles.Assumptions.end(), Fold),
                  W.Profiles.Assumptions.end());
    }
    {
        SCOPED_TRACE("a tailwater typed at the table's top");
        // The tailwater depth of 0 is only a filler, as the elevation is set below.
        ProjectData P = MildRectangle(0, 1.1);
        // The smaller flow brings the normal depth to about 0.64 m, under the table's top, which
        // leaves the tailwater as the one depth in question.
        P.Discharge[1] = 5;
        P.MainElev = 48.6, P.TailwaterElev[1] = 49.7; // less the datum, 1.1 and a rounding
        // 49.7 - 48.6 in doubles is not exactly 1.1. That tiny difference must not count as water
        // above the table.
        EXPECT_TRUE(Calculated(P).Profiles.Assumptions.empty());
    }
    {
        SCOPED_TRACE("a sound project");
        Workspace W;
        test::ReadFixtureProject("trap_height_no_overbanks", W.Project);
        ASSERT_TRUE(RunBatchCalculation(W).Ok);
        EXPECT_TRUE(W.Profiles.Assumptions.empty());
    }
}

// A jump drawn from normal depth 0.6 m to 3 m on a 20 m S1 table gains
// energy: E(3) is about 3.04 m, E(0.6) + 0.02 x 20 about 1.89 m.
TEST(ProfileAssumptions, AJumpThatGainsEnergyAsDrawn) {
    Workspace W;
    W.Project = MildRectangle(3, 4);
    // 10 cms over a width of 4 m is 2.5 per metre, the flow behind the energies above: E(0.6) =
    // 0.6 + 0.885 and E(3) = 3 + 0.035. The drawn jump thus gains about 1.15 m, where a real one
    // loses energy.
    W.Project.MainWidth = 4, W.Project.Discharge[1] = 10, W.Project.ChannelSlope = 0.02;
    // Selects the flow that the message names and whose discharge applies.
    W.FlowIndex = 1;
    ProfileWork& Work = W.Work;
    Work.Label = "S1 - Jump - S2";
    Work.Yn = 0.6, Work.Yc = 1.2, Work.TailwaterDepth = 3, Work.DatumElev = 100;
    // Entries stand 2 m apart from station 0 to 38 and all hold 3 m, so the depth at the jump's
    // end is 3.000 m wherever it is read near station 20.
    for (int I = 1; I <= 20; ++I) {
        W.Step.Table.StepDist[I] = (I - 1) * 2.0;
        W.Step.Table.StepDepth[I] = 3;
    }
    W.Step.JumpSta = 20, W.Step.JumpLength = 0.1;
    const std::vector<std::string> Said = ProfileAssumptions(W);
    // Asserted before Said[0] is read, which would be out of range in an empty list.
    ASSERT_EQ(Said.size(), 1u);
    // With 0 as its start, rfind can match only at the beginning, so this tests how the text
    // starts. The amount gained, between this part and the next one checked, is left open.
    EXPECT_EQ(Said[0].rfind("Flow 1: the jump as drawn gains ", 0), 0u) << Said[0];
    EXPECT_NE(Said[0].find(" of energy, from normal depth to 3.000 m where it ends."),
              std::string::npos)
        << Said[0];
}

} // namespace
} // namespace fluvix
