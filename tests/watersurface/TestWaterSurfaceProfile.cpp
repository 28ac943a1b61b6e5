/*
 * Tests ComputeWaterSurfaceProfile against results reached by other routes: the Bresse function on
 * a very wide channel, a fine direct-step integration on fixture sections, and a list of requests
 * that must be refused. WideChannel supplies both the project and its exact depths, distances and
 * gradients. The comparisons start from the control depth and take the end depth from the profile
 * under test, so they check the distance between two depths and not where a curve chooses to stop.
 * An empty Error means success; a refusal is recognised by the start of its text.
 */
#include "gvf/DirectStep.h"
#include "insight/ReferenceCurve.h"
#include "model/AppState.h"
#include "model/Messages.h"
#include "model/ProjectUnits.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "projectfile/ProjectFileReader.h"
#include "support/AcceptanceFixtures.h"
#include "watersurface/CurveIntegration.h"
#include "watersurface/WaterSurfaceProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fluvix {
namespace {

// Energy heads are compared to 1e-12 with this value, so it must agree with the gravity the
// profile computation uses.
constexpr double G = 9.806;

// A rectangle so wide that its hydraulic radius is its depth to 1e-9, with
// the Darcy law: the Chezy channel of the Bresse function.
struct WideChannel {
    // Q is the flow per metre of width, which is why Project() multiplies it by Width. Friction is
    // the Darcy factor. A test may change a value before it calls Project(), and the exact
    // formulas follow.
    double Q = 2, Friction = 0.02, Slope = 0.001;
    static constexpr double Width = 1e9;

