/*
 * Checks the hydraulic summary against formulas written out independently here. Small projects are
 * built in memory, run through RunBatchCalculation and then passed to SummarizeHydraulics, which
 * needs the calculated workspace. The results are compared with closed forms for rectangles and
 * compound sections, with a finely stepped water surface curve and with the workspace's own
 * tables. Those tables count flows, rows and points from 1, while the summary's vectors count from
 * 0, so many checks shift an index by one.
 */
#include "insight/HydraulicSummary.h"
#include "insight/JumpSummary.h"

#include "calculation/Calculation.h"
#include "model/Workspace.h"
#include "support/SmallProjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace fluvix {
namespace {

constexpr double G = 9.806;
// The powers are single-precision constants widened to double. With 2.0 / 3 the exponent would
// differ by about 2e-8, which at a hydraulic radius of 1.5 m shifts the conveyance by some 8e-9 of
// its value, more than ExpectClose allows.
constexpr double ManningPower = static_cast<double>(0.6666667f);
constexpr double FrictionPower = static_cast<double>(1.3333334f);

// The tolerance is the larger of Abs and a billionth of the expected value: 0.5 is held to 1e-9,
// while 50000 is held to 5e-5. The expected value comes first.
void ExpectClose(double Expected, double Got, const std::string& What, double Abs = 1e-9) {
    EXPECT_NEAR(Got, Expected, std::max(Abs, 1e-9 * std::fabs(Expected))) << What;
}

// The bed lies at 100 m and TailDepth is a depth above it, so 3.0 becomes a tailwater elevation of
// 103. The single flow goes into slot 1. Callers that need overbanks or more flows change the
// returned project before calculating.
ProjectData Rectangle(double Width, double N, double Slope, double Q, double TailDepth) {
    ProjectData P;
    P.Shape = ChannelShape::Rectangular;
    P.LeftRough = P.MainRough = P.RightRough = N;
    P.MainWidth = Width;
    P.MainElev = 100;
    P.MaxDepth = 5, P.DepthInc = 0.1;
    P.ChannelSlope = Slope;
    P.FlowCount = 1;
    P.Discharge[1] = Q;
    P.TailwaterElev[1] = 100 + TailDepth;
    return P;
}

// A failed calculation is recorded without stopping the test, since a fatal assertion cannot be
// used in a function that returns a value. The workspace comes back either way.
Workspace Calculated(const ProjectData& P) {
    Workspace W;
    W.Project = P;
    const CalcOutcome Outcome = RunBatchCalculation(W);
    EXPECT_TRUE(Outcome.Ok) << Outcome.Message;
    return W;
}

// Manning in a rectangle b wide at depth y, written out.
struct RectangleFlow {
    // Filled by position as width, roughness, slope, discharge and depth. The depth must be above
    // zero, because V and Sf divide by the area and the hydraulic radius.
    double B, N, S, Q, Y;
    double A() const { return B * Y; }
    double R() const { return B * Y / (B + 2 * Y); }
    double V() const { return Q / A(); }
    double K() const { return std::pow(R(), ManningPower) * A() / N; }
    // Manning's equation solved for the slope: the friction slope that would carry Q at this
    // depth. It equals S at normal depth, is smaller above it and larger below.
    double Sf() const { return N * N * V() * V() / std::pow(R(), FrictionPower); }
    double E() const { return Y + V() * V() / (2 * G); }
};

TEST(HydraulicSummary, RectanglesGiveTheirClosedForms) {
    struct Case {
        const char* Name;
        double Width, N, Slope, Q, TailDepth;
    };
    const Case Cases[] = {
        {"mild, M1", 6, 0.025, 0.001, 12, 3.0},
        {"mild, M2", 3, 0.014, 0.0005, 4, 0.6},
        {"steep, uniform", 4, 0.013, 0.02, 10, 0.2},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Workspace W = Calculated(Rectangle(C.Width, C.N, C.Slope, C.Q, C.TailDepth));
        const HydraulicSummary S = SummarizeHydraulics(W);
        ASSERT_EQ(S.Flows.size(), 1u);
        const FlowSummary& F = S.Flows[0];
        EXPECT_EQ(F.NormalDepth, W.Profiles.NormalDepth[1]);
        EXPECT_EQ(F.CriticalDepth, W.Profiles.CriticalDepth[1]);
        // The same closed forms must hold at both depths, so each pairs a depth with the section
        // values the summary reports there.
        for (const auto& [Y, At] : {std::pair{F.NormalDepth, F.AtNormalDepth},
                                    std::pair{F.CriticalDepth, F.AtCriticalDepth}}) {
            const RectangleFlow R{C.Width, C.N, C.Slope, C.Q, Y};
            ExpectClose(R.A(), At.Area, "Area");
            ExpectClose(C.Width + 2 * Y, At.Perim, "Perim");
            ExpectClose(C.Width, At.Top, "Top");
            ExpectClose(R.R(), At.HydRadius, "HydRadius");
            ExpectClose(Y, At.HydDepth, "HydDepth");
            ExpectClose(R.V(), At.Velocity, "Velocity");
            ExpectClose(R.K(), At.Conveyance, "Conveyance");
            ExpectClose(1, At.Alpha, "Alpha");
            ExpectClose(R.V() / std::sqrt(G * Y), At.Froude, "Froude");
            ExpectClose(R.E(), At.SpecificEnergy, "SpecificEnergy");
            // 9806 is the unit weight of water, density 1000 times G, so the stress comes out in
            // pascals.
            ExpectClose(9806 * R.R() * C.Slope, At.ShearStress, "ShearStress");
            // Hydrostatic force on the section, with the centroid at half depth, plus the momentum
            // flux of the flow, both in newtons.
            ExpectClose(9806 * C.Width * Y * Y / 2 + 1000 * C.Q * R.V(), At.MomentumFunction,
                        "MomentumFunction");
        }
        // Critical depth from the discharge per metre of width. The first case has q = 12 / 6 = 2,
        // so yc = cbrt(4 / 9.806), about 0.742 m.
        const double Yc = std::cbrt(C.Q * C.Q / (G * C.Width * C.Width));
        ASSERT_EQ(F.CriticalDepths.size(), 1u);
        ExpectClose(Yc, F.CriticalDepths[0].Depth, "root");
        EXPECT_EQ(F.CriticalDepths[0].Kind, RootKind::Minimum);
        // CriticalDepthUsed is an index from 0 into CriticalDepths, so with one root it can only
        // be 0.
        EXPECT_EQ(F.CriticalDepthUsed, 0);
        // The slope of 1 is a filler, as K does not use it. The critical slope is the one at which
        // the conveyance at critical depth just carries Q: S = (Q / K)^2.
        const RectangleFlow AtYc{C.Width, C.N, 1, C.Q, F.CriticalDepth};
        ExpectClose(std::pow(C.Q / (AtYc.K()), 2), F.CriticalSlope, "CriticalSlope");
        // A jump check belongs to steep channels only, where normal depth lies below critical
        // depth. Here that is the third case.
        EXPECT_EQ(F.Jump.has_value(), F.NormalDepth < F.CriticalDepth);
    }
}

TEST(HydraulicSummary, ZeroDepthRatingRowIsAllZeroAndRowsFollowTheTable) {
    const Workspace W = Calculated(Rectangle(6, 0.025, 0.001, 12, 3.0));
    const HydraulicSummary S = SummarizeHydraulics(W);
    ASSERT_EQ(static_cast<int>(S.RatingRows.size()), W.Rating.RowCount);
    const RatingRowSummary& First = S.RatingRows[0];
    // At zero depth the velocity and the Froude number would be 0 / 0, so the summary must give
    // plain zeros there, for Alpha as well.
    for (const double V : {First.Depth, First.HydRadius, First.HydDepth, First.Velocity,
                           First.Alpha, First.Froude, First.SpecificEnergy, First.Conveyance}) {
        EXPECT_EQ(V, 0);
    }
    // Row 1 is the zero-depth row checked above, so the formulas start at row 2, which the summary
    // holds at index 1.
    for (int I = 2; I <= W.Rating.RowCount; ++I) {
        const RatingRow& Row = W.Rating.Rows[I];
        const RatingRowSummary& Got = S.RatingRows[I - 1];
        // Each row is checked with its own discharge from the table, not with the project's flow
        // of 12.
        const RectangleFlow R{6, 0.025, 0.001, Row.TotalQ, Row.Depth};
        ExpectClose(Row.Depth, Got.HydDepth, "HydDepth");
        ExpectClose(R.V(), Got.Velocity, "Velocity");
        ExpectClose(R.V() / std::sqrt(G * Row.Depth), Got.Froude, "Froude");
        ExpectClose(R.E(), Got.SpecificEnergy, "SpecificEnergy");
        ExpectClose(R.K(), Got.Conveyance, "Conveyance");
    }
    EXPECT_TRUE(S.RatingChecks.empty());
}

// A main channel 2 m wide and 3 m deep between overbanks 50 m wide: the main
// channel's critical depth lies below the banks, the overbanks' top width
// makes the flow supercritical again as they flood (F jumps through 0 at the
// banks), and it turns subcritical once they carry enough water.
TEST(HydraulicSummary, CompoundSectionHasThreeCriticalDepths) {
    // The zero discharge and tail depth only fill the arguments; the values for slot 1 are set
    // below.
    ProjectData P = Rectangle(2, 0.03, 0.001, 0, 0);
    P.LeftWidth = P.RightWidth = 50;
    P.LeftElev = P.RightElev = 103;
    // Chosen backwards from a critical depth of 2.5 m in the 2 m channel: Q = b sqrt(g yc^3),
    // about 24.76 m3/s.
    const double Q = 2 * std::sqrt(G * 2.5 * 2.5 * 2.5);
    P.Discharge[1] = Q;
    P.TailwaterElev[1] = 100;
    const HydraulicSummary S = SummarizeHydraulics(Calculated(P));
    const FlowSummary& F = S.Flows[0];
    ASSERT_EQ(F.CriticalDepths.size(), 3u);
    // Above the banks A = 2y + 100 (y - 3) and T = 102.
    const double Third = 3 + (std::cbrt(Q * Q * 102 / G) - 6) / 102;
    const double Depths[] = {2.5, 3, Third};
    const RootKind Kinds[] = {RootKind::Minimum, RootKind::Discontinuity, RootKind::Minimum};
    for (int I = 0; I < 3; ++I) {
        ExpectClose(Depths[I], F.CriticalDepths[I].Depth, "root " + std::to_string(I));
        EXPECT_EQ(F.CriticalDepths[I].Kind, Kinds[I]) << I;
    }
    ASSERT_TRUE(F.CriticalDepthUsed.has_value());
    const double Used = F.CriticalDepths[*F.CriticalDepthUsed].Depth;
    // Which root the calculation settles on is left open. The one marked as used must be at least
    // as near to the calculated critical depth as every other root.
    for (const CriticalRoot& Root : F.CriticalDepths) {
        EXPECT_LE(std::fabs(Used - F.CriticalDepth), std::fabs(Root.Depth - F.CriticalDepth));
    }
}

// The same section: below the banks the specific energy is least at the main
// channel's critical depth, E = 1.5 yc. Above them the shear stress is the
// mean over bed and walls, the interfaces over the banks left out, and the
// deepest point takes 9806 y S.
TEST(HydraulicSummary, EnergyMinimaAndShearStressOfACompoundRectangle) {
    ProjectData P = Rectangle(2, 0.03, 0.001, 0, 0);
    P.LeftWidth = P.RightWidth = 50;
    P.LeftElev = P.RightElev = 103;
    P.Discharge[1] = 2 * std::sqrt(G * 2.5 * 2.5 * 2.5);
    P.FlowCount = 2;
    P.Discharge[2] = 300;
    P.TailwaterElev[1] = P.TailwaterElev[2] = 100;
    const HydraulicSummary S = SummarizeHydraulics(Calculated(P));
    const FlowSummary& Low = S.Flows[0];
    ASSERT_GE(Low.EnergyMinima.size(), 1u);
    // The looser tolerance suits a minimum, where the energy curve is flat: a depth off by 1e-6
    // changes E by less than 1e-12, so the energy itself can still be held tightly.
    EXPECT_NEAR(Low.EnergyMinima[0].Depth, 2.5, 1e-6);
    ExpectClose(3.75, Low.EnergyMinima[0].SpecificEnergy, "E at yc");
    // Further minima above the banks are allowed, but the list must rise strictly in depth.
    for (std::size_t I = 1; I < Low.EnergyMinima.size(); ++I) {
        EXPECT_GT(Low.EnergyMinima[I].Depth, Low.EnergyMinima[I - 1].Depth);
    }
    const FlowSummary& High = S.Flows[1];
    const double Y = High.NormalDepth;
    // The area and boundary formulas below hold only once the overbanks are flooded.
    ASSERT_GT(Y, 3);
    // The boundary is the 2 m bed, two 3 m channel walls and, on each side, 50 m of overbank bed
    // plus the wet outer wall. At y = 4 that gives an area of 108 and a boundary of 110.
    const double Area = 2 * Y + 100 * (Y - 3), Boundary = 2 + 2 * 3 + 2 * (50 + (Y - 3));
    ExpectClose(9806 * Area / Boundary * 0.001, High.AtNormalDepth.ShearStress, "ShearStress");
    ExpectClose(9806 * Y * 0.001, High.AtNormalDepth.MaxShearStress, "MaxShearStress");
}

TEST(HydraulicSummary, RatingThatLoopsBackIsFound) {
    const ProjectData P = test::SlotWithShelf();
    const Workspace W = Calculated(P);
    const HydraulicSummary S = SummarizeHydraulics(W);
    ASSERT_EQ(S.RatingChecks.size(), 3u);
    const RatingCheckKind Kinds[] = {RatingCheckKind::DischargeFalls,
                                     RatingCheckKind::ConveyanceFalls};
    // The first two findings span a whole rating step, from 2.0 to 2.1 m. The third is resolved to
    // the millimetre and is checked separately below.
    for (int I = 0; I < 2; ++I) {
        EXPECT_EQ(S.RatingChecks[I].Kind, Kinds[I]);
        ExpectClose(2.0, S.RatingChecks[I].FromDepth, "from");
        ExpectClose(2.1, S.RatingChecks[I].ToDepth, "to");
    }
    // Over the shelf, h = y - 2 deep: A = 6 + 84 h + h^2 / 3 and
    // P = 82 + 2 sqrt(5) + 2 h sqrt(10) / 3. The uniform discharge falls from
    // the shelf's millimetre on until the first millimetre where it rises.
    const auto Discharge = [](long K) {
        // K is the depth in millimetres, so 2001 stands for 1 mm of water over the shelf.
        const double H = (K - 2000) / 1000.0;
        const double A = 6 + 84 * H + H * H / 3;
        const double Perim = 82 + 2 * std::sqrt(5.0) + 2 * H * std::sqrt(10.0) / 3;
        return A * std::pow(A / Perim, 2.0 / 3) * std::sqrt(0.001) / 0.03;
    };
    long End = 2001;
    // Stops at the last millimetre before the discharge rises again. From 2001 to 2002 the area
    // grows from 6.084 to 6.168 while the perimeter hardly changes, so the discharge already rises
    // and End stays at 2001.
    while (Discharge(End + 1) < Discharge(End)) {
        ++End;
    }
    const RatingCheck& Falls = S.RatingChecks[2];
    EXPECT_EQ(Falls.Kind, RatingCheckKind::UniformDischargeFalls);
    ExpectClose(2.0, Falls.FromDepth, "from");
    ExpectClose(End / 1000.0, Falls.ToDepth, "to");
    // The calculation warns of it once, not at every millimetre.
    char To[16];
    // Three decimals match the warning's own format, so the end depth reads 2.001.
    std::snprintf(To, sizeof To, "%.3f", End / 1000.0);
    EXPECT_EQ(W.Warnings.Texts(),
              std::vector<std::string>{"The uniform discharge falls from 2.000 m to " +
                                       std::string(To) +
                                       " m as the depth rises: the rating curve loops back there, "
                                       "between or within the rows of the rating table."});
}

// Twelve V troughs 2 m deep side by side: below the ridges every section
// evaluation splits the flow into twelve parts and warns of its water level.
ProjectData SmallComb() {
    ProjectData P;
    P.Shape = ChannelShape::UserDefined;
    P.LeftRough = P.MainRough = P.RightRough = 0.03;
    P.PointCount = 25;
    // Even points are ridges at 102 and odd ones are troughs at 100, giving 13 ridges and 12
    // troughs over stations 0 to 48. The points are stored from index 1.
    for (int I = 0; I < 25; ++I) {
        P.Station[I + 1] = 2.0 * I;
        P.Elevation[I + 1] = I % 2 == 0 ? 102 : 100;
    }
    P.LeftBankSta = 0, P.RightBankSta = 48;
    P.MaxDepth = 3, P.DepthInc = 0.5;
    P.ChannelSlope = 0.001;
    P.FlowCount = 1;
    P.Discharge[1] = 20;
    P.TailwaterElev[1] = 101;
    return P;
}

TEST(HydraulicSummary, ItsOwnEvaluationsWarnOfNothing) {
    // The desktop program's sink, which the calculated workspace carries.
    WarningLog Shown;
    Workspace W;
    W.Project = SmallComb();
    // Shown is declared before W, so it outlives the workspace that points to it.
    W.Sink = &Shown;
    ASSERT_TRUE(RunBatchCalculation(W).Ok);
    // A copy taken before the summary runs, to compare with the log afterwards.
    const std::vector<std::string> OfTheCalculation = Shown.Texts();
    // Without warnings from the calculation itself, the comparison below would prove nothing about
    // this section.
    ASSERT_FALSE(OfTheCalculation.empty());
    const HydraulicSummary S = SummarizeHydraulics(W);
    // Critical depths were found, so the summary did evaluate sections that can warn.
    EXPECT_FALSE(S.Flows.front().CriticalDepths.empty());
    EXPECT_EQ(Shown.Texts(), OfTheCalculation);
    EXPECT_TRUE(W.Warnings.Texts().empty());
}

// The 2,000-step curve of a rectangle, integrated here from the formulas.
struct Reference {
    std::vector<double> Dist, Depth;
};
// Steps from the tailwater depth Y0 at distance 0 towards YEnd in equal depth steps. YEnd must
// stop short of normal depth, where the friction slope equals S and the step length would grow
// without bound.
Reference RectangleCurve(double B, double N, double S, double Q, double Y0, double YEnd) {
    Reference R;
    RectangleFlow Prev{B, N, S, Q, Y0};
    R.Dist.push_back(0);
    R.Depth.push_back(Y0);
    for (int I = 1; I <= 2000; ++I) {
        // The last step takes YEnd itself, so rounding in the step formula cannot move the end of
        // the curve.
        const RectangleFlow Next{B, N, S, Q, I == 2000 ? YEnd : Y0 - (Y0 - YEnd) / 2000 * I};
        // Direct step method: the change in specific energy divided by the mean friction slope
        // less the bed slope. On M1 both are negative and on M2 both are positive, so distance
        // grows upstream in either case.
        R.Dist.push_back(R.Dist.back() +
                         (Next.E() - Prev.E()) / (0.5 * (Next.Sf() + Prev.Sf()) - S));
        R.Depth.push_back(Next.Y);
        Prev = Next;
    }
    return R;
}

TEST(HydraulicSummary, CurveLengthIsCheckedAgainstTwoThousandSteps) {
    struct Case {
        const char* Name;
        double Width, N, Slope, Q, TailDepth;
        const char* Type;
    };
    const Case Cases[] = {
        {"M1", 6, 0.025, 0.001, 12, 3.0, "M1"},
        {"M2", 3, 0.014, 0.0005, 4, 0.6, "M2"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Workspace W = Calculated(Rectangle(C.Width, C.N, C.Slope, C.Q, C.TailDepth));
        ASSERT_EQ(W.Profiles.ProfileType[1], C.Type);
        const FlowSummary F = SummarizeHydraulics(W).Flows[0];
        ASSERT_TRUE(F.Curve.has_value());
        const double Yn = F.NormalDepth;
        // The curve nears normal depth only asymptotically, so its end is set 1% away: above for
        // M1, which falls towards it, and below for M2, which rises.
        const double YEnd = std::string(C.Type) == "M1" ? 1.01 * Yn : 0.99 * Yn;
        const Reference R = RectangleCurve(C.Width, C.N, C.Slope, C.Q, C.TailDepth, YEnd);
        const int Points = W.Profiles.ProfilePoints[1];
        ExpectClose(W.Profiles.ProfileSta(Points, 1), F.Curve->Length, "Length");
        ExpectClose(R.Dist.back(), F.Curve->ReferenceLength, "ReferenceLength", 1e-7);
        // The error keeps its sign: a curve longer than the reference gives a positive value.
        ExpectClose((F.Curve->Length - R.Dist.back()) / R.Dist.back(), F.Curve->RelativeError,
                    "RelativeError");
        // The profile's own steps must differ measurably from the reference; otherwise a summary
        // that compared the curve with itself could pass.
        EXPECT_GT(std::fabs(F.Curve->RelativeError), 1e-5);
        ASSERT_EQ(static_cast<int>(F.Curve->ReferenceDepths.size()), Points);
        for (int P = 1; P <= Points; ++P) {
            const double X = W.Profiles.ProfileSta(P, 1);
            std::size_t Row = R.Dist.size() - 1;
            // Finds the last reference row at or before X, stopping at row 0.
            while (Row > 0 && X < R.Dist[Row]) {
                --Row;
            }
            // Interpolates linearly between two rows. A point at or past the end of the reference
            // curve has no following row and takes the last depth.
            const double Depth = Row + 1 == R.Dist.size()
                                     ? R.Depth[Row]
                                     : R.Depth[Row] + (R.Depth[Row + 1] - R.Depth[Row]) /
                                                          (R.Dist[Row + 1] - R.Dist[Row]) *
                                                          (X - R.Dist[Row]);
            ExpectClose(Depth, F.Curve->ReferenceDepths[P - 1], "depth at " + std::to_string(X));
        }
    }
}

// Belanger's conjugate depth of a rectangle.
double Conjugate(double Y1, double Froude1) {
    // At a Froude number of 1 the root is 3, so the factor is 1 and the depth is its own
    // conjugate.
    return Y1 / 2 * (std::sqrt(1 + 8 * Froude1 * Froude1) - 1);
}

TEST(HydraulicSummary, SequentDepthIsBelangersInARectangle) {
    struct Case {
        const char* Name;
        double Width, N, Slope, Q, TailDepth;
        const char* Profile;
    };
    const Case Cases[] = {
        {"tailwater holds the jump", 5, 0.012, 0.02, 30, 3.5, "S1 - Jump - S2"},
        // Above the sequent depth 2.802 m, but too low to hold the weight of the jump.
        {"tailwater too low", 5, 0.012, 0.02, 30, 2.6, "Steep - Normal"},
        {"narrow and fast", 4, 0.013, 0.015, 40, 5.42, "S1 - Jump - S2"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Workspace W = Calculated(Rectangle(C.Width, C.N, C.Slope, C.Q, C.TailDepth));
        ASSERT_EQ(W.Profiles.ProfileType[1], C.Profile);
        const FlowSummary F = SummarizeHydraulics(W).Flows[0];
        // The check is present for every steep case, even the second one, whose profile has no
        // jump.
        ASSERT_TRUE(F.Jump.has_value());
        const JumpCheck& J = *F.Jump;
        // The summary's own verdict on the tailwater must match what the calculation drew, in the
        // cases with a jump and in the one without.
        EXPECT_EQ(J.ProgramJump, J.TailwaterHoldsJump);
        const double Yn = F.NormalDepth;
        const double Froude = C.Q / (C.Width * Yn) / std::sqrt(G * Yn);
        ExpectClose(Froude, J.FroudeUpstream, "FroudeUpstream");
        ASSERT_TRUE(J.SequentDepth.has_value());
        EXPECT_NEAR(*J.SequentDepth, Conjugate(Yn, Froude), 1e-9);
    }
}

TEST(JumpType, ClassesTheJumpByTheUpstreamFroudeNumber) {
    // Each class includes its lower limit and excludes its upper one: 1.6999 is still undular, 1.7
    // is weak.
    const std::pair<double, const char*> Cases[] = {
        {1.0, "undular"},     {1.6999, "undular"},     {1.7, "weak"},   {2.4999, "weak"},
        {2.5, "oscillating"}, {4.4999, "oscillating"}, {4.5, "steady"}, {8.9999, "steady"},
        {9, "strong"},        {20, "strong"}};
    for (const auto& [Froude, Type] : Cases) {
        EXPECT_STREQ(JumpType(Froude), Type) << Froude;
    }
}

TEST(HydraulicSummary, ProgramJumpGivesItsGeometryAndEnergyLoss) {
    const Workspace W = Calculated(Rectangle(4, 0.013, 0.02, 10, 2.0));
    ASSERT_EQ(W.Profiles.ProfileType[1], "S1 - Jump - S2");
    const FlowSummary F = SummarizeHydraulics(W).Flows[0];
    // Guards the optional fields read below, which describe the jump the calculation drew.
    ASSERT_TRUE(F.Jump && F.Jump->ProgramJump);
    const JumpCheck& J = *F.Jump;
    const int Points = W.Profiles.ProfilePoints[1];
    // The profile's last three points: the jump's downstream end, its upstream
    // end at normal depth and 20 m of normal depth above it.
    const double Down = W.Profiles.ProfileSta(Points - 2, 1);
    const double Up = W.Profiles.ProfileSta(Points - 1, 1);
    ExpectClose(Up, *J.UpstreamSta, "UpstreamSta");
    ExpectClose(Down, *J.DownstreamSta, "DownstreamSta");
    ExpectClose(Up - Down, *J.Length, "Length");
    // The test weighed the curve's depth at the upstream end; the jump is drawn
    // to the profile point before it, whose depth is the downstream depth.
    const RectangleFlow Before{4, 0.013, 0.02, 10, F.NormalDepth};
    // The jump's length is six times the rise from normal depth to the depth used in the test.
    ExpectClose(6 * (*J.TestDepth - Before.Y), *J.Length, "six depths");
    // Stations grow upstream, so the bed at Down lies at 100 + 0.02 Down; subtracting it from the
    // water level leaves the depth.
    const double DrawnDepth = W.Profiles.ProfileWSElev(Points - 2, 1) - 100 - Down * 0.02;
    ExpectClose(DrawnDepth, *J.DownstreamDepth, "DownstreamDepth", 1e-9);
    const RectangleFlow After{4, 0.013, 0.02, 10, *J.DownstreamDepth};
    // The upstream bed is higher by the slope times the jump's length, so that drop joins the
    // upstream specific energy before the downstream one is taken off.
    ExpectClose(Before.E() + 0.02 * (Up - Down) - After.E(), *J.EnergyLoss, "EnergyLoss");
    EXPECT_GT(*J.EnergyLoss, 0);
    // Normal depth is about 0.449 m, which gives a Froude number near 2.66, within the range from
    // 2.5 to 4.5.
    EXPECT_EQ(J.JumpType, "oscillating") << J.FroudeUpstream;
    ASSERT_TRUE(F.Curve.has_value());
    // The last two profile points lie at normal depth beyond the curve, so they get no reference
    // depth.
    EXPECT_EQ(static_cast<int>(F.Curve->ReferenceDepths.size()), Points - 2);
    ExpectClose(2.0, F.Curve->ReferenceDepths[0], "tailwater");
}

} // namespace
} // namespace fluvix
