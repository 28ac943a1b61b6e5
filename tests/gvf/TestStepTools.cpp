#include "gvf/DirectStep.h"
#include "gvf/FlowEnergy.h"
#include "gvf/HydraulicJump.h"
#include "hydraulics/SectionGeometry.h"
#include "model/Workspace.h"
#include "support/AcceptanceFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace fluvix {
namespace {

constexpr double G = 9.806;
constexpr double UnitWeight = 9806;
constexpr double Density = 1000;

void ExpectClose(double Expected, double Got, const std::string& What) {
    const double Tolerance = std::max(1e-9, 1e-9 * std::fabs(Expected));
    EXPECT_NEAR(Got, Expected, Tolerance) << What;
}

// One main channel of the given width with no overbanks, bed at elevation 0.
void SetRectangle(ProjectData& P, double Width, RoughnessType Law, double Rough, double Slope,
                  double Q) {
    P.Shape = ChannelShape::Rectangular;
    P.MainWidth = Width;
    P.MainElev = 0;
    P.MainRough = Rough;
    P.LeftWidth = P.RightWidth = 0;
    P.RoughType = Law;
    P.ChannelSlope = Slope;
    P.FlowCount = 1;
    P.Discharge[1] = Q;
}

void PropsAt(Workspace& W, double Depth) {
    double Copy = Depth;
    ComputeSectionProps(W, Copy);
}

// Uniform-flow velocity of a subsection by the three laws, written out.
double UniformVelocity(RoughnessType Law, double A, double P, double Rough, double S) {
    const double R = A / P;
    switch (Law) {
    case RoughnessType::Manning:
        return std::pow(R, 2.0 / 3.0) * std::sqrt(S) / Rough;
    case RoughnessType::Darcy:
        return std::sqrt(8 * G * R * S / Rough);
    case RoughnessType::Height:
        return 2.5 * std::log(12 * R / Rough) * std::sqrt(G * R * S);
    }
    return 0;
}

// Compound rectangle at depth 3: main 6 m wide (A 18, P 12), left overbank
// 12 m wide on a floor 1 m up (h 2: A 24, P 16), right overbank 8 m wide on a
// floor 2 m up (h 1: A 8, P 10).
struct CompoundAtThree {
    static constexpr double Depth = 3;
    static constexpr double AM = 18, PM = 12, AL = 24, PL = 16, AR = 8, PR = 10;

