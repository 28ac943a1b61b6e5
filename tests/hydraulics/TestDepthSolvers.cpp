#include "hydraulics/DepthSolvers.h"
#include "hydraulics/Resistance.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"
#include "support/AcceptanceFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using fluvix::ChannelShape;
using fluvix::DepthResult;
using fluvix::RoughnessType;
using fluvix::Workspace;

constexpr double G = 9.806;
constexpr double ManningPower = 0.666666686534881591796875; // 2/3 in single precision
// Newton stops once a step changes the depth by less than a millimetre.
constexpr double NewtonTol = 1e-3;
// The acceptance results are compared to this many metres.
constexpr double FixtureTol = 1e-9;

Workspace Channel(ChannelShape Shape, double Width, RoughnessType Law, double Rough, double Slope,
                  double Q, double SideSlope = 0) {
    Workspace W;
    W.Project.Shape = Shape;
    W.Project.MainWidth = Width;
    W.Project.MainElev = 50;
    W.Project.LeftSideSlope = SideSlope;
    W.Project.RightSideSlope = SideSlope;
    W.Project.RoughType = Law;
    W.Project.LeftRough = W.Project.MainRough = W.Project.RightRough = Rough;
    W.Project.ChannelSlope = Slope;
    W.Project.FlowCount = 1;
    W.Project.Discharge[1] = Q;
    W.FlowIndex = 1;
    return W;
}

TEST(CriticalDepth, FunctionIsOneMinusTheWholeSectionFroudeNumberSquared) {
    // Compound rectangle: main 4 m at 10 m, left overbank 3 m at 11 m, right
    // 5 m at 12 m. At d = 3: A = 12 + 6 + 5 = 23, T = 4 + 3 + 5 = 12;
    // at d = 0.5: A = 2, T = 4.
    Workspace W;
    fluvix::ProjectData& P = W.Project;
    P.Shape = ChannelShape::Rectangular;
    P.MainWidth = 4, P.MainElev = 10;
    P.LeftWidth = 3, P.LeftElev = 11;
    P.RightWidth = 5, P.RightElev = 12;
    P.FlowCount = 1;
    P.Discharge[1] = 50;
    W.FlowIndex = 1;
    double Y = 3;
    EXPECT_NEAR(fluvix::CriticalFunction(W, Y), 1 - 12 * 2500 / (23.0 * 23 * 23 * G), 1e-12);
    Y = 0.5;
    EXPECT_NEAR(fluvix::CriticalFunction(W, Y), 1 - 4 * 2500 / (8 * G), 1e-12);
}

TEST(CriticalDepth, MatchesClosedForms) {
    // Roughness and slope are irrelevant to critical depth; they are zero here.
    struct Case {
        std::string Name;
        Workspace W;
        double Want;
    };
    const std::vector<Case> Cases = {
        // Rectangle: yc = (Q^2 / (g b^2))^(1/3)
        {"rectangle 10 m, 10 cms",
         Channel(ChannelShape::Rectangular, 10, RoughnessType::Manning, 0, 0, 10),
         std::cbrt(100 / (G * 100))},
        {"rectangle 3 m, 5 cms",
         Channel(ChannelShape::Rectangular, 3, RoughnessType::Manning, 0, 0, 5),
         std::cbrt(25 / (G * 9))},
        // Triangle of side slope z: A = z y^2, T = 2 z y, so y^5 = 2 Q^2 / (g z^2).
        {"triangle z = 1.5, 2 cms",
         Channel(ChannelShape::Trapezoidal, 0, RoughnessType::Manning, 0, 0, 2, 1.5),
         std::pow(2 * 4 / (G * 2.25), 0.2)},
    };
    for (Case C : Cases) {
        const DepthResult R = fluvix::SolveCriticalDepth(C.W);
        EXPECT_TRUE(R.Found) << C.Name;
        EXPECT_NEAR(R.Depth, C.Want, NewtonTol) << C.Name;
    }
}

