#include "plots/RatingSteps.h"

#include <gtest/gtest.h>

namespace fluvix {
namespace {

// A two-row table ending at the given depth and discharge.
RatingTable EndingAt(double Depth, double TotalQ) {
    RatingTable R;
    R.RowCount = 2;
    R.Rows[2].Depth = Depth;
    R.Rows[2].TotalQ = TotalQ;
    return R;
}

TEST(RatingSteps, DischargeStepRaisesAFifthOfTheLastDischarge) {
    struct Row {
        double LastQ, Step;
    };
    const Row Rows[] = {
        {5, 2},          // v = 1, m = 10, raised to 20
        {7.3, 2},        // m = 14
        {12.5, 2.5},     // m = 25 exactly
        {28, 6},         // m = 56, raised to 60
        {0.37, 0.075},   // m = 74
        {5000, 1000},    // log of 1000 falls just below 3: m = 100
        {123456, 25000}, // v = 24691.2: m = 24, raised to 25
        {0, 0.2},        // no discharge: axis 0 to 1
        {-3, 0.2},
    };
    for (const Row& R : Rows) {
        PlotState P;
        ChooseQStep(P, EndingAt(1, R.LastQ));
        EXPECT_NEAR(P.QStep, R.Step, 1e-9 * R.Step) << R.LastQ;
    }
}

TEST(RatingSteps, DepthStepKeepsTenAndAddsFifteen) {
    struct Row {
        double LastDepth, Step;
    };
    const Row Rows[] = {
        {5, 1},      // m = 10 stays
        {7.3, 1.5},  // m = 14
        {8, 2},      // m = 16
        {12.6, 2.5}, // m = 25: the top of the curve lies above the frame
        {0.3, 0.06}, // m = 60
        {0, 0.2},
    };
    for (const Row& R : Rows) {
        PlotState P;
        ChooseDepthStep(P, EndingAt(R.LastDepth, 1));
        EXPECT_NEAR(P.DepthStep, R.Step, 1e-9 * R.Step) << R.LastDepth;
    }
}

TEST(RatingSteps, AxesAreFiveSteps) {
    PlotState P;
    SetRatingAxes(P, EndingAt(12.6, 7.3));
    EXPECT_DOUBLE_EQ(P.QStep, 2);
    EXPECT_DOUBLE_EQ(P.QAxisMax, 10);
    EXPECT_DOUBLE_EQ(P.DepthStep, 2.5);
    EXPECT_DOUBLE_EQ(P.DepthAxisMax, 12.5);
}

} // namespace
} // namespace fluvix