    static void Set(ProjectData& P) {
        P.Shape = ChannelShape::Rectangular;
        P.MainWidth = 6;
        P.LeftWidth = 12;
        P.RightWidth = 8;
        P.MainElev = 0;
        P.LeftElev = 1;
        P.RightElev = 2;
        P.FlowCount = 1;
    }
};

struct LawCase {
    const char* Name;
    RoughnessType Law;
    double Rough; // main channel; the left overbank twice, the right one and a half times
};

TEST(FlowEnergy, UniformFlowHasFrictionSlopeEqualToBedSlope) {
    const LawCase Cases[] = {
        {"Manning", RoughnessType::Manning, 0.03},
        {"Darcy", RoughnessType::Darcy, 0.05},
        {"Height", RoughnessType::Height, 0.01},
    };
    const double S0 = 0.0015;
    using C = CompoundAtThree;
    for (const LawCase& Case : Cases) {
        Workspace W;
        C::Set(W.Project);
        W.Project.RoughType = Case.Law;
        W.Project.MainRough = Case.Rough;
        W.Project.LeftRough = 2 * Case.Rough;
        W.Project.RightRough = 1.5 * Case.Rough;
        W.Project.ChannelSlope = S0;

        const double VM = UniformVelocity(Case.Law, C::AM, C::PM, Case.Rough, S0);
        const double VL = UniformVelocity(Case.Law, C::AL, C::PL, 2 * Case.Rough, S0);
        const double VR = UniformVelocity(Case.Law, C::AR, C::PR, 1.5 * Case.Rough, S0);
        const double QM = VM * C::AM, QL = VL * C::AL, QR = VR * C::AR;
        const double Q = QL + QM + QR;
        W.Project.Discharge[1] = Q;

        PropsAt(W, C::Depth);
        ASSERT_EQ(W.Props.LeftArea, C::AL);
        ASSERT_EQ(W.Props.RightArea, C::AR);
        FlowEnergy(W);

        // The conveyance split gives each subsection its uniform-flow share,
        // so the friction slope is the bed slope and the velocity head is
        // weighted by those shares. The 2/3 exponent is single precision in
        // the program, hence the tolerance.
        EXPECT_NEAR(W.Step.FrictionSlope, S0, 1e-7 * S0) << Case.Name;
        const double Head = (QL * VL * VL + QM * VM * VM + QR * VR * VR) / (2 * G * Q);
        EXPECT_NEAR(W.Step.VelocityHead, Head, 1e-7 * Head) << Case.Name;

        const SubsectionFlow F = ShareByConveyance(W, Q);
        EXPECT_NEAR(F.QM, QM, 1e-7 * QM) << Case.Name;
        EXPECT_NEAR(F.VL, VL, 1e-7 * VL) << Case.Name;
        EXPECT_NEAR(F.VR, VR, 1e-7 * VR) << Case.Name;
    }
}

TEST(FlowEnergy, VelocityHeadIsWeightedByDischarge) {
    // Main 6 m at depth 3 (A 18, R 1.5) and a left overbank 12 m wide under
    // 2 m of water (A 24, R 1.5). Equal R and n_L = 2 n_M give K_L : K_M =
    // 24/2 : 18 = 2 : 3, so of Q = 42: QM = 25.2, QL = 16.8, VM = 1.4, VL = 0.7.
    // Head = (16.8 * 0.49 + 25.2 * 1.96) / (19.612 * 42) = 1.372 / 19.612,
    // 1.372 times the head of the mean velocity 1 m/s.
    Workspace W;
    CompoundAtThree::Set(W.Project);
    W.Project.RightWidth = 0;
    W.Project.RoughType = RoughnessType::Manning;
    W.Project.MainRough = 0.03;
    W.Project.LeftRough = 0.06;
    W.Project.ChannelSlope = 0.001;
    W.Project.Discharge[1] = 42;
    PropsAt(W, 3);
    FlowEnergy(W);

    EXPECT_NEAR(W.Step.VelocityHead, 1.372 / 19.612, 1e-12);
    // Sf = n^2 VM^2 / R^(4/3) with the exponent 1.3333334 of the program.
    const double Sf = 0.03 * 0.03 * 1.96 / std::pow(1.5, static_cast<double>(1.3333334f));
    EXPECT_NEAR(W.Step.FrictionSlope, Sf, 1e-15);

    const SubsectionFlow F = ShareByConveyance(W, 42);
    EXPECT_NEAR(F.QM, 25.2, 1e-12);
    EXPECT_NEAR(F.QL, 16.8, 1e-12);
    EXPECT_EQ(F.QR, 0);
    EXPECT_EQ(F.VR, 0);
}

TEST(FlowEnergy, DryOverbanksTakeNoShareEvenWithoutRoughness) {
    // Below both overbank floors the compound section must behave as its main
    // channel alone; a roughness of 0 there would divide by zero if it were used.
    Workspace Compound;
    CompoundAtThree::Set(Compound.Project);
    Compound.Project.RoughType = RoughnessType::Manning;
    Compound.Project.MainRough = 0.02;
    Compound.Project.LeftRough = Compound.Project.RightRough = 0;
    Compound.Project.ChannelSlope = 0.001;
    Compound.Project.Discharge[1] = 6;

    Workspace Single;
    SetRectangle(Single.Project, 6, RoughnessType::Manning, 0.02, 0.001, 6);

    PropsAt(Compound, 0.8);
    PropsAt(Single, 0.8);
    ASSERT_EQ(Compound.Props.LeftArea, 0);
    ASSERT_EQ(Compound.Props.RightArea, 0);
    FlowEnergy(Compound);
    FlowEnergy(Single);

    // Main channel alone: V = 6 / 4.8 = 1.25, head = V^2 / 19.612.
    EXPECT_NEAR(Compound.Step.VelocityHead, 1.25 * 1.25 / 19.612, 1e-15);
    EXPECT_EQ(Compound.Step.VelocityHead, Single.Step.VelocityHead);
    EXPECT_EQ(Compound.Step.FrictionSlope, Single.Step.FrictionSlope);
    EXPECT_EQ(SpecificForce(Compound), SpecificForce(Single));
    const SubsectionFlow F = ShareByConveyance(Compound, 6);
    EXPECT_EQ(F.QM, 6);
    EXPECT_EQ(F.QL, 0);
    EXPECT_EQ(F.QR, 0);
}

TEST(SpecificForce, ActsAtTheCentroidOfEachWetSubsection) {
    // Rectangle 4 m wide, depth 1, Q 15: first moment 4 * 1 / 2 = 2 m³.
    // 9806 * 2 + 1000 * 15^2 / 4 = 19612 + 56250 = 75862 N.
    Workspace W;
    SetRectangle(W.Project, 4, RoughnessType::Manning, 0.014, 0.02, 15);
    PropsAt(W, 1);
    EXPECT_NEAR(SpecificForce(W), 75862, 1e-8);

    // The compound section with equal R = 1.5 in both wet parts and one n:
    // every velocity is Q / 42, so with Q = 42 the flux is 42000 N. Moments:
    // main 6 * 3^2 / 2 = 27, left 12 * 2^2 / 2 = 24; the right overbank has
    // no width and no water.
    // 9806 * (27 + 24) + 42000 = 500106 + 42000 = 542106 N.
    Workspace C;
    CompoundAtThree::Set(C.Project);
    C.Project.RightWidth = 0;
    C.Project.MainRough = C.Project.LeftRough = 0.03;
    C.Project.ChannelSlope = 0.001;
    C.Project.Discharge[1] = 42;
    PropsAt(C, 3);
    EXPECT_NEAR(SpecificForce(C), 542106, 1e-8);
}

TEST(DirectStep, FillsTwentyRowsOfEqualDepthSteps) {
    Workspace W;
    SetRectangle(W.Project, 5, RoughnessType::Manning, 0.015, 0.001, 10);
    const double Y0 = 2.0, YEnd = 1.2;
    DirectStep(W, Y0, YEnd);
    const StepTable& T = W.Step.Table;

    EXPECT_EQ(T.StepDist[1], 0);
    EXPECT_EQ(T.StepDepth[1], Y0);
    for (int I = 1; I <= 19; ++I) {
        if (I < 19) {
            EXPECT_EQ(T.StepDepth[I + 1], Y0 - (Y0 - YEnd) / 19 * I) << "row " << I + 1;
        }
        EXPECT_GT(T.StepDist[I + 1], T.StepDist[I]) << "row " << I + 1;
    }
    // The curve must end at exactly the depth asked for. Fails at present:
    // 2 - 0.8 / 19 * 19 gives 1.1999999999999997, not 1.2, so the last step
    // needs yEnd itself rather than the product form.
    EXPECT_EQ(T.StepDepth[20], YEnd);
    for (int I = 21; I <= MaxWorkPoints; ++I) {
        EXPECT_EQ(T.StepDist[I], 0) << "row " << I;
        EXPECT_EQ(T.StepDepth[I], 0) << "row " << I;
    }

    // First step by hand: dx = (E1 - E0) / (mean Sf - S0), with
    // E = y + V^2 / 19.612, V = 10 / (5 y), Sf = n^2 V^2 / R^1.3333334.
    const auto Energy = [](double Y) { return Y + std::pow(2 / Y, 2) / 19.612; };
    const auto Friction = [](double Y) {
        return 0.015 * 0.015 * std::pow(2 / Y, 2) /
               std::pow(5 * Y / (5 + 2 * Y), static_cast<double>(1.3333334f));
    };
    const double Y1 = Y0 - (Y0 - YEnd) / 19;
    const double Dx = (Energy(Y1) - Energy(Y0)) / (0.5 * (Friction(Y1) + Friction(Y0)) - 0.001);
    EXPECT_NEAR(T.StepDist[2], Dx, 1e-9 * Dx);
}

// A project from the acceptance fixtures with the profile of one of its flows.
struct CurveCase {
    const char* Fixture;
    int Flow;
    bool FromCritical; // M2 raised to critical depth at the tailwater
    double EndFactor;  // of normal depth
};

test::JsonValue ExpectedProfile(const std::string& Name, int Flow) {
    const test::JsonValue Doc = test::FixtureReport(Name);
    const test::JsonValue* Profiles = Doc.Find("Profiles");
    if (Profiles == nullptr || static_cast<int>(Profiles->Items.size()) < Flow) {
        ADD_FAILURE() << Name << " has no flow " << Flow;
        return {};
    }
    return Profiles->Items[static_cast<std::size_t>(Flow - 1)];
}

double Number(const test::JsonValue& V, const char* Key) {
    const test::JsonValue* Item = V.Find(Key);
    return Item == nullptr ? std::numeric_limits<double>::quiet_NaN() : Item->Number;
}

double LastStation(const test::JsonValue& V) {
    const test::JsonValue* Sta = V.Find("ProfileSta");
    return Sta == nullptr || Sta->Items.empty() ? std::numeric_limits<double>::quiet_NaN()
                                                : Sta->Items.back().Number;
}

TEST(DirectStep, CurveLengthsMatchIndependentResults) {
    // The depths at either end come from the fixture, so the curve's length
    // depends on the energy, friction and step rules alone.
    const CurveCase Cases[] = {
        {"rect_floodplain_manning", 3, false, 1.01},  {"rect_floodplain_manning", 2, true, 0.99},
        {"trap_darcy_lined", 1, false, 1.01},         {"trap_darcy_lined", 2, false, 1.01},
        {"trap_height_no_overbanks", 1, false, 1.01},
    };
    for (const CurveCase& Case : Cases) {
        const std::string What = std::string(Case.Fixture) + " flow " + std::to_string(Case.Flow);
        Workspace W;
        test::ReadFixtureProject(Case.Fixture, W.Project);
        W.FlowIndex = static_cast<std::int16_t>(Case.Flow);
        const test::JsonValue Expected = ExpectedProfile(Case.Fixture, Case.Flow);
        const double Yn = Number(Expected, "NormalDepth");
        const double Yt = Case.FromCritical
                              ? Number(Expected, "CriticalDepth")
                              : W.Project.TailwaterElev[Case.Flow] - W.Project.MainElev;
        DirectStep(W, Yt, Case.EndFactor * Yn);
        ExpectClose(LastStation(Expected), W.Step.Table.StepDist[20], What);
    }
}

void FillTable(Workspace& W, const std::vector<double>& Dist, const std::vector<double>& Depth) {
    for (std::size_t I = 0; I < Dist.size(); ++I) {
        W.Step.Table.StepDist[static_cast<int>(I) + 1] = Dist[I];
        W.Step.Table.StepDepth[static_cast<int>(I) + 1] = Depth[I];
    }
}

TEST(StepDepthAt, InterpolatesBetweenTableRows) {
    // Uneven spacing and depths, so that the wrong row pair shows.
    std::vector<double> Dist, Depth;
    for (int I = 1; I <= 20; ++I) {
        Dist.push_back((I - 1) * (I - 1) * 2.0);
        Depth.push_back(5.0 - 0.01 * I * I);
    }
    Workspace W;
    FillTable(W, Dist, Depth);

    for (int I = 1; I <= 20; ++I) {
        EXPECT_EQ(StepDepthAt(W, Dist[I - 1]), Depth[I - 1]) << "row " << I;
    }
    // Rows 5 and 6: (32, 4.75) and (50, 4.64); a third of the way: 4.75 - 0.11 / 3.
    EXPECT_NEAR(StepDepthAt(W, 38), 4.75 - 0.11 / 3, 1e-14);
    // Rows 19 and 20: (648, 1.39) and (722, 1); halfway.
    EXPECT_NEAR(StepDepthAt(W, 685), 1.195, 1e-14);
}

struct StationCase {
    double Length;
    int Count;
    double Spacing;
};

TEST(PickStations, SpacesOutputStationsByCurveLength) {
    // v = Int(L / 19) + 1 picks the spacing; Count = Int(L / s) + 1, plus one
    // when L / s is not whole; the last station is L itself.
    const StationCase Cases[] = {
        {0.5, 2, 1},       // v 1
        {57, 16, 4},       // v 4: 0, 4, ..., 56, 57
        {94.99, 20, 5},    // v 5
        {95, 11, 10},      // v 6
        {100, 11, 10},     // whole multiple: ends with a full interval
        {143, 16, 10},     // v 8
        {189.99, 20, 10},  // v 10
        {190, 14, 15},     // v 11
        {284.99, 20, 15},  // v 15
        {285, 16, 20},     // v 16
        {570, 16, 40},     // v 31
        {1000, 15, 75},    // v 53
        {1899, 20, 100},   // v 100
        {1900, 14, 150},   // v 101
        {3000, 16, 200},   // v 158, whole multiple
        {4749.9, 20, 250}, // v 250
        {4750, 17, 300},   // v 251: 100 (Int(2.51) + 1)
        {19000, 19, 1100}, // v 1001
    };
    for (const StationCase& Case : Cases) {
        Workspace W;
        W.Step.Table.StepDist[20] = Case.Length;
        PickStations(W);
        const ProfileWork& Work = W.Work;
        ASSERT_EQ(Work.WorkCount, Case.Count) << "L = " << Case.Length;
        EXPECT_EQ(Work.WorkSta[1], 0) << "L = " << Case.Length;
        for (int P = 2; P < Work.WorkCount; ++P) {
            EXPECT_EQ(Work.WorkSta[P], (P - 1) * Case.Spacing) << "L = " << Case.Length;
        }
        EXPECT_EQ(Work.WorkSta[Work.WorkCount], Case.Length);
    }
}

// A very wide rectangle carrying q = 2 m3/s per metre at yn = 0.4 (yc 0.742),
// on no slope so that no weight acts on the jump.
struct WideJump : ::testing::Test {
    static constexpr double Width = 1e6, UnitQ = 2, Yn = 0.4;

