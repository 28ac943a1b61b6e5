#include "insight/SelfTest.h"
#include "insight/SelfTestProjects.h"
#include "insight/SelfTestReferences.h"
#include "model/ProjectData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using fluvix::SelfTestCase;
using fluvix::SelfTestResult;

TEST(SelfTest, EveryBundledCasePasses) {
    const std::vector<SelfTestResult> Results = fluvix::RunSelfTest(fluvix::SelfTestCases());
    ASSERT_EQ(Results.size(), fluvix::SelfTestCases().size());
    for (const SelfTestResult& R : Results) {
        EXPECT_TRUE(R.Calculated) << R.Case.Name;
        EXPECT_TRUE(R.Pass) << R.Case.Name << ": " << R.Computed << " against " << R.Reference;
        EXPECT_FALSE(std::string(fluvix::SelfTestProject(R.Case.Project)).empty())
            << R.Case.Project;
    }
    EXPECT_TRUE(fluvix::AllPass(Results));
}

// The references by hand, on inputs whose answers are known in other ways:
// a trapezoid with z = 0 is a rectangle, and so is a compound section
// without overbanks; Belanger's sequent of critical depth is itself; the
// Bresse function is the integral of the wide channel's dx/dy.
TEST(SelfTestReferences, AgreeWithWhatIsKnownOtherwise) {
    fluvix::ProjectData P;
    P.MainWidth = 4;
    P.FlowCount = 1;
    P.Discharge[1] = 8;
    P.MaxDepth = 10;
    const double Yc = std::cbrt(4 / 9.806);
    EXPECT_NEAR(fluvix::RectangleCriticalDepth(P), Yc, 1e-15);
    EXPECT_NEAR(fluvix::BelangerSequentDepth(P, Yc), Yc, 1e-12);
    EXPECT_NEAR(fluvix::TrapezoidCriticalDepthUS(P), std::cbrt(4 / (9.806 / 0.3048)), 1e-12);

    P.MainRough = 0.02;
    P.ChannelSlope = 0.001;
    const double Yn = fluvix::CompoundNormalDepth(P);
    const double A = 4 * Yn, R = A / (4 + 2 * Yn);
    EXPECT_NEAR(A / 0.02 * std::pow(R, 2.0 / 3.0) * std::sqrt(0.001), 8, 1e-9);
    // The same trapezoid in feet carries (1/0.3048)^(1/3) times as much.
    const double YnFeet = fluvix::TrapezoidNormalDepthUS(P);
    const double AF = 4 * YnFeet, RF = AF / (4 + 2 * YnFeet);
    EXPECT_NEAR(std::cbrt(1 / 0.3048) * AF / 0.02 * std::pow(RF, 2.0 / 3.0) * std::sqrt(0.001), 8,
                1e-9);

    P.MaxDepth = 1;
    P.MainRough = 0.01;
    EXPECT_NEAR(fluvix::HeightLawDischarge(P),
                4 * 2.5 * std::log(12 * (4.0 / 6) / 0.01) * std::sqrt(9.806 * (4.0 / 6) * 0.001),
                1e-12);

    // The Bresse function against Simpson's rule on dx/dy = (1 - (yc/y)^3) /
    // (S (1 - (yn/y)^3)) from 1.01 yn to the tailwater.
    P.MainRough = 0.02;
    const double YnWide = std::cbrt(0.02 * 4 / (8 * 9.806 * 0.001)), YcWide = std::cbrt(4 / 9.806);
    P.TailwaterElev[1] = 3 * YnWide;
    const auto Slope = [&](double Y) {
        return (1 - std::pow(YcWide / Y, 3)) / (0.001 * (1 - std::pow(YnWide / Y, 3)));
    };
    const int Intervals = 20000;
    const double From = 1.01 * YnWide, Step = (3 * YnWide - From) / Intervals;
    double Sum = Slope(From) + Slope(3 * YnWide);
    for (int I = 1; I < Intervals; ++I) {
        Sum += (I % 2 == 1 ? 4 : 2) * Slope(From + I * Step);
    }
    EXPECT_NEAR(fluvix::BresseM1Length(P), Sum * Step / 3, 1e-6);
}

// A case passes within its tolerance of the reference, absolute or relative;
// a project that is not bundled fails without a value.
TEST(SelfTest, JudgesByTheTolerance) {
    const SelfTestCase Critical = fluvix::SelfTestCases().at(0);
    const SelfTestResult Base = fluvix::RunSelfTest({Critical}).at(0);
    ASSERT_TRUE(Base.Pass);
    const double Off = std::fabs(Base.Computed - Base.Reference);
    ASSERT_GT(Off, 0);
    struct Case {
        double Tolerance;
        bool Relative, Pass;
    };
    for (const Case& C : std::vector<Case>{{Off, false, true},
                                           {Off * 0.99, false, false},
                                           {Off / Base.Reference, true, true},
                                           {Off / Base.Reference * 0.99, true, false}}) {
        SelfTestCase Changed = Critical;
        Changed.Tolerance = C.Tolerance;
        Changed.Relative = C.Relative;
        const auto Results = fluvix::RunSelfTest({Changed});
        EXPECT_EQ(Results.at(0).Pass, C.Pass) << C.Tolerance << " " << C.Relative;
    }
    SelfTestCase Missing = Critical;
    Missing.Project = "absent.fvx";
    const auto Results = fluvix::RunSelfTest({Critical, Missing});
    EXPECT_FALSE(Results.at(1).Calculated);
    EXPECT_FALSE(fluvix::AllPass(Results));
    const std::string Report = fluvix::SelfTestReport(Results);
    EXPECT_NE(Report.find("\n  closed form yc = (q^2/g)^(1/3), g = 9.806 m/s^2\n  reference "
                          "0.46720 m   computed 0.46720 m   within 0.0001 m   pass\n"),
              std::string::npos)
        << Report;
    EXPECT_NE(Report.find("not calculated   within 0.0001 m   FAIL\n"), std::string::npos)
        << Report;
    EXPECT_NE(Report.find("\n1 of 2 cases pass\n"), std::string::npos) << Report;
}

} // namespace