TEST(NormalDepth, MatchesClosedForms) {
    // Each discharge is the uniform flow at a chosen depth y; the solver must
    // give y back.
    struct Case {
        std::string Name;
        Workspace W;
        double Want;
    };
    // Rectangle 10 m, y = 1: A = 10, P = 12; Q = (1/n) A R^(2/3) S^(1/2).
    const double QManning = (1 / 0.02) * 10 * std::pow(10.0 / 12, ManningPower) * std::sqrt(0.001);
    // Rectangle 5 m, y = 0.8: A = 4, P = 6.6; Q = A (8/f)^(1/2) (g R S)^(1/2).
    const double QDarcy = 4 * std::sqrt(8 / 0.03) * std::sqrt(G * (4 / 6.6) * 0.002);
    // Trapezoid b = 2, z = 1.5, y = 1.2: A = 2 y + z y^2 = 4.56,
    // P = 2 + 2 y sqrt(1 + z^2); Q = A 2.5 ln(12 R / k) (g R S)^(1/2).
    const double A = 4.56, P = 2 + 2.4 * std::sqrt(3.25);
    const double QLog = A * 2.5 * std::log(12 * (A / P) / 0.01) * std::sqrt(G * (A / P) * 0.0005);
    const std::vector<Case> Cases = {
        {"Manning rectangle",
         Channel(ChannelShape::Rectangular, 10, RoughnessType::Manning, 0.02, 0.001, QManning),
         1.0},
        {"Darcy rectangle",
         Channel(ChannelShape::Rectangular, 5, RoughnessType::Darcy, 0.03, 0.002, QDarcy), 0.8},
        {"roughness-height trapezoid",
         Channel(ChannelShape::Trapezoidal, 2, RoughnessType::Height, 0.01, 0.0005, QLog, 1.5),
         1.2},
    };
    for (Case C : Cases) {
        const DepthResult R = fluvix::SolveNormalDepth(C.W);
        EXPECT_TRUE(R.Found) << C.Name;
        EXPECT_NEAR(R.Depth, C.Want, NewtonTol) << C.Name;
    }
}

// An acceptance project as the program opens it.
Workspace Fixture(const std::string& Name) {
    Workspace W;
    fluvix::test::ReadFixtureProject(Name, W.Project);
    return W;
}

TEST(DepthSolvers, ReproduceTheAcceptanceProjects) {
    // Normal and critical depths from the expected results of the acceptance
    // projects (rect_floodplain_manning, steep_chute_jump, trap_darcy_lined,
    // trap_height_no_overbanks, user_natural_reach, user_darcy_two_splits).
    struct Case {
        std::string Name;
        std::string Fixture;
        double Q, Normal, Critical;
    };
    const std::vector<Case> Cases = {
        {"floodplain, in bank", "rect_floodplain_manning", 25, 2.350100141096921,
         1.209749167831814},
        {"floodplain, over both banks", "rect_floodplain_manning", 60, 3.2926803078004077,
         2.098419789520694},
        {"floodplain, high flow", "rect_floodplain_manning", 110, 4.33129150106725,
         2.425442555913829},
        {"steep chute", "steep_chute_jump", 15, 0.614200890690163, 1.1276915250469104},
        {"steep chute, double flow", "steep_chute_jump", 30, 0.981177859138792, 1.790098319011884},
        {"lined trapezoid", "trap_darcy_lined", 30, 1.7631164448679755, 1.3133989533860193},
        {"lined trapezoid, overbanks", "trap_darcy_lined", 90, 2.8916424702298684,
         2.4614827467718174},
        {"concrete trapezoid", "trap_height_no_overbanks", 12, 1.0021156985751691,
         0.89807279013568},
        {"natural reach", "user_natural_reach", 40, 1.9974771634576587, 1.2154856100386355},
        {"natural reach, flood", "user_natural_reach", 150, 3.6678903739699487, 2.3448670584009412},
        {"natural reach, low flow", "user_natural_reach", 8, 0.9599295439548455,
         0.5516819848473961},
        {"braided reach", "user_darcy_two_splits", 20, 1.3072323550949123, 0.9132941168505305},
    };
    for (const Case& C : Cases) {
        Workspace W = Fixture(C.Fixture);
        W.Project.FlowCount = 1;
        W.Project.Discharge[1] = C.Q;
        W.FlowIndex = 1;
        const DepthResult Yn = fluvix::SolveNormalDepth(W);
        const DepthResult Yc = fluvix::SolveCriticalDepth(W);
        EXPECT_TRUE(Yn.Found) << C.Name;
        EXPECT_TRUE(Yc.Found) << C.Name;
        EXPECT_NEAR(Yn.Depth, C.Normal, FixtureTol) << C.Name;
        EXPECT_NEAR(Yc.Depth, C.Critical, FixtureTol) << C.Name;
    }
}

TEST(DepthSolvers, UsesTheDischargeOfTheCurrentFlow) {
    Workspace W = Fixture("steep_chute_jump");
    W.Project.FlowCount = 3;
    W.Project.Discharge[1] = 1;
    W.Project.Discharge[2] = 30;
    W.Project.Discharge[3] = 2;
    W.FlowIndex = 2;
    EXPECT_NEAR(fluvix::SolveNormalDepth(W).Depth, 0.981177859138792, FixtureTol);
    EXPECT_NEAR(fluvix::SolveCriticalDepth(W).Depth, 1.790098319011884, FixtureTol);
}

