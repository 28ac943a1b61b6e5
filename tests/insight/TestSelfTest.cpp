#include "insight/SelfTest.h"

#include <gtest/gtest.h>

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
        EXPECT_TRUE(R.Pass) << R.Case.Name << ": " << R.Computed;
    }
    EXPECT_TRUE(fluvix::AllPass(Results));
}

// A case passes only within half a unit of the published value's last
// decimal; a project that is not bundled fails without a value.
TEST(SelfTest, JudgesByThePublishedPrecision) {
    const SelfTestCase Trapezoid = fluvix::SelfTestCases().at(2); // 3.36 ft, computed 3.3611
    struct Case {
        double Published;
        int Decimals;
        bool Pass;
    };
    for (const Case& C :
         std::vector<Case>{{3.36, 2, true}, {3.37, 2, false}, {3.361, 3, true}, {3.36, 3, false}}) {
        SelfTestCase Changed = Trapezoid;
        Changed.Published = C.Published;
        Changed.Decimals = C.Decimals;
        const auto Results = fluvix::RunSelfTest({Changed});
        EXPECT_EQ(Results.at(0).Pass, C.Pass) << C.Published << " to " << C.Decimals;
        EXPECT_EQ(fluvix::AllPass(Results), C.Pass);
    }
    SelfTestCase Missing = Trapezoid;
    Missing.Project = "absent.fvx";
    const auto Results = fluvix::RunSelfTest({Trapezoid, Missing});
    EXPECT_FALSE(Results.at(1).Calculated);
    EXPECT_FALSE(fluvix::AllPass(Results));
    const std::string Report = fluvix::SelfTestReport(Results);
    EXPECT_NE(Report.find("published 3.36 ft   computed 3.3611 ft      pass\n"), std::string::npos)
        << Report;
    EXPECT_NE(Report.find("not calculated          FAIL\n"), std::string::npos) << Report;
    EXPECT_NE(Report.find("\n1 of 2 cases pass\n"), std::string::npos) << Report;
}

} // namespace
