/*
 * Checks the mean velocity of one subsection under three resistance laws, and the discharge summed
 * over the left, main and right subsections. Expected values come from the formulas written out
 * again here or from hand-worked numbers. The velocity test passes plain arguments, while the
 * discharge tests put roughness and slope in the Project, assign Props by hand, call
 * SectionDischarge and read the sum from TrialDischarge. Props must be set before that call; no
 * depth is involved.
 */
#include "hydraulics/Resistance.h"
#include "model/Workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using fluvix::RoughnessType;
using fluvix::SectionProps;
using fluvix::Workspace;

constexpr double RelTol = 1e-12;
// Stands under the square root in the Darcy and log laws. With 9.81 in its place the velocities
// would grow by a factor of about 1.0002, far outside RelTol.
constexpr double G = 9.806;
// 2/3 rounded to single precision, the exponent the Manning law uses.
constexpr double ManningPower = 0.666666686534881591796875;

// The tolerance is 1e-12 absolute up to a magnitude of 1 and relative beyond it, so an expected 0
// still leaves room for rounding. A NaN result fails, since no comparison with NaN holds.
void ExpectNear(double Got, double Want, const std::string& What) {
    EXPECT_NEAR(Got, Want, RelTol * std::max(1.0, std::fabs(Want))) << What;
}

// This helper and the two below take hydraulic radius, roughness and slope in the same order,
// which lets a table of cases hold them as function pointers.
double Manning(double R, double N, double S) {
    return (1 / N) * std::pow(R, ManningPower) * std::sqrt(S);
}
double Darcy(double R, double F, double S) {
    return std::sqrt(8 / F) * std::sqrt(G * R * S);
}
// R must be above 0: at R = 0 the logarithm is minus infinity, and its product with the zero root
// is NaN.
double LogLaw(double R, double K, double S) {
    return 2.5 * std::log(12 * R / K) * std::sqrt(G * R * S);
}

// Area and Perim are given in place of R, so the division is tested as well. Rough is a Manning n,
// a friction factor or a height, depending on Law.
struct VelocityCase {
    std::string Name;
    RoughnessType Law;
    double Slope, Area, Perim, Rough;
    double Want;
};

TEST(SubsectionVelocity, FollowsEachLaw) {
    const std::vector<VelocityCase> Cases = {
        // R = 1: V = (1 / 0.025) * 1 * sqrt(0.0016) = 1.6
        {"Manning, R = 1", RoughnessType::Manning, 0.0016, 10, 10, 0.025, 1.6},
        // R = 8: 8^(2/3) would be 4 and V = 2; the single-precision exponent
        // lifts it by 8^(ManningPower - 2/3) - 1, about 4e-8.
        {"Manning, single-precision exponent", RoughnessType::Manning, 0.0004, 80, 10, 0.04,
         2 * std::exp(std::log(8.0) * (ManningPower - 2.0 / 3.0))},
        // R = 1.2: V = sqrt(8 / 0.02) * sqrt(9.806 * 1.2 * 0.001)
        {"Darcy", RoughnessType::Darcy, 0.001, 12, 10, 0.02, 20 * std::sqrt(G * 1.2 * 0.001)},
        // R = 1: V = 2.5 ln(12 / 0.012) sqrt(9.806 * 0.001)
        {"roughness height", RoughnessType::Height, 0.001, 5, 5, 0.012,
         2.5 * std::log(1000.0) * std::sqrt(G * 0.001)},
        // 12 R = k: ln 1 = 0
        {"roughness height, 12 R = k", RoughnessType::Height, 0.001, 5, 10, 6, 0},
        // 12 R < k gives a negative velocity, used as it is.
        {"roughness height, 12 R < k", RoughnessType::Height, 0.001, 1, 10, 12,
         2.5 * std::log(0.1) * std::sqrt(G * 0.1 * 0.001)},
        {"Manning, level channel", RoughnessType::Manning, 0, 12, 10, 0.03, 0},
        {"Darcy, level channel", RoughnessType::Darcy, 0, 12, 10, 0.02, 0},
        {"roughness height, level channel", RoughnessType::Height, 0, 12, 10, 0.05, 0},
    };
    for (const VelocityCase& C : Cases) {
        ExpectNear(fluvix::SubsectionVelocity(C.Law, C.Slope, C.Area, C.Perim, C.Rough), C.Want,
                   C.Name);
    }
    // Here 12 R / k = 1.2 / 12 = 0.1 and the velocity is about -0.18. The sign is checked apart
    // from the table, so a result clamped to 0 fails here too.
    EXPECT_LT(fluvix::SubsectionVelocity(RoughnessType::Height, 0.001, 1, 10, 12), 0);
}

// Fills in only what the resistance laws read from the project. Props keeps its defaults, so a
// caller assigns it before asking for a discharge.
Workspace WithLaw(RoughnessType Law, double Left, double Main, double Right, double Slope) {
    Workspace W;
    W.Project.RoughType = Law;
    W.Project.LeftRough = Left;
    W.Project.MainRough = Main;
    W.Project.RightRough = Right;
    W.Project.ChannelSlope = Slope;
    return W;
}

