#include "calculation/Calculation.h"
#include "gvf/DirectStep.h"
#include "gvf/ProfileDriver.h"
#include "model/AppState.h"
#include "model/Messages.h"
#include "model/Workspace.h"
#include "support/AcceptanceFixtures.h"
#include "support/SingleChannelProjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace fluvix {
namespace {

const char* const MildNormal = "Mild - Normal";
const char* const SteepNormal = "Steep - Normal";
const char* const Jump = "S1 - Jump - S2";

// Computes and stores the profile of every flow, as the first profile view does.
void ComputeAllProfiles(Workspace& W) {
    for (int F = 1; F <= W.Project.FlowCount; ++F) {
        W.FlowIndex = static_cast<std::int16_t>(F);
        ASSERT_EQ(ComputeProfile(W), "") << "flow " << F;
        StoreProfile(W);
    }
}

void ExpectClose(double Expected, double Got, const std::string& What) {
    const double Tolerance = std::max(1e-9, 1e-9 * std::fabs(Expected));
    EXPECT_NEAR(Got, Expected, Tolerance) << What;
}

TEST(ComputeProfile, MatchesIndependentResultsForEveryProfileType) {
    // Between them the fixtures give M1, M2 (from critical depth), Mild -
    // Normal, Steep - Normal (tailwater below critical) and S1 - Jump - S2, on
    // all three shapes and all three resistance laws.
    for (const char* Name : {"rect_floodplain_manning", "trap_darcy_lined",
                             "trap_height_no_overbanks", "user_natural_reach", "steep_chute_jump",
                             "user_darcy_two_splits", "depth_table_corrections"}) {
        Workspace W;
        test::ReadFixtureProject(Name, W.Project);
        const test::JsonValue Doc = test::FixtureReport(Name);
        const test::JsonValue* Profiles = Doc.Find("Profiles");
        ASSERT_NE(Profiles, nullptr) << Name;
        ASSERT_EQ(static_cast<int>(Profiles->Items.size()), W.Project.FlowCount) << Name;

        ComputeAllProfiles(W);
        const ProfileSet& Set = W.Profiles;
        for (int F = 1; F <= W.Project.FlowCount; ++F) {
            const test::JsonValue& E = Profiles->Items[static_cast<std::size_t>(F - 1)];
            const std::string What = std::string(Name) + " flow " + std::to_string(F);
            EXPECT_EQ(Set.ProfileType[F], E.Find("ProfileType")->Text) << What;
            ExpectClose(E.Find("NormalDepth")->Number, Set.NormalDepth[F], What + " yn");
            ExpectClose(E.Find("CriticalDepth")->Number, Set.CriticalDepth[F], What + " yc");
            const auto& Sta = E.Find("ProfileSta")->Items;
            const auto& Ws = E.Find("ProfileWSElev")->Items;
            ASSERT_EQ(Set.ProfilePoints[F], static_cast<int>(Sta.size())) << What;
            for (int P = 1; P <= Set.ProfilePoints[F]; ++P) {
                const std::size_t I = static_cast<std::size_t>(P - 1);
                const std::string Point = What + " point " + std::to_string(P);
                ExpectClose(Sta[I].Number, Set.ProfileSta(P, F), Point + " station");
                ExpectClose(Ws[I].Number, Set.ProfileWSElev(P, F), Point + " elevation");
            }
        }
    }
}

// Stations start at 0 and increase; every value is finite; the stored
// elevations are depth + station * slope + datum.
void ExpectSoundProfile(const Workspace& W, const std::string& What) {
    const ProfileWork& Work = W.Work;
    ASSERT_GE(Work.WorkCount, 2) << What;
    ASSERT_LE(Work.WorkCount, MaxProfilePoints) << What;
    EXPECT_EQ(Work.WorkSta[1], 0) << What;
    const int F = W.FlowIndex;
    EXPECT_EQ(W.Profiles.ProfilePoints[F], Work.WorkCount) << What;
    EXPECT_TRUE(std::isfinite(W.Profiles.NormalDepth[F])) << What;
    EXPECT_TRUE(std::isfinite(W.Profiles.CriticalDepth[F])) << What;
    for (int P = 1; P <= Work.WorkCount; ++P) {
        EXPECT_TRUE(std::isfinite(Work.WorkSta[P])) << What << " point " << P;
        EXPECT_TRUE(std::isfinite(Work.WorkDepth[P])) << What << " point " << P;
        if (P > 1) {
            EXPECT_GT(Work.WorkSta[P], Work.WorkSta[P - 1]) << What << " point " << P;
        }
        EXPECT_EQ(W.Profiles.ProfileSta(P, F), Work.WorkSta[P]) << What << " point " << P;
        EXPECT_DOUBLE_EQ(W.Profiles.ProfileWSElev(P, F),
                         Work.WorkDepth[P] + Work.WorkSta[P] * W.Project.ChannelSlope +
                             Work.DatumElev)
            << What << " point " << P;
    }
}

// Two points at normal depth, 100 m apart on a mild slope, 20 m on a steep one.
void ExpectUniform(const Workspace& W, const char* Label, const std::string& What) {
    const ProfileWork& Work = W.Work;
    EXPECT_EQ(Work.Label, Label) << What;
    ASSERT_EQ(Work.WorkCount, 2) << What;
    EXPECT_EQ(Work.WorkSta[1], 0) << What;
    EXPECT_EQ(Work.WorkSta[2], std::string(Label) == MildNormal ? 100 : 20) << What;
    EXPECT_EQ(Work.WorkDepth[1], Work.Yn) << What;
    EXPECT_EQ(Work.WorkDepth[2], Work.Yn) << What;
}

// One flow in a rectangular channel with its bed at elevation 0, so that a
// tailwater elevation is also the tailwater depth.
class OneFlow : public ::testing::Test {
  protected:
    void SetChannel(double Width, double Rough, double Slope, double Q) {
        ProjectData& P = W.Project;
        P.Shape = ChannelShape::Rectangular;
        P.RoughType = RoughnessType::Manning;
        P.MainWidth = Width;
        P.MainRough = Rough;
        P.MainElev = 0;
        P.ChannelSlope = Slope;
        P.FlowCount = 1;
        P.Discharge[1] = Q;
        W.FlowIndex = 1;
        Compute(10);
        Yn = W.Work.Yn;
        Yc = W.Work.Yc;
    }
    // Mild: 5 m wide, n 0.015, S 0.001, Q 10: yn 1.124 (Manning), yc = (q^2/g)^(1/3) = 0.7416.
    void Mild() { SetChannel(5, 0.015, 0.001, 10); }
    // Steep: the fixtures' chute, 4 m wide, n 0.014, S 0.02, Q 15: yn 0.6142, yc 1.1277.
    void Steep() { SetChannel(4, 0.014, 0.02, 15); }