    ProjectData Project() const {
        ProjectData P;
        AppState App;
        // The reset comes first so that the fields not set below have defined values. App is only
        // needed for this call.
        ResetProject(P, App);
        P.Shape = ChannelShape::Rectangular;
        P.MainWidth = Width;
        P.LeftWidth = P.RightWidth = 0;
        P.MainElev = 10;
        P.MainRough = Friction;
        P.RoughType = RoughnessType::Darcy;
        P.ChannelSlope = Slope;
        P.FlowCount = 1;
        P.Discharge[1] = Q * Width;
        // The tailwater lies at the bed elevation, so the default control depth is 0. A test that
        // wants a usable default has to raise it.
        P.TailwaterElev[1] = 10;
        return P;
    }
    // Normal depth, where the Darcy friction slope q²f / (8 g y³) equals the bed slope: with the
    // default values cbrt(0.08 / 0.0784) = 1.007 m.
    double Yn() const { return std::cbrt(Q * Q * Friction / (8 * G * Slope)); }
    double Yc() const { return std::cbrt(Q * Q / G); }
    // Distance downstream to depth Y (m) from an arbitrary origin:
    // yn / S0 × (η + (1 − (yc/yn)³) Φ(η)), η = y / yn, Φ' = 1 / (η³ − 1).
    double Bresse(double Y) const {
        // Only differences between two results mean anything, and both depths must lie on the same
        // side of normal depth. At Eta = 1 the logarithm has no finite value, as the curve
        // approaches normal depth without reaching it.
        const double Eta = Y / Yn();
        const double Phi = std::log(std::fabs(Eta - 1)) / 3 - std::log(Eta * Eta + Eta + 1) / 6 -
                           std::atan((2 * Eta + 1) / std::sqrt(3.0)) / std::sqrt(3.0);
        const double Beta = std::pow(Yc() / Yn(), 3);
        return Yn() / Slope * (Eta + (1 - Beta) * Phi);
    }
    // dy/dx downstream.
    double Gradient(double Y) const {
        // Zero at normal depth and unbounded at critical depth. The tests use it to turn a small
        // error in distance into an error in depth.
        return Slope * (1 - std::pow(Yn() / Y, 3)) / (1 - std::pow(Yc() / Y, 3));
    }
};

// Leaves the request's flow at its default. Without a Length the curve runs to its own end.
// Callers that take Profile from the result without looking at Error rely on the request being one
// that succeeds.
ProfileOutcome Profile(const ProjectData& P, double Control, std::optional<double> Length = {}) {
    ProfileRequest Request;
    Request.ControlDepth = Control;
    Request.Length = Length;
    return ComputeWaterSurfaceProfile(P, Request);
}

// The controls cover the three zones of each slope: above both normal and critical depth, between
// the two, and below both. On the mild slope normal depth is the upper of the two, on the steep
// one critical depth is.
TEST(WaterSurfaceProfile, EverySixTypeMatchesTheBresseFunctionOnAWideChannel) {
    struct Case {
        const char* Type;
        double Slope, Control;
    };
    // yc = 0.741 m; yn = 1.007 m on the mild slope, 0.467 m on the steep one.
    for (const Case& C : {Case{"M1", 0.001, 2.5}, Case{"M2", 0.001, 0.75}, Case{"M3", 0.001, 0.2},
                          Case{"S1", 0.01, 1.8}, Case{"S2", 0.01, 0.7}, Case{"S3", 0.01, 0.1}}) {
        WideChannel Channel;
        Channel.Slope = C.Slope;
        const ProfileOutcome Out = Profile(Channel.Project(), C.Control);
        ASSERT_EQ(Out.Error, "") << C.Type;
        const WaterSurfaceProfile& P = Out.Profile;
        EXPECT_EQ(P.Type, C.Type);
        // Bresse measures downstream, while Length and Station count from the control section in
        // the direction of the curve. For an upstream curve the difference is negative and has to
        // be turned round.
        const double Sign = P.Upstream ? -1 : 1;
        const double Exact = Sign * (Channel.Bresse(P.EndDepth) - Channel.Bresse(C.Control));
        EXPECT_NEAR(P.Length, Exact, 1e-6 * Exact) << C.Type;
        // 51 stations make 50 equal intervals, with both ends included.
        ASSERT_EQ(P.Stations.size(), 51u);
        for (const ProfileStation& S : P.Stations) {
            // How far the depth lies from the exact curve's depth at the station.
            const double Miss =
                Sign * (Channel.Bresse(S.Depth) - Channel.Bresse(C.Control)) - S.Station;
            // The distance error times the slope of the surface gives the depth error. A bound on
            // distance alone would be too strict where the surface is almost parallel to the bed.
            EXPECT_LT(std::fabs(Miss * Channel.Gradient(S.Depth)), 1e-5)
                << C.Type << " at station " << S.Station;
        }
    }
}

TEST(WaterSurfaceProfile, StationsCarryTheEnergyLineOverTheBed) {
    WideChannel Channel;
    for (double Control : {2.5, 0.2}) { // M1 upstream, M3 downstream
        const WaterSurfaceProfile P = Profile(Channel.Project(), Control).Profile;
        // The opposite of the sign in the Bresse test, because here it applies to the bed, which
        // rises upstream: 100 m upstream at a slope of 0.001 it stands at 10.1.
        const double Sign = P.Upstream ? 1 : -1;
        EXPECT_EQ(P.ControlDepth, Control);
        EXPECT_EQ(P.Stations.front().Depth, Control);
        EXPECT_EQ(P.Stations.back().Depth, P.EndDepth);
        for (std::size_t K = 0; K < P.Stations.size(); ++K) {
            const ProfileStation& S = P.Stations[K];
            EXPECT_DOUBLE_EQ(S.Station, K * P.Length / 50);
            const double Bed = 10 + Sign * Channel.Slope * S.Station;
            const double V = Channel.Q / S.Depth;
            EXPECT_NEAR(S.WSElev, Bed + S.Depth, 1e-12);
            EXPECT_NEAR(S.Velocity, V, 1e-12);
            EXPECT_NEAR(S.SpecificEnergy, S.Depth + V * V / (2 * G), 1e-12);
            // The hydraulic radius is y / (1 + 2y / Width), which at 2.5 m differs from the depth
            // by 5e-9 of its value. The tolerance is therefore relative and a little wider than
            // that.
            EXPECT_NEAR(S.FrictionSlope, V * V * Channel.Friction / (8 * G * S.Depth),
                        1e-8 * S.FrictionSlope);
            EXPECT_NEAR(S.EnergyElev, Bed + S.SpecificEnergy, 1e-12);
        }
    }
}

// The limit of the profile tools' own direct step with equal depth steps:
// 2^18 and 2^19 steps, extrapolated.
double FineLength(const ProjectData& Project, int Flow, double Y0, double YEnd) {
    Workspace W;
    W.Project = Project;
    W.FlowIndex = static_cast<std::int16_t>(Flow);
    const double Coarse = DirectStepCurve(W, Y0, YEnd, 1 << 18).Dist.back();
    const double Fine = DirectStepCurve(W, Y0, YEnd, 1 << 19).Dist.back();
    // Halving the step cuts the error to a quarter. If Coarse is short by 4e and Fine by e, their
    // difference is 3e, and a third of it added to Fine removes the error. The absolute value
    // makes the result comparable with Length, which is positive in both directions.
    return std::fabs(Fine + (Fine - Coarse) / 3);
}

TEST(WaterSurfaceProfile, MatchesFineIntegrationsOnCompoundAndNaturalSections) {
    for (const char* Name :
         {"rect_floodplain_manning", "trap_darcy_lined", "trap_height_no_overbanks",
          "user_natural_reach", "steep_chute_jump"}) {
        ProjectData Project;
        test::ReadFixtureProject(Name, Project);
        // This first run serves only to learn the section's normal and critical depths, from which
        // the real controls are chosen.
        const WaterSurfaceProfile First = Profile(Project, 1).Profile;
        const double Yn = First.NormalDepth, Yc = First.CriticalDepth;
        const bool Mild = Yn >= Yc;
        const double High = Mild ? Yn : Yc, Low = Mild ? Yc : Yn;
        // One control in each zone: above both depths, midway between them and below both,
        // whichever of the two is the larger.
        for (double Control : {1.8 * High, 0.5 * (High + Low), 0.4 * Low}) {
            const ProfileOutcome Out = Profile(Project, Control);
            const std::string What = std::string(Name) + " from " + std::to_string(Control);
            ASSERT_EQ(Out.Error, "") << What;
            const WaterSurfaceProfile& P = Out.Profile;
            const double Expected = FineLength(Project, 1, Control, P.EndDepth);
            EXPECT_NEAR(P.Length, Expected, 1e-6 * Expected) << What << " " << P.Type;
        }
    }
}

TEST(WaterSurfaceProfile, DepthsAtStationsMatchAFineTable) {
    ProjectData Project;
    test::ReadFixtureProject("user_natural_reach", Project);
    const WaterSurfaceProfile P = Profile(Project, 6).Profile;
    Workspace W;
    W.Project = Project;
    const StepCurve Fine = DirectStepCurve(W, P.ControlDepth, P.EndDepth, 1 << 19);
    // The fine table's length is short by its own error: scale its stations.
    const double Scale = Fine.Dist.back() / P.Length;
    for (const ProfileStation& S : P.Stations) {
        EXPECT_NEAR(S.Depth, CurveDepthAt(Fine, S.Station * Scale), 1e-5) << S.Station;
    }
}

TEST(WaterSurfaceProfile, AReachLengthEndsTheCurveWhereItIsShorter) {
    WideChannel Channel;
    const WaterSurfaceProfile Whole = Profile(Channel.Project(), 2.5).Profile;
    // The cut curve spreads its 50 intervals over half the distance. Its end is the whole curve's
    // station 25, and its station 20 lies at 20/50 x 1/2 = 0.2 of the whole length, which is the
    // whole curve's station 10.
    const WaterSurfaceProfile Cut = Profile(Channel.Project(), 2.5, Whole.Length / 2).Profile;
    EXPECT_EQ(Cut.Type, "M1");
    EXPECT_EQ(Cut.Length, Whole.Length / 2);
    EXPECT_NEAR(Cut.EndDepth, Whole.Stations[25].Depth, 1e-7);
    EXPECT_EQ(Cut.Stations.back().Depth, Cut.EndDepth);
    EXPECT_NEAR(Cut.Stations[20].Depth, Whole.Stations[10].Depth, 1e-7);

    // A reach longer than the curve changes nothing: the curve still ends where it would without a
    // length.
    const WaterSurfaceProfile Long = Profile(Channel.Project(), 2.5, 2 * Whole.Length).Profile;
    EXPECT_EQ(Long.Length, Whole.Length);
    EXPECT_EQ(Long.EndDepth, Whole.EndDepth);
}

TEST(WaterSurfaceProfile, DefaultControlIsTheTailwaterDepth) {
    WideChannel Channel;
    ProjectData P = Channel.Project();
    P.TailwaterElev[1] = 12.5;
    // The empty request names no control, so the depth comes from the tailwater: 12.5 - 10 = 2.5.
    const WaterSurfaceProfile Out = ComputeWaterSurfaceProfile(P, {}).Profile;
    EXPECT_EQ(Out.ControlDepth, 2.5);
    EXPECT_EQ(Out.Type, "M1");
}

TEST(WaterSurfaceProfile, AUSProjectTakesAndGivesFeet) {
    ProjectData SI;
    test::ReadFixtureProject("rect_floodplain_manning", SI);
    const ProjectData US = ProjectInUnits(SI, UnitSystem::US);
    const double Foot = MetresPerFoot;
    const WaterSurfaceProfile InMetres = Profile(SI, 2.5, 300.0).Profile;
    const WaterSurfaceProfile InFeet = Profile(US, 2.5 / Foot, 300.0 / Foot).Profile;
    EXPECT_EQ(InFeet.Type, InMetres.Type);
    EXPECT_NEAR(InFeet.Length * Foot, InMetres.Length, 1e-9);
    // Discharge is a volume per second and takes the cube of the foot. Friction slope has no unit
    // and must be equal without conversion.
    EXPECT_NEAR(InFeet.Discharge * std::pow(Foot, 3), InMetres.Discharge, 1e-9);
    const ProfileStation &M = InMetres.Stations[30], &F = InFeet.Stations[30];
    EXPECT_NEAR(F.Depth * Foot, M.Depth, 1e-9);
    EXPECT_NEAR(F.EnergyElev * Foot, M.EnergyElev, 1e-9);
    EXPECT_NEAR(F.Velocity * Foot, M.Velocity, 1e-9);
    EXPECT_DOUBLE_EQ(F.FrictionSlope, M.FrictionSlope);

    // A control at normal depth is refused, which gives a message that quotes a depth and so shows
    // whether it uses the project's own unit.
    const std::string Refusal = Profile(US, InFeet.NormalDepth).Error;
    EXPECT_NE(Refusal.find(" ft"), std::string::npos) << Refusal;
}

TEST(WaterSurfaceProfile, RefusesWhatHasNoCurve) {
    WideChannel Channel;
    const ProjectData P = Channel.Project();
    // Taken from the computation and not from WideChannel::Yn(), so that the case below hits the
    // very value the check compares with. A control 0.05 % above it must be refused too.
    const double Yn = Profile(P, 2.5).Profile.NormalDepth;
    struct Case {
        int Flow;
        // An empty Control falls back to the tailwater, and an empty Length sets no limit. Both
        // differ from a given 0, which is refused.
        std::optional<double> Control, Length;
        std::string Starts;
    };
    for (const Case& C : {
             Case{1, 0.0, {}, Msg::ProfileControlNotPositive},
             Case{1, -1.0, {}, Msg::ProfileControlNotPositive},
             Case{1, {}, {}, Msg::ProfileControlNotPositive}, // tailwater at the bed
             Case{1, 2.0, 0.0, Msg::ProfileLengthNotPositive},
             Case{2, 2.0, {}, "The project has no flow 2 (it has 1)"},
             Case{0, 2.0, {}, "The project has no flow 0 (it has 1)"},
             Case{1, 1.0005 * Yn, {}, "The control depth "},
             Case{1, Yn, {}, "The control depth "},
         }) {
        const ProfileOutcome Out = ComputeWaterSurfaceProfile(P, {C.Flow, C.Control, C.Length});
        // rfind with position 0 can match only at the start, so this is a test for a prefix. The
        // rest of the message may carry numbers.
        EXPECT_EQ(Out.Error.rfind(C.Starts, 0), 0u) << Out.Error;
    }
    ProjectData Flat = P;
    // Without a slope there is no normal depth, so the request fails whatever the control.
    Flat.ChannelSlope = 0;
    EXPECT_EQ(Profile(Flat, 2).Error, Msg::ProfileNeedsSlope);
}

TEST(WaterSurfaceProfile, APipeRunsPartFullOnly) {
    WideChannel Channel;
    ProjectData Pipe = Channel.Project();
    Pipe.Shape = ChannelShape::Circular;
    Pipe.Diameter = 1.5;
    Pipe.InvertElev = 10;
    Pipe.MainRough = 0.013;
    Pipe.RoughType = RoughnessType::Manning;
    Pipe.Discharge[1] = 1;
    const WaterSurfaceProfile M1 = Profile(Pipe, 1.2).Profile;
    EXPECT_EQ(M1.Type, "M1");
    // Within the pipe the fine integration agrees as on any open section.
    const double Expected = FineLength(Pipe, 1, 1.2, M1.EndDepth);
    EXPECT_NEAR(M1.Length, Expected, 1e-6 * Expected);
    // A control equal to the diameter already counts as being at the crown, where the pipe no
    // longer has a free surface.
    EXPECT_EQ(Profile(Pipe, 1.5).Error, std::string(Msg::ProfileControlAtCrown) + "1.500000 m");
}

TEST(WaterSurfaceProfile, SaysWhereACurveFoldsBack) {
    // A narrow channel in a wide floodplain: the specific energy falls again
    // above the banks at 1.2 m, so an M2 curve from critical depth folds.
    ProjectData P;
    AppState App;
    ResetProject(P, App);
    ReadProjectFile(std::string(FLUVIX_TEST_DATA) + "/watersurface/three_critical_depths.fvx", P,
                    App);
    // Stops here if the project file was not read, as the refusal below would otherwise be judged
    // on the wrong section.
    ASSERT_EQ(App.InputError, 0);
    const ProfileOutcome Out = Profile(P, 0.9);
    EXPECT_EQ(Out.Error.rfind(Msg::CurveFoldsAtStation, 0), 0u) << Out.Error;
    // Matches a depth from 1.2 up to just under 1.3, so the fold must be reported close to the
    // bank level without fixing its further digits.
    EXPECT_NE(Out.Error.find(" m, depth 1.2"), std::string::npos) << Out.Error;
    EXPECT_EQ(Out.Error.back(), 'm');
}

} // namespace
} // namespace fluvix