// The compound rectangle of the floodplain project with a main channel that
// carries nothing (n = 1e30): below the overbanks, 1.8 and 2 m up, no depth
// changes the discharge, so Newton meets a flat function from its start.
Workspace DeadMainChannel(double Q) {
    Workspace W = Fixture("rect_floodplain_manning");
    W.Project.MainRough = 1e30;
    W.Project.LeftElev = 101.8;
    W.Project.RightElev = 102;
    W.Project.FlowCount = 1;
    W.Project.Discharge[1] = Q;
    W.FlowIndex = 1;
    return W;
}

// The discharge the section carries uniformly at depth Y.
double DischargeAt(Workspace W, double Y) {
    fluvix::ComputeSectionProps(W, Y);
    fluvix::SectionDischarge(W);
    return W.TrialDischarge;
}

TEST(DepthSolvers, AFlatDischargeHandsOverToTheBisection) {
    // Newton used to end at its 0.1 m start depth here.
    struct Case {
        double Q, Normal;
    };
    for (const Case& C : {Case{20, 3.0533599853515634}, Case{45, 3.8340042114257833},
                          Case{90, 4.957351684570311}}) {
        Workspace W = DeadMainChannel(C.Q);
        const DepthResult Yn = fluvix::SolveNormalDepth(W);
        EXPECT_TRUE(Yn.Found) << C.Q;
        EXPECT_EQ(Yn.Depth, C.Normal) << C.Q;
        EXPECT_NEAR(DischargeAt(W, Yn.Depth), C.Q, 0.01 * C.Q) << C.Q;
    }
    // No discharge makes 1 - Fr^2 = 1 everywhere: the critical depth of no
    // flow lies below the lowest bracket of the bisection.
    Workspace Still =
        Channel(ChannelShape::Rectangular, 10, RoughnessType::Manning, 0.03, 0.001, 0);
    const DepthResult Yc = fluvix::SolveCriticalDepth(Still);
    EXPECT_TRUE(Yc.Found);
    EXPECT_EQ(Yc.Depth, 0.0010966796875);
}

TEST(DepthSolvers, ADepthThatDoesNotCarryTheFlowIsNoAnswer) {
    struct Case {
        std::string Name;
        Workspace W;
        std::function<DepthResult(Workspace&)> Solve;
    };
    // Bank stations both at 70 m: the ground is all main channel of no width
    // until the water tops the bank point at 204.6 m, where the discharge
    // leaps from 0 to 134 cms; the bisection closes in on the leap.
    Workspace EqualBanks = Fixture("user_natural_reach");
    EqualBanks.Project.LeftBankSta = EqualBanks.Project.RightBankSta = 70;
    EqualBanks.Project.FlowCount = 1;
    EqualBanks.Project.Discharge[1] = 40;
    EqualBanks.FlowIndex = 1;
    std::vector<Case> Cases = {
        // A level channel carries nothing at any depth: Newton used to give 0.1 m.
        {"normal depth, level channel",
         Channel(ChannelShape::Rectangular, 10, RoughnessType::Manning, 0.03, 0, 10),
         fluvix::SolveNormalDepth},
        {"normal depth, equal bank stations", EqualBanks, fluvix::SolveNormalDepth},
        // No area below the bank point either: no depth there is critical.
        {"critical depth, equal bank stations", EqualBanks, fluvix::SolveCriticalDepth},
        // 1e-8 cms stops Newton near 2 mm, far above the root.
        {"normal depth, Newton far from a tiny root",
         [] {
             Workspace W = Fixture("user_natural_reach");
             W.Project.FlowCount = 1;
             W.Project.Discharge[1] = 1e-8;
             W.FlowIndex = 1;
             return W;
         }(),
         fluvix::SolveNormalDepth},
    };
    for (Case& C : Cases) {
        const DepthResult R = C.Solve(C.W);
        EXPECT_FALSE(R.Found) << C.Name;
    }
}

TEST(DepthSolvers, NewtonsAnswerWithinAMillimetreOfTheRootStands) {
    // A 5 mm root: Newton stops within its millimetre, where the discharge
    // is more than 1 % from the flow, and its answer is kept as it was.
    const double Q = (1 / 0.03) * (10 * 0.005) *
                     std::pow(10 * 0.005 / (10 + 2 * 0.005), ManningPower) * std::sqrt(0.001);
    Workspace W = Channel(ChannelShape::Rectangular, 10, RoughnessType::Manning, 0.03, 0.001, Q);
    const DepthResult Yn = fluvix::SolveNormalDepth(W);
    EXPECT_TRUE(Yn.Found);
    EXPECT_LT(std::fabs(Yn.Depth - 0.005), NewtonTol);
    EXPECT_GT(std::fabs(DischargeAt(W, Yn.Depth) - Q), 0.01 * Q);
}