    std::string Compute(double Tailwater) {
        W.Project.TailwaterElev[1] = Tailwater;
        const std::string Error = ComputeProfile(W);
        StoreProfile(W);
        return Error;
    }

    Workspace W;
    double Yn = 0, Yc = 0;
};

TEST_F(OneFlow, SolvesNormalAndCriticalDepth) {
    Mild();
    EXPECT_NEAR(Yn, 1.124, 1e-3);
    EXPECT_NEAR(Yc, 0.7416, 1e-3);
    Steep();
    EXPECT_NEAR(Yn, 0.6142, 1e-3);
    EXPECT_NEAR(Yc, 1.1277, 1e-3);
}

struct BandCase {
    const char* Name;
    double Factor; // of normal depth
    const char* Label;
};

TEST_F(OneFlow, MildNormalBandIncludesBothEdges) {
    Mild();
    const BandCase Cases[] = {
        {"upper edge", 1.01, MildNormal},  {"lower edge", 0.99, MildNormal},
        {"normal depth", 1.0, MildNormal}, {"above the band", 1.02, "M1"},
        {"below the band", 0.98, "M2"},
    };
    for (const BandCase& Case : Cases) {
        ASSERT_EQ(Compute(Case.Factor * Yn), "") << Case.Name;
        EXPECT_EQ(W.Work.Label, Case.Label) << Case.Name;
        EXPECT_EQ(W.Profiles.ProfileType[1], Case.Label) << Case.Name;
        ExpectSoundProfile(W, Case.Name);
        if (std::string(Case.Label) == MildNormal) {
            ExpectUniform(W, MildNormal, Case.Name);
            // Parallel to the bed, whatever the tailwater.
            EXPECT_DOUBLE_EQ(W.Profiles.ProfileWSElev(2, 1), Yn + 100 * 0.001) << Case.Name;
        }
    }
}

struct CurveCase {
    const char* Name;
    double Tailwater;
    const char* Label;
};

TEST_F(OneFlow, GradualCurvesRunFromTheTailwaterToTheirEndDepth) {
    Mild();
    const CurveCase Cases[] = {
        {"short M1", 1.2, "M1"},
        {"long M1", 4.0, "M1"},
        {"M2", 0.9, "M2"},
        {"M2 from critical depth", 0.3, "M2"},
        {"tailwater below the bed", -1.0, "M2"},
    };
    for (const CurveCase& Case : Cases) {
        ASSERT_EQ(Compute(Case.Tailwater), "") << Case.Name;
        const ProfileWork& Work = W.Work;
        ASSERT_EQ(Work.Label, Case.Label) << Case.Name;
        ExpectSoundProfile(W, Case.Name);
        const bool M1 = std::string(Case.Label) == "M1";
        const double Start = std::max(Case.Tailwater, Yc);
        const double End = (M1 ? 1.01 : 0.99) * Yn;
        EXPECT_EQ(Work.WorkDepth[1], Start) << Case.Name;
        EXPECT_EQ(Work.WorkDepth[Work.WorkCount], End) << Case.Name;
        EXPECT_EQ(Work.WorkSta[Work.WorkCount], W.Step.Table.StepDist[20]) << Case.Name;
        for (int P = 2; P <= Work.WorkCount; ++P) {
            // M1 falls towards normal depth going upstream, M2 rises to it.
            if (M1) {
                EXPECT_LT(Work.WorkDepth[P], Work.WorkDepth[P - 1]) << Case.Name << " " << P;
            } else {
                EXPECT_GT(Work.WorkDepth[P], Work.WorkDepth[P - 1]) << Case.Name << " " << P;
            }
        }
    }
    // Below critical depth the curve starts at critical depth, not at the tailwater.
    ASSERT_EQ(Compute(0.3), "");
    EXPECT_EQ(W.Profiles.ProfileWSElev(1, 1), Yc);
}

TEST_F(OneFlow, SteepSlopeWithoutAHeldJumpFlowsAtNormalDepth) {
    Steep();
    const CurveCase Cases[] = {
        {"tailwater at critical depth", Yc, SteepNormal},
        {"tailwater below critical depth", 0.5 * Yc, SteepNormal},
        {"tailwater below the bed", -1.0, SteepNormal},
    };
    for (const CurveCase& Case : Cases) {
        ASSERT_EQ(Compute(Case.Tailwater), "") << Case.Name;
        ExpectUniform(W, SteepNormal, Case.Name);
        ExpectSoundProfile(W, Case.Name);
        EXPECT_DOUBLE_EQ(W.Profiles.ProfileWSElev(2, 1), Yn + 20 * 0.02) << Case.Name;
    }
}

TEST_F(OneFlow, JumpProfilePlacesTheS1CurveTheJumpAndNormalDepth) {
    Steep();
    // Jump downstream end D = JumpSta - JumpLength: points at 0, s, 2s, ...
    // below D (at most ten), D itself, then normal depth from the jump's
    // upstream end and 20 m beyond, with s = Int(D / 20) + 1.
    for (const double Tailwater : {2.4, 2.6, 3.0, 4.0, 8.0}) {
        const std::string What = "tailwater " + std::to_string(Tailwater);
        ASSERT_EQ(Compute(Tailwater), "") << What;
        const ProfileWork& Work = W.Work;
        ASSERT_EQ(Work.Label, Jump) << What;
        ExpectSoundProfile(W, What);
        const double JumpSta = W.Step.JumpSta;
        const double D = JumpSta - W.Step.JumpLength;
        ASSERT_GT(D, 0) << What;

        std::vector<double> Stations{0};
        const double S = std::floor(D / 20) + 1;
        for (int K = 1; K <= 10 && S * K < D; ++K) {
            Stations.push_back(S * K);
        }
        Stations.insert(Stations.end(), {D, JumpSta, JumpSta + 20});
        ASSERT_EQ(Work.WorkCount, static_cast<int>(Stations.size())) << What;
        EXPECT_LE(Work.WorkCount, 14) << What;
        for (int P = 1; P <= Work.WorkCount; ++P) {
            EXPECT_EQ(Work.WorkSta[P], Stations[static_cast<std::size_t>(P - 1)])
                << What << " point " << P;
        }
        EXPECT_EQ(Work.WorkDepth[1], Tailwater) << What;
        EXPECT_EQ(Work.WorkDepth[Work.WorkCount - 2], StepDepthAt(W, D)) << What;
        EXPECT_EQ(Work.WorkDepth[Work.WorkCount - 1], Yn) << What;
        EXPECT_EQ(Work.WorkDepth[Work.WorkCount], Yn) << What;
        // The S1 curve is still subcritical where the jump begins.
        EXPECT_GT(Work.WorkDepth[Work.WorkCount - 2], Yc) << What;
    }
}

TEST_F(OneFlow, JumpReachingTheDownstreamEndStartsOnTheJumpLine) {
    Steep();
    // A tailwater of 2.2 m holds a jump whose downstream end lies beyond station 0.
    ASSERT_EQ(Compute(2.2), "");
    ASSERT_EQ(W.Work.Label, Jump);
    const double JumpSta = W.Step.JumpSta, Length = W.Step.JumpLength;
    ASSERT_GE(JumpSta, 0);
    ASSERT_LE(JumpSta - Length, 0);
    ExpectSoundProfile(W, "2.2");
    ASSERT_EQ(W.Work.WorkCount, 3);
    // On the straight line from (JumpSta - Length, yt) to (JumpSta, yn), at station 0.
    EXPECT_DOUBLE_EQ(W.Work.WorkDepth[1], Yn + (2.2 - Yn) / Length * JumpSta);
    EXPECT_EQ(W.Work.WorkSta[2], JumpSta);
    EXPECT_EQ(W.Work.WorkSta[3], JumpSta + 20);
    EXPECT_EQ(W.Work.WorkDepth[2], Yn);
    EXPECT_EQ(W.Work.WorkDepth[3], Yn);
}

TEST_F(OneFlow, JumpWithoutAStationStandsAtTheTailwater) {
    Steep();
    // The lowest tailwater for which the steep rule chooses the jump: its
    // margin is a rounding error, and the 1 m search, which does not meet
    // station 0 itself unless the curve's length is whole, finds no station.
    double Low = Yc + 0.01, High = 3.0;
    ASSERT_EQ(Compute(Low), "");
    ASSERT_EQ(W.Work.Label, SteepNormal);
    ASSERT_EQ(Compute(High), "");
    ASSERT_EQ(W.Work.Label, Jump);
    for (int I = 0; I < 200; ++I) {
        const double Mid = Low + (High - Low) / 2;
        if (Mid == Low || Mid == High) {
            break;
        }
        ASSERT_EQ(Compute(Mid), "");
        (W.Work.Label == Jump ? High : Low) = Mid;
    }
    ASSERT_EQ(Compute(High), "");
    ASSERT_EQ(W.Work.Label, Jump);
    ASSERT_EQ(W.Step.JumpSta, -1);
    ExpectSoundProfile(W, "no jump station");

    // The jump stands at the tailwater: (0, yt), its length 6 (yt - yn)
    // upstream at normal depth, and 20 m beyond.
    ASSERT_EQ(W.Work.WorkCount, 3);
    EXPECT_EQ(W.Work.WorkDepth[1], High);
    EXPECT_DOUBLE_EQ(W.Work.WorkSta[2], 6 * (High - Yn));
    EXPECT_DOUBLE_EQ(W.Work.WorkSta[3], 6 * (High - Yn) + 20);
    EXPECT_EQ(W.Work.WorkDepth[2], Yn);
    EXPECT_EQ(W.Work.WorkDepth[3], Yn);
}

TEST_F(OneFlow, NoDepthCarriesNoFlowOrALevelChannelsFlow) {
    // No depth above the solvers' floor carries a flow of none or a negative
    // one, and a level channel carries nothing at any depth.
    const std::string NoNormalDepth = std::string(Msg::NormalDepthNotFound) + "1";
    for (const bool SteepSlope : {false, true}) {
        for (const double Q : {0.0, -5.0}) {
            const std::string What =
                std::string(SteepSlope ? "steep" : "mild") + ", Q = " + std::to_string(Q);
            SteepSlope ? Steep() : Mild();
            W.Project.Discharge[1] = Q;
            EXPECT_EQ(Compute(0.5), NoNormalDepth) << What;
        }
    }
    Mild();
    W.Project.ChannelSlope = 0;
    EXPECT_EQ(Compute(0.9), NoNormalDepth);
}

} // namespace
} // namespace fluvix