    void SetUp() override {
        SetRectangle(W.Project, Width, RoughnessType::Manning, 0.014, 0, UnitQ * Width);
    }
    // An S1-like table falling linearly from YDown at station 0 to YUp at Length.
    void LinearTable(double YDown, double YUp, double Length) {
        for (int I = 1; I <= 20; ++I) {
            W.Step.Table.StepDist[I] = Length * (I - 1) / 19;
            W.Step.Table.StepDepth[I] = YDown + (YUp - YDown) * (I - 1) / 19;
        }
    }
    Workspace W;
};

TEST_F(WideJump, StandsAtTheConjugateDepthOfTheMomentumFunction) {
    // A wide rectangle has M / b = 9806 y^2 / 2 + 1000 q^2 / y. Equal M at y1
    // and y2 gives Belanger's y2 / y1 = (sqrt(1 + 8 Fr1^2) - 1) / 2.
    // Fr1^2 = 4 / (9.806 * 0.064) = 6.3736, y2 = 1.242071. The finite width
    // moves it by 1e-6.
    const double Fr2 = UnitQ * UnitQ / (G * Yn * Yn * Yn);
    const double Y2 = Yn * (std::sqrt(1 + 8 * Fr2) - 1) / 2;
    EXPECT_NEAR(Y2, 1.242071, 1e-6);
    // Depth falls 1e-5 m per metre of table, so the 1 m search lands within 1e-5 m.
    LinearTable(1.6, 1.15, 45000);
    ASSERT_TRUE(FindJump(W, Yn));
    ASSERT_GE(W.Step.JumpSta, 0);
    const double Y1 = StepDepthAt(W, W.Step.JumpSta);
    EXPECT_NEAR(Y1, Y2, 1.5e-5);
    EXPECT_DOUBLE_EQ(W.Step.JumpLength, 6 * (Y1 - Yn));
    // The search walks whole metres down from the upstream end.
    EXPECT_EQ(W.Step.JumpSta, std::floor(W.Step.JumpSta));
}

TEST_F(WideJump, NotFoundWhenTheCurveNeverReachesTheConjugateDepth) {
    // Every depth of the table lies below the conjugate depth 1.2421.
    LinearTable(1.2, 1.15, 30);
    ASSERT_TRUE(FindJump(W, Yn));
    EXPECT_EQ(W.Step.JumpSta, -1);
    // The length of the last station tried, station 0 at depth 1.2.
    EXPECT_NEAR(W.Step.JumpLength, 6 * (1.2 - Yn), 1e-12);
}

TEST_F(WideJump, RefusesCurvesTooLongToSearch) {
    LinearTable(1.2, 0.75, 2 * MaxJumpSearchLength);
    EXPECT_FALSE(FindJump(W, Yn));
    W.Step.Table.StepDist[20] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(FindJump(W, Yn));
}

TEST(FindJump, OnASlopeTheWeightOfTheJumpHoldsItBack) {
    // The steep chute of the fixtures: b 4, n 0.014, S 0.02, Q 15, tailwater
    // 2.6 m. The independent results put the jump's upstream end at
    // ProfileSta[13] and its downstream end at ProfileSta[12].
    Workspace W;
    test::ReadFixtureProject("steep_chute_jump", W.Project);
    W.FlowIndex = 1;
    const test::JsonValue Expected = ExpectedProfile("steep_chute_jump", 1);
    const double Yn = Number(Expected, "NormalDepth");
    const double Yc = Number(Expected, "CriticalDepth");
    DirectStep(W, W.Project.TailwaterElev[1] - W.Project.MainElev, 1.01 * Yc);
    ASSERT_TRUE(FindJump(W, Yn));

    const test::JsonValue* Sta = Expected.Find("ProfileSta");
    ASSERT_NE(Sta, nullptr);
    ASSERT_EQ(Sta->Items.size(), 14u);
    ExpectClose(Sta->Items[12].Number, W.Step.JumpSta, "JumpSta");
    ExpectClose(Sta->Items[11].Number, W.Step.JumpSta - W.Step.JumpLength, "downstream end");

    // The station found is the first from upstream where the curve's
    // momentum beats normal flow plus the weight; one metre upstream it does not.
    const auto M = [](double Y) { return UnitWeight * 4 * Y * Y / 2 + Density * 225 / (4 * Y); };
    const auto Weight = [Yn](double Y1) {
        return 0.02 * UnitWeight * 6 * (Y1 - Yn) * (4 * Yn + 4 * Y1) / 2;
    };
    const double Here = StepDepthAt(W, W.Step.JumpSta);
    const double Above = StepDepthAt(W, W.Step.JumpSta + 1);
    EXPECT_GT(M(Here), M(Yn) + Weight(Here));
    EXPECT_LE(M(Above), M(Yn) + Weight(Above));
    EXPECT_NEAR(W.Step.JumpLength, 6 * (Here - Yn), 1e-12);
}

} // namespace
} // namespace fluvix