TEST(CriticalDepth, StopsAtItsLowerLimit) {
    // The true critical depth of 1e-6 cms in 10 m is about 1e-5 m.
    Workspace W = Channel(ChannelShape::Rectangular, 10, RoughnessType::Manning, 0.03, 0.001, 1e-6);
    const DepthResult Yc = fluvix::SolveCriticalDepth(W);
    EXPECT_TRUE(Yc.Found);
    EXPECT_EQ(Yc.Depth, 0.01);
}

TEST(DepthSolvers, BisectionsHalveTheirBracketToATenthOfAMillimetre) {
    // Rectangle 10 m wide. Each discharge puts the root at a chosen depth;
    // the expected value is the last midpoint of the documented procedure:
    // upper bracket 0.1 m, raised by running sums of 0.1 m until it passes the
    // root; lower bracket 0 (normal) or 0.001 m (critical); halve until the
    // bracket is narrower than 1e-4 m. No bracket end or midpoint falls within
    // 1e-5 m of the root, so the side each takes is that of the closed-form root.
    const auto ManningQ = [](double Y) {
        return (1 / 0.03) * (10 * Y) * std::pow(10 * Y / (10 + 2 * Y), ManningPower) *
               std::sqrt(0.001);
    };
    const auto CriticalQ = [](double Y) { return std::sqrt(G * 100 * Y * Y * Y); };
    struct Case {
        std::string Name;
        double Q, Root, Want;
        std::function<DepthResult(Workspace&)> Solve;
    };
    const std::vector<Case> Cases = {
        {"normal, root inside the first bracket", ManningQ(0.0437), 0.0437, 0.04365234375,
         fluvix::NormalDepthBisection},
        // Upper bracket raised twelve times, to 1.3.
        {"normal, bracket raised", ManningQ(1.234), 1.234, 1.2340637207031249,
         fluvix::NormalDepthBisection},
        {"critical, root inside the first bracket", CriticalQ(0.05), 0.05, 0.0500166015625,
         fluvix::CriticalDepthBisection},
        {"critical, bracket raised", CriticalQ(0.73), 0.73, 0.7300679931640625,
         fluvix::CriticalDepthBisection},
        // From 0.1 m, far below critical depth, Newton grows the depth by only
        // a third per step: after 20 steps it is near 32 m, still moving, so
        // the bisection gives the answer.
        {"critical Newton falls back to the bisection", CriticalQ(55.95), 55.95, 55.9499596948629,
         fluvix::SolveCriticalDepth},
    };
    for (const Case& C : Cases) {
        Workspace W =
            Channel(ChannelShape::Rectangular, 10, RoughnessType::Manning, 0.03, 0.001, C.Q);
        const DepthResult R = C.Solve(W);
        EXPECT_TRUE(R.Found) << C.Name;
        EXPECT_EQ(R.Depth, C.Want) << C.Name;
        EXPECT_LT(std::fabs(R.Depth - C.Root), 1e-4) << C.Name;
    }
}

TEST(DepthSolvers, BoundedSearchesReportNotFound) {
    // Each of these searches would climb or halve for ever without a bound.
    struct Case {
        std::string Name;
        Workspace W;
        std::function<DepthResult(Workspace&)> Solve;
    };
    std::vector<Case> Cases = {
        // A level channel never carries the discharge.
        {"normal bisection, level channel",
         Channel(ChannelShape::Rectangular, 10, RoughnessType::Manning, 0.03, 0, 5),
         fluvix::NormalDepthBisection},
        // 1e12 cms needs a depth far beyond the 10 km the search climbs.
        {"normal bisection, unreachable discharge",
         Channel(ChannelShape::Rectangular, 10, RoughnessType::Manning, 0.03, 0.001, 1e12),
         fluvix::NormalDepthBisection},
        {"critical bisection, unreachable discharge",
         Channel(ChannelShape::Rectangular, 10, RoughnessType::Manning, 0.03, 0.001, 1e12),
         fluvix::CriticalDepthBisection},
        // Far below critical depth Newton only grows the depth by a third per
        // step, so it does not settle, and the bisection cannot bracket it.
        {"critical depth, unreachable discharge",
         Channel(ChannelShape::Rectangular, 10, RoughnessType::Manning, 0.03, 0.001, 1e12),
         fluvix::SolveCriticalDepth},
        // With k = 1000 m, ln(12 R / k) < 0 at every depth the search reaches:
        // the discharge is negative throughout.
        {"normal depth, log law never positive",
         Channel(ChannelShape::Rectangular, 10, RoughnessType::Height, 1000, 0.001, 10),
         fluvix::SolveNormalDepth},
    };
    for (Case& C : Cases) {
        const DepthResult R = C.Solve(C.W);
        EXPECT_FALSE(R.Found) << C.Name;
    }
}

} // namespace