namespace fluvix {
namespace {

// A profile per single-channel shape through the whole batch calculation:
// the expected profile type from the slope class and the tailwater, and every
// depth inside a closed conduit.
TEST(ComputeProfile, SingleChannelShapesGiveTheirProfiles) {
    struct Case {
        ChannelShape Shape;
        double Slope, Tailwater;
        const char* Type;
    };
    const Case Cases[] = {
        {ChannelShape::Circular, 0.002, 51.0, "M1"},
        {ChannelShape::Circular, 0.002, 50.3, "M2"},
        {ChannelShape::Circular, 0.05, 50.1, SteepNormal},
        {ChannelShape::Box, 0.001, 51.4, "M1"},
        {ChannelShape::Box, 0.008, 51.3, Jump},
        {ChannelShape::Circular, 0.008, 50.8, Jump},
        {ChannelShape::Triangular, 0.002, 50.8, "M1"},
        {ChannelShape::Parabolic, 0.002, 50.1, "M2"},
    };
    for (const Case& C : Cases) {
        Workspace W;
        W.Project = test::SingleChannel(C.Shape);
        W.Project.ChannelSlope = C.Slope;
        W.Project.TailwaterElev[1] = C.Tailwater;
        const std::string Name =
            std::string(ShapeTitle(C.Shape)) + " TW " + std::to_string(C.Tailwater);
        ASSERT_TRUE(RunBatchCalculation(W).Ok) << Name;
        EXPECT_EQ(W.Profiles.ProfileType[1], C.Type) << Name;
        const double Crown = IsClosedConduit(C.Shape) ? CrownDepth(W.Project) : 1e9;
        EXPECT_LT(W.Profiles.NormalDepth[1], Crown) << Name;
        EXPECT_LT(W.Profiles.CriticalDepth[1], Crown) << Name;
        for (int P = 1; P <= W.Profiles.ProfilePoints[1]; ++P) {
            const double Depth = W.Profiles.ProfileWSElev(P, 1) -
                                 W.Profiles.ProfileSta(P, 1) * C.Slope - W.Project.InvertElev;
            EXPECT_GT(Depth, 0) << Name << " point " << P;
            EXPECT_LE(Depth, Crown * (1 + 1e-12)) << Name << " point " << P;
        }
    }
}

} // namespace
} // namespace fluvix