TEST(SectionDischarge, AddsEachSubsectionWithItsOwnRoughness) {
    // Different hydraulic radii and roughness values, so that a subsection
    // read with another's area, perimeter or roughness shows.
    const SectionProps Props{.MainArea = 80,
                             .MainPerim = 10,
                             .MainTop = 9,
                             .LeftArea = 6,
                             .LeftPerim = 7,
                             .LeftTop = 3,
                             .RightArea = 5,
                             .RightPerim = 8,
                             .RightTop = 5};
    const double S = 0.0016;
    struct Case {
        std::string Name;
        RoughnessType Law;
        double Left, Main, Right;
        double (*V)(double, double, double);
    };
    const std::vector<Case> Cases = {
        {"Manning", RoughnessType::Manning, 0.05, 0.025, 0.04, Manning},
        {"Darcy", RoughnessType::Darcy, 0.08, 0.03, 0.05, Darcy},
        {"roughness height", RoughnessType::Height, 0.3, 0.01, 0.2, LogLaw},
    };
    for (const Case& C : Cases) {
        Workspace W = WithLaw(C.Law, C.Left, C.Main, C.Right, S);
        W.Props = Props;
        fluvix::SectionDischarge(W);
        // Sums area times velocity, with the areas and radii repeated from Props, so both places
        // must change together. For Manning the main term is about 80 * (1 / 0.025) * 4 * 0.04 =
        // 512.
        const double Want =
            6 * C.V(6.0 / 7, C.Left, S) + 5 * C.V(5.0 / 8, C.Right, S) + 80 * C.V(8, C.Main, S);
        ExpectNear(W.TrialDischarge, Want, C.Name);
    }
}

TEST(SectionDischarge, SubsectionsWithoutAreaContributeNothing) {
    // Dry overbanks have area and perimeter 0; a trapezoid's overbank level
    // with its floor has area 0 but its width as perimeter. Forming R in either
    // would give NaN or, under the log law, ln 0.
    const SectionProps Dry{.MainArea = 12, .MainPerim = 10, .MainTop = 4};
    const SectionProps LevelWithFloor{.MainArea = 12,
                                      .MainPerim = 10,
                                      .MainTop = 4,
                                      .LeftArea = 0,
                                      .LeftPerim = 3,
                                      .LeftTop = 3,
                                      .RightArea = 0,
                                      .RightPerim = 5,
                                      .RightTop = 5};
    const double S = 0.001;
    struct Case {
        std::string Name;
        RoughnessType Law;
        double Want;
    };
    // Only the main channel counts: area 12 at R = 12 / 10 = 1.2. The overbanks get a valid
    // roughness too, so nothing but their zero area keeps them out of the sum.
    const std::vector<Case> Cases = {
        {"Manning", RoughnessType::Manning, 12 * Manning(1.2, 0.03, S)},
        {"Darcy", RoughnessType::Darcy, 12 * Darcy(1.2, 0.03, S)},
        {"roughness height", RoughnessType::Height, 12 * LogLaw(1.2, 0.03, S)},
    };
    for (const Case& C : Cases) {
        Workspace W = WithLaw(C.Law, 0.03, 0.03, 0.03, S);
        W.Props = Dry;
        fluvix::SectionDischarge(W);
        ExpectNear(W.TrialDischarge, C.Want, C.Name + ", dry overbanks");

        // The same workspace is used again on purpose: a discharge added to the previous one
        // instead of replacing it would come out at twice C.Want.
        W.Props = LevelWithFloor;
        fluvix::SectionDischarge(W);
        ExpectNear(W.TrialDischarge, C.Want, C.Name + ", overbanks level with their floors");

        // Now the main channel is dry as well. The comparison with 0 is exact, so a NaN from 0 / 0
        // or a value left from the call before fails.
        W.Props = SectionProps{};
        fluvix::SectionDischarge(W);
        EXPECT_EQ(W.TrialDischarge, 0) << C.Name << ", all dry";
    }
}

TEST(SectionDischarge, LevelChannelCarriesNothing) {
    for (const RoughnessType Law :
         {RoughnessType::Manning, RoughnessType::Darcy, RoughnessType::Height}) {
        Workspace W = WithLaw(Law, 0.05, 0.03, 0.05, 0);
        // All three subsections are wet, so the zero can come only from the slope, which each law
        // takes under a square root.
        W.Props = {.MainArea = 12,
                   .MainPerim = 10,
                   .MainTop = 4,
                   .LeftArea = 6,
                   .LeftPerim = 7,
                   .LeftTop = 3,
                   .RightArea = 5,
                   .RightPerim = 7,
                   .RightTop = 5};
        fluvix::SectionDischarge(W);
        EXPECT_EQ(W.TrialDischarge, 0) << static_cast<int>(Law);
    }
}

} // namespace
