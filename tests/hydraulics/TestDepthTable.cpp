/*
 * Checks how a channel's depth table is built and how the rating computed on it gives velocity and
 * discharge per subsection. A test fills the project data of a Workspace by hand or from an
 * acceptance project, then BuildDepthTable writes the corrected entries, the row count and the
 * depth and geometry of the rows. ComputeRating runs after it on the same Workspace, since it adds
 * velocities and discharges to rows that must already exist. Rows count from 1, and row 1 is depth
 * 0. Expected values are either closed forms worked out here or numbers from the expected
 * acceptance results.
 */
#include "hydraulics/DepthTable.h"
#include "model/Workspace.h"
#include "support/AcceptanceFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using fluvix::ChannelShape;
using fluvix::RatingRow;
using fluvix::RoughnessType;
using fluvix::Workspace;

// The closed forms are compared to about 1e-12, so this must equal the gravity used by the code
// under test. With 9.81 instead, the Darcy and log-law velocities would differ by about 2 parts in
// 10,000.
constexpr double G = 9.806;
// The exponent lies about 2e-8 above 2/3. At a hydraulic radius of 0.6 m that shifts a Manning
// velocity by about 1e-8 of itself, far more than the tolerances below, so writing 2.0 / 3 here
// would make the Manning checks fail.
constexpr double ManningPower = 0.666666686534881591796875; // 2/3 in single precision

// Returns a velocity, so callers multiply by the area to get a discharge. For A = 3, P = 5, n =
// 0.05 and S = 0.001 the radius is 0.6 m and the result about 0.45 m/s. The perimeter and
// roughness must not be zero. The three laws share one signature so that a test can choose between
// them by function pointer.
double Manning(double A, double P, double N, double S) {
    return (1 / N) * std::pow(A / P, ManningPower) * std::sqrt(S);
}
// The friction factor takes the place of n. With A = 3, P = 5, f = 0.05 and S = 0.001 this is
// 12.65 * 0.0767, about 0.97 m/s.
double Darcy(double A, double P, double F, double S) {
    return std::sqrt(8 / F) * std::sqrt(G * (A / P) * S);
}
// The roughness is a height in metres here. For R = 0.6 and K = 0.05 the logarithm is ln 144 =
// 4.97 and the velocity about 0.95 m/s. The result turns negative once 12 R drops below K, so the
// depths compared with it must keep R well above K / 12.
double LogLaw(double A, double P, double K, double S) {
    return 2.5 * std::log(12 * (A / P) / K) * std::sqrt(G * (A / P) * S);
}

// A plain rectangle 2 m wide; only the depth stepping matters here.
Workspace Rectangle() {
    Workspace W;
    W.Project.Shape = ChannelShape::Rectangular;
    W.Project.MainWidth = 2;
    return W;
}

// Main channel 4 m wide at 10 m; left overbank 3 m wide at 11 m, right 5 m
// wide at 12 m (the bank tests are exact in binary).
Workspace Compound(ChannelShape Shape, RoughnessType Law, double Slope) {
    Workspace W;
    fluvix::ProjectData& P = W.Project;
    P.Shape = Shape;
    P.MainWidth = 4, P.MainElev = 10;
    P.LeftWidth = 3, P.LeftElev = 11;
    P.RightWidth = 5, P.RightElev = 12;
    P.RoughType = Law;
    // Three different values, so that a subsection computed with its neighbour's roughness would
    // miss its expected velocity.
    P.LeftRough = 0.05, P.MainRough = 0.03, P.RightRough = 0.04;
    P.ChannelSlope = Slope;
    return W;
}

// The cases pin the corrections and the row layout together. A maximum of zero or less becomes 1
// m, and an increment that is not positive, or that asks for more than 100 steps, becomes a
// hundredth of the maximum. For example, 10 m at 0.05 m asks for 200 steps, so the increment
// becomes 0.1 m and the table has 101 rows.
TEST(BuildDepthTable, StepsDepthsAsProductsOfTheCorrectedIncrement) {
    struct Case {
        std::string Name;
        double MaxDepth, DepthInc;
        double WantMax, WantInc;
        int WantRows;
        // Kept apart from the stepped depths because the last row holds the maximum itself, which
        // need not be a multiple of the increment.
        double WantLast;
    };
    const std::vector<Case> Cases = {
        // 3 * 0.3 = 0.8999999999999999, then a final row at 1.
        {"increment not dividing the maximum", 1, 0.3, 1, 0.3, 5, 1},
        {"ten steps reach the maximum exactly", 1, 0.1, 1, 0.1, 11, 1},
        // 3 * 0.1 = 0.30000000000000004 > 0.3: stepped 0, 0.1, 0.2 and a final 0.3.
        {"last step overshoots by rounding", 0.3, 0.1, 0.3, 0.1, 4, 0.3},
        // 3 * 0.3 falls just short of 0.9: a stepped row and a final row 0.9.
        {"last step falls short by rounding", 0.9, 0.3, 0.9, 0.3, 5, 0.9},
        {"zero maximum becomes 1 m", 0, 0.1, 1, 0.1, 11, 1},
        {"negative maximum becomes 1 m", -2, 0.1, 1, 0.1, 11, 1},
        {"zero increment gives 100 steps", 1, 0, 1, 0.01, 101, 1},
        {"negative increment gives 100 steps", 1, -0.5, 1, 0.01, 101, 1},
        {"both zero", 0, 0, 1, 0.01, 101, 1},
        {"exactly 100 steps are kept", 1, 0.01, 1, 0.01, 101, 1},
        // 0.37 / 0.0036999999999999997 is exactly 100 while 0.37 / 100 is
        // 0.0037: the entered increment must stay.
        {"exactly 100 steps, increment kept as entered", 0.37, 0.0036999999999999997, 0.37,
         0.0036999999999999997, 101, 0.37},
        {"200 steps asked", 10, 0.05, 10, 0.1, 101, 10},
        {"101 steps asked", 1.01, 0.01, 1.01, 1.01 / 100, 101, 1.01},
        // 7.78 / 0.03 > 100 steps: 7.78 / 100 = 0.07780000000000001, whose
        // hundredth multiple passes 7.78, so the last row is the maximum.
        {"entries of the depth_table_corrections project", 7.78, 0.03, 7.78, 7.78 / 100, 101, 7.78},
    };
    for (const Case& C : Cases) {
        Workspace W = Rectangle();
        fluvix::BuildDepthTable(W, C.MaxDepth, C.DepthInc);
        EXPECT_EQ(W.Rating.DepthTableError, 0) << C.Name;
        // The corrected entries are written back to the project, so they are compared there, and
        // exactly: a maximum or increment that needs no correction must come through bit for bit.
        EXPECT_EQ(W.Project.MaxDepth, C.WantMax) << C.Name;
        EXPECT_EQ(W.Project.DepthInc, C.WantInc) << C.Name;
        // Stops the test on a wrong count, because the loops below index the rows by the expected
        // count and would otherwise read rows this build did not write.
        ASSERT_EQ(W.Rating.RowCount, C.WantRows) << C.Name;
        // Ends one short of the last row, which is not a product: for 1 m at 0.3 m the fifth row
        // is 1, whereas 4 * 0.3 would give 1.2.
        for (int K = 1; K < C.WantRows; ++K) {
            // A running sum of 0.01 would drift from these after a few rows.
            EXPECT_EQ(W.Rating.Rows[K].Depth, (K - 1) * C.WantInc) << C.Name << " row " << K;
        }
        EXPECT_EQ(W.Rating.Rows[C.WantRows].Depth, C.WantLast) << C.Name;
        // Geometry of each row is that of its depth; row 1 holds depth 0 with
        // the geometry of 1e-7 m.
        EXPECT_EQ(W.Rating.Rows[1].MainArea, 2e-7) << C.Name;
        // The perimeter is the 2 m bed plus two wet walls of 1e-7 m. That sum is rounded, so a few
        // units in the last place are allowed, while the area is compared exactly.
        EXPECT_DOUBLE_EQ(W.Rating.Rows[1].MainPerim, 2 + 2e-7) << C.Name;
        for (int K = 2; K <= C.WantRows; ++K) {
            // Doubling a double is exact, so a 2 m width lets the area be compared without a
            // tolerance even at depths such as 0.07780000000000001.
            EXPECT_EQ(W.Rating.Rows[K].MainArea, 2 * W.Rating.Rows[K].Depth) << C.Name;
            EXPECT_EQ(W.Rating.Rows[K].MainTop, 2) << C.Name;
        }
    }
}

TEST(BuildDepthTable, SectionBeyondCapacityFailsAndKeepsTheRowCount) {
    // 38 points at 1 m left of the left bank: once the water reaches 1 m the
    // left overbank polygon needs 41 vertices, one more than it may hold.
    Workspace W;
    fluvix::ProjectData& P = W.Project;
    P.Shape = ChannelShape::UserDefined;
    int N = 0;
    for (int I = 0; I < 38; ++I) {
        // Station and Elevation are filled from index 1, so the counter moves before the store and
        // ends as the number of points, 38 + 3 = 41.
        ++N;
        P.Station[N] = I;
        P.Elevation[N] = 1;
    }
    for (const auto& [X, Y] : std::vector<std::pair<double, double>>{{38, 0}, {40, 0}, {41, 3}}) {
        ++N;
        P.Station[N] = X;
        P.Elevation[N] = Y;
    }
    P.PointCount = static_cast<std::int16_t>(N);
    // Falls between the last point at 1 m (station 37) and the first bed point (station 38), which
    // puts the 38 high points in the left overbank. The bed is at 0, so depth and water level are
    // the same number here.
    P.LeftBankSta = 37.5;
    P.RightBankSta = 41;
    // A value this build could not produce by counting its own rows: the depths are 0, 0.5, 1, 1.5
    // and 2, and it fails at the third. Finding 7 afterwards shows that the count is not touched
    // on failure.
    W.Rating.RowCount = 7; // from an earlier build
    fluvix::BuildDepthTable(W, 2, 0.5);
    // After a failure the rows already written stay in place beside the old row count, so the
    // error flag has to be checked before the table is used.
    EXPECT_EQ(W.Rating.DepthTableError, 1);
    EXPECT_EQ(W.Rating.RowCount, 7);
    // Rows 1 and 2 (depths 0 and 0.5) were written before depth 1 failed.
    EXPECT_EQ(W.Rating.Rows[2].Depth, 0.5);
}

// Compares the 17 values of a row with one absolute tolerance. The checks do not stop at the first
// mismatch, so a failing row reports every field that is off, each under its own name.
void ExpectRowNear(const RatingRow& Got, const RatingRow& Want, double Tol,
                   const std::string& Label) {
    EXPECT_NEAR(Got.Depth, Want.Depth, Tol) << Label;
    EXPECT_NEAR(Got.MainArea, Want.MainArea, Tol) << Label << " MainArea";
    EXPECT_NEAR(Got.MainPerim, Want.MainPerim, Tol) << Label << " MainPerim";
    EXPECT_NEAR(Got.MainTop, Want.MainTop, Tol) << Label << " MainTop";
    EXPECT_NEAR(Got.RightArea, Want.RightArea, Tol) << Label << " RightArea";
    EXPECT_NEAR(Got.RightPerim, Want.RightPerim, Tol) << Label << " RightPerim";
    EXPECT_NEAR(Got.RightTop, Want.RightTop, Tol) << Label << " RightTop";
    EXPECT_NEAR(Got.LeftArea, Want.LeftArea, Tol) << Label << " LeftArea";
    EXPECT_NEAR(Got.LeftPerim, Want.LeftPerim, Tol) << Label << " LeftPerim";
    EXPECT_NEAR(Got.LeftTop, Want.LeftTop, Tol) << Label << " LeftTop";
    EXPECT_NEAR(Got.LeftVel, Want.LeftVel, Tol) << Label << " LeftVel";
    EXPECT_NEAR(Got.MainVel, Want.MainVel, Tol) << Label << " MainVel";
    EXPECT_NEAR(Got.RightVel, Want.RightVel, Tol) << Label << " RightVel";
    EXPECT_NEAR(Got.LeftQ, Want.LeftQ, Tol) << Label << " LeftQ";
    EXPECT_NEAR(Got.MainQ, Want.MainQ, Tol) << Label << " MainQ";
    EXPECT_NEAR(Got.RightQ, Want.RightQ, Tol) << Label << " RightQ";
    EXPECT_NEAR(Got.TotalQ, Want.TotalQ, Tol) << Label << " TotalQ";
}

TEST(ComputeRating, ReproducesTheAcceptanceTables) {
    // Rows of the expected RatingTable of rect_floodplain_manning,
    // trap_darcy_lined and user_darcy_two_splits.
    constexpr double Tol = 1e-9;
    {
        Workspace W;
        fluvix::test::ReadFixtureProject("rect_floodplain_manning", W.Project);
        // 3 / 0.2 is 15 steps, hence 16 rows, with row K at depth (K - 1) * 0.2: row 9 is 1.6 m
        // and row 16 is 3 m. The project must be read first, as the geometry is computed from it.
        fluvix::BuildDepthTable(W, 3.00, 0.20);
        fluvix::ComputeRating(W);
        ASSERT_EQ(W.Rating.RowCount, 16);
        // The initialisers depend on the field order of RatingRow: depth, then area, perimeter and
        // top width for main, right and left, then velocities and discharges for left, main and
        // right, then the total. Geometry puts right before left while the flow values put left
        // first. In row 9 the 0.6 is the left area, and 0.6 * 0.0848 gives the left discharge of
        // 0.0509.
        const std::vector<std::pair<int, RatingRow>> Rows = {
            {9,
             {1.6, 9.600000000000001, 9.2, 6.0, 0.0, 0.0, 0.0, 0.5999999999999659,
              12.099999999999994, 12.0, 0.08483525583053515, 1.0392241558708755, 0.0,
              0.0509011534983182, 9.976551896360405, 0.0, 10.027453049858723}},
            {11,
             {2.0, 12.0, 10.0, 6.0, 2.7000000000001023, 18.30000000000001, 18.0, 5.400000000000034,
              12.900000000000006, 12.0, 0.3517238663742506, 1.1407079310394792, 0.15794895451572458,
              1.8993088784209653, 13.68849517247375, 0.42646217719247254, 16.014266228087187}},
            {16,
             {3.0, 18.0, 12.0, 6.0, 20.700000000000102, 20.30000000000001, 18.0, 17.400000000000034,
              14.900000000000006, 12.0, 0.6970134110221775, 1.323674304650058, 0.5730922397247382,
              12.128033351785913, 23.826137483701046, 11.86300936230214, 47.8171801977891}},
        };
        for (const auto& [K, Want] : Rows) {
            ExpectRowNear(W.Rating.Rows[K], Want, Tol,
                          "rect_floodplain_manning row " + std::to_string(K));
        }
    }
    {
        Workspace W;
        fluvix::test::ReadFixtureProject("trap_darcy_lined", W.Project);
        // A step of 0.25 is exact in binary, so row 9 is exactly 2 m, level with the left bank. A
        // rounded depth a hair above it could count as wet.
        fluvix::BuildDepthTable(W, 4.00, 0.25);
        fluvix::ComputeRating(W);
        ASSERT_EQ(W.Rating.RowCount, 17);
        const std::vector<std::pair<int, RatingRow>> Rows = {
            // Exactly at the left bank: width shown as top width and
            // perimeter, but no flow.
            {9,
             {2.0, 17.0, 13.07768723046357, 12.0, 0.0, 0.0, 0.0, 0.0, 10.0, 10.0, 0.0,
              2.2124351215335043, 0.0, 0.0, 37.61139706606957, 0.0, 37.61139706606957}},
            {10,
             {2.25, 20.060000000000002, 13.82490082596353, 12.400000000000006, 0.4999999999999716,
              10.099999999999994, 10.0, 2.5, 10.5, 10.0, 0.6111971079462867, 2.33746980104288,
              0.25802207069835015, 1.5279927698657167, 46.88964420892018, 0.12901103534916775,
              48.546648014135066}},
            {17,
             {4.0, 41.76000000000001, 17.32490082596353, 12.400000000000006, 17.99999999999997,
              13.599999999999994, 10.0, 20.0, 14.0, 10.0, 1.497121046733172, 3.012703715220924,
              1.3341336533653645, 29.94242093466344, 125.81050714762583, 24.014405760576523,
              179.76733384286578}},
        };
        for (const auto& [K, Want] : Rows) {
            ExpectRowNear(W.Rating.Rows[K], Want, Tol, "trap_darcy_lined row " + std::to_string(K));
        }
    }
    {
        Workspace W;
        fluvix::test::ReadFixtureProject("user_darcy_two_splits", W.Project);
        fluvix::BuildDepthTable(W, 3.00, 0.25);
        fluvix::ComputeRating(W);
        ASSERT_EQ(W.Rating.RowCount, 13);
        const std::vector<std::pair<int, RatingRow>> Rows = {
            // Two wetted stretches either side of the bar at station 13.
            {5,
             {1.0, 10.374911904761944, 18.663229006148615, 18.170952380952386, 0.0, 0.0, 0.0, 0.0,
              0.0, 0.0, 0.0, 1.044142464628722, 0.0, 0.0, 10.832886086544006, 0.0,
              10.832886086544006}},
            // Both overbanks just wet.
            {9,
             {2.0, 32.52000000000001, 25.192196356596973, 24.0, 0.007000000000000117,
              0.2818962010041706, 0.1999999999999993, 0.04128571428571348, 0.6846050595815582,
              0.485714285714286, 0.2431788462212371, 1.5911209512972253, 0.1560451779880467,
              0.01003981236541945, 51.74325333618578, 0.0010923162459163453, 51.75438546479712}},
            {13,
             {3.0, 56.52000000000001, 27.192196356596973, 24.0, 1.4400000000000013,
              3.5589620100417103, 2.0, 1.6400000000000006, 3.7589620100417096, 2.0,
              0.6540845640665094, 2.0190165321098394, 0.6298911614297216, 1.0726986850690758,
              114.11481439484814, 0.9070432724587999, 116.09455635237602}},
        };
        for (const auto& [K, Want] : Rows) {
            ExpectRowNear(W.Rating.Rows[K], Want, Tol,
                          "user_darcy_two_splits row " + std::to_string(K));
        }
    }
}

TEST(ComputeRating, EachSubsectionFollowsTheLawWithItsOwnRoughness) {
    // Depths 0, 1, 2, 3. At d = 2 the right overbank is level with its bank
    // (dry); at d = 3: left A = 6, P = 7; main A = 12, P = 10; right A = 5, P = 7.
    constexpr double RelTol = 1e-12;
    const double S = 0.001;
    struct Case {
        std::string Name;
        RoughnessType Law;
        double (*V)(double, double, double, double);
    };
    const std::vector<Case> Cases = {
        {"Manning", RoughnessType::Manning, Manning},
        {"Darcy", RoughnessType::Darcy, Darcy},
        {"roughness height", RoughnessType::Height, LogLaw},
    };
    for (const Case& C : Cases) {
        Workspace W = Compound(ChannelShape::Rectangular, C.Law, S);
        fluvix::BuildDepthTable(W, 3, 1);
        fluvix::ComputeRating(W);
        ASSERT_EQ(W.Rating.RowCount, 4) << C.Name;
        // Row 3 is depth 2, because row 1 is depth 0.
        const RatingRow& R3 = W.Rating.Rows[3];
        EXPECT_EQ(R3.RightVel, 0) << C.Name;
        EXPECT_EQ(R3.RightQ, 0) << C.Name;
        // The left overbank is 1 m deep here. Its perimeter counts the 3 m bed and a 1 m wall on
        // both sides, 3 + 2 = 5, including the side facing the main channel. The main channel
        // follows the same rule at depth 3: 4 + 2 * 3 = 10.
        const double VL2 = C.V(3, 5, 0.05, S);
        EXPECT_NEAR(R3.LeftVel, VL2, RelTol) << C.Name;
        EXPECT_NEAR(R3.LeftQ, 3 * VL2, RelTol * 3) << C.Name;

        const RatingRow& R4 = W.Rating.Rows[4];
        const double VL = C.V(6, 7, 0.05, S), VM = C.V(12, 10, 0.03, S), VR = C.V(5, 7, 0.04, S);
        EXPECT_NEAR(R4.LeftVel, VL, RelTol) << C.Name;
        EXPECT_NEAR(R4.MainVel, VM, RelTol) << C.Name;
        EXPECT_NEAR(R4.RightVel, VR, RelTol) << C.Name;
        EXPECT_NEAR(R4.LeftQ, 6 * VL, RelTol * 10) << C.Name;
        EXPECT_NEAR(R4.MainQ, 12 * VM, RelTol * 10) << C.Name;
        EXPECT_NEAR(R4.RightQ, 5 * VR, RelTol * 10) << C.Name;
        EXPECT_NEAR(R4.TotalQ, 6 * VL + 12 * VM + 5 * VR, RelTol * 10) << C.Name;
    }
}

TEST(ComputeRating, NoFlowAtDepthZeroOrAtABankHeight) {
    for (const ChannelShape Shape : {ChannelShape::Rectangular, ChannelShape::Trapezoidal}) {
        Workspace W = Compound(Shape, RoughnessType::Manning, 0.001);
        W.Project.LeftSideSlope = W.Project.RightSideSlope = 1;
        // Row K is at depth (K - 1) / 4, so the bank heights fall exactly on rows 5 and 9, and row
        // 10, at 2.25 m, is the first above the right bank.
        fluvix::BuildDepthTable(W, 3, 0.25);
        fluvix::ComputeRating(W);
        const std::string Label = Shape == ChannelShape::Rectangular ? "rectangle" : "trapezoid";
        ASSERT_EQ(W.Rating.RowCount, 13) << Label;
        // Depth 0: the 1e-7 m geometry carries nothing.
        const RatingRow& R1 = W.Rating.Rows[1];
        // A positive area shows that the zero flow comes from the depth and not from missing
        // geometry.
        EXPECT_GT(R1.MainArea, 0) << Label;
        EXPECT_EQ(R1.MainVel, 0) << Label;
        EXPECT_EQ(R1.MainQ, 0) << Label;
        EXPECT_EQ(R1.TotalQ, 0) << Label;
        // Depth 1 is the left bank height, depth 2 the right one.
        const RatingRow& R5 = W.Rating.Rows[5];
        const RatingRow& R9 = W.Rating.Rows[9];
        ASSERT_EQ(R5.Depth, 1);
        ASSERT_EQ(R9.Depth, 2);
        EXPECT_EQ(R5.LeftVel, 0) << Label;
        EXPECT_EQ(R5.LeftQ, 0) << Label;
        EXPECT_EQ(R9.RightVel, 0) << Label;
        EXPECT_EQ(R9.RightQ, 0) << Label;
        EXPECT_GT(R9.LeftQ, 0) << Label;
        EXPECT_GT(W.Rating.Rows[10].RightQ, 0) << Label;
    }
    // The trapezoid shows the overbank's width there all the same.
    Workspace W = Compound(ChannelShape::Trapezoidal, RoughnessType::Manning, 0.001);
    // Depths 0, 0.5 and 1, so row 3 is level with the left bank. Width and perimeter come from the
    // table build alone, without a rating.
    fluvix::BuildDepthTable(W, 1, 0.5);
    EXPECT_EQ(W.Rating.Rows[3].LeftTop, 3);
    EXPECT_EQ(W.Rating.Rows[3].LeftPerim, 3);
}

// A subsection without area can spoil a row in two ways: 0 / 0 when its perimeter is zero as well,
// or, in the log law, ln 0 times a zero root. Both give NaN, which would carry on into the total
// discharge.
bool RowIsFinite(const RatingRow& R) {
    for (const double V : {R.Depth, R.MainArea, R.MainPerim, R.MainTop, R.RightArea, R.RightPerim,
                           R.RightTop, R.LeftArea, R.LeftPerim, R.LeftTop, R.LeftVel, R.MainVel,
                           R.RightVel, R.LeftQ, R.MainQ, R.RightQ, R.TotalQ}) {
        if (!std::isfinite(V)) {
            return false;
        }
    }
    return true;
}

TEST(ComputeRating, OverbankWithoutAreaCarriesNothingJustAboveItsBank) {
    // Bed at 100 m, one overbank at 101.8 m. 101.8 - 100 = 1.7999999999999972,
    // so depths 1.8 (9 x 0.2) and 1.8000000000000003 (the maximum) pass the
    // depth test, yet 100 + d - 101.8 rounds to 0: that overbank has no area
    // (and, for the rectangle, no perimeter either). The other overbank, at
    // 101.55 m, is an ordinary wet one.
    struct Case {
        std::string Name;
        ChannelShape Shape;
        RoughnessType Law;
        double Rough;
    };
    const std::vector<Case> Cases = {
        {"rectangle, Manning", ChannelShape::Rectangular, RoughnessType::Manning, 0.03},
        {"rectangle, Darcy", ChannelShape::Rectangular, RoughnessType::Darcy, 0.05},
        {"rectangle, roughness height", ChannelShape::Rectangular, RoughnessType::Height, 0.05},
        {"trapezoid, Manning", ChannelShape::Trapezoidal, RoughnessType::Manning, 0.03},
        {"trapezoid, roughness height", ChannelShape::Trapezoidal, RoughnessType::Height, 0.05},
    };
    for (const Case& C : Cases) {
        for (const bool OnTheRight : {true, false}) {
            Workspace W;
            fluvix::ProjectData& P = W.Project;
            P.Shape = C.Shape;
            P.LeftWidth = 12, P.MainWidth = 6, P.RightWidth = 18;
            P.MainElev = 100;
            P.LeftElev = OnTheRight ? 101.55 : 101.8;
            P.RightElev = OnTheRight ? 101.8 : 101.55;
            P.LeftSideSlope = P.RightSideSlope = 1;
            P.RoughType = C.Law;
            P.LeftRough = P.MainRough = P.RightRough = C.Rough;
            P.ChannelSlope = 0.0008;
            // The maximum is the next double above 1.8. Ten stepped rows run from 0 to 9 * 0.2 =
            // 1.8, and the final row at the maximum makes eleven, so both critical depths are in
            // one table.
            fluvix::BuildDepthTable(W, 1.8000000000000003, 0.2);
            fluvix::ComputeRating(W);
            const std::string Name = C.Name + (OnTheRight ? ", right" : ", left");
            ASSERT_EQ(W.Rating.RowCount, 11) << Name;
            ASSERT_EQ(W.Rating.Rows[10].Depth, 1.8) << Name;
            ASSERT_EQ(W.Rating.Rows[11].Depth, 1.8000000000000003) << Name;
            for (int K = 1; K <= W.Rating.RowCount; ++K) {
                EXPECT_TRUE(RowIsFinite(W.Rating.Rows[K])) << Name << " row " << K;
            }
            for (const int K : {10, 11}) {
                const RatingRow& R = W.Rating.Rows[K];
                const std::string Label = Name + " row " + std::to_string(K);
                const double Area = OnTheRight ? R.RightArea : R.LeftArea;
                const double Vel = OnTheRight ? R.RightVel : R.LeftVel;
                const double Q = OnTheRight ? R.RightQ : R.LeftQ;
                const double OtherQ = OnTheRight ? R.LeftQ : R.RightQ;
                EXPECT_EQ(Area, 0) << Label;
                EXPECT_EQ(Vel, 0) << Label;
                EXPECT_EQ(Q, 0) << Label;
                EXPECT_GT(OtherQ, 0) << Label;
                EXPECT_GT(R.MainQ, 0) << Label;
                // Exact equality is possible because adding the dry side's 0 rounds nothing,
                // leaving a single rounded sum of two discharges that does not depend on their
                // order.
                EXPECT_EQ(R.TotalQ, OtherQ + R.MainQ) << Label;
            }
        }
    }
}

// Each law has the root of the slope as a factor, so a zero slope must give exact zeros, also in
// row 1 and at the bank heights.
TEST(ComputeRating, LevelChannelCarriesNothing) {
    for (const RoughnessType Law :
         {RoughnessType::Manning, RoughnessType::Darcy, RoughnessType::Height}) {
        Workspace W = Compound(ChannelShape::Rectangular, Law, 0);
        fluvix::BuildDepthTable(W, 3, 0.5);
        fluvix::ComputeRating(W);
        for (int K = 1; K <= W.Rating.RowCount; ++K) {
            const RatingRow& R = W.Rating.Rows[K];
            EXPECT_EQ(R.LeftVel, 0);
            EXPECT_EQ(R.MainVel, 0);
            EXPECT_EQ(R.RightVel, 0);
            EXPECT_EQ(R.TotalQ, 0) << static_cast<int>(Law) << " row " << K;
        }
    }
}

TEST(ComputeRating, UserSectionSubsectionsCarryWaterWhereTheyHaveArea) {
    // Floodplains at 102 m beside a main channel with its 6 m bed at 100 m,
    // banks at stations 10 and 20 (see the user-section geometry tests).
    Workspace W;
    fluvix::ProjectData& P = W.Project;
    P.Shape = ChannelShape::UserDefined;
    const std::vector<std::pair<double, double>> Pts = {{0, 105},  {2, 102},  {10, 102}, {12, 100},
                                                        {18, 100}, {20, 102}, {30, 102}, {32, 105}};
    for (std::size_t I = 0; I < Pts.size(); ++I) {
        // Pts counts from 0 and the project's points from 1, hence the shift by one.
        P.Station[static_cast<int>(I) + 1] = Pts[I].first;
        P.Elevation[static_cast<int>(I) + 1] = Pts[I].second;
    }
    P.PointCount = static_cast<std::int16_t>(Pts.size());
    P.LeftBankSta = 10, P.RightBankSta = 20;
    P.RoughType = RoughnessType::Manning;
    P.LeftRough = 0.05, P.MainRough = 0.03, P.RightRough = 0.04;
    P.ChannelSlope = 0.001;
    fluvix::BuildDepthTable(W, 3, 1);
    fluvix::ComputeRating(W);
    ASSERT_EQ(W.Rating.RowCount, 4);

    // Depth 0: the 1e-7 m sliver of the main channel counts as wet.
    const RatingRow& R1 = W.Rating.Rows[1];
    EXPECT_GT(R1.MainVel, 0);
    EXPECT_GT(R1.MainQ, 0);
    // With the 6 m bed under 1e-7 m of water the area is about 6e-7 and the velocity about 2e-5
    // m/s, so the discharge is near 1e-11, well inside this bound. Unlike the rectangle and
    // trapezoid, this section does not give zero at depth 0.
    EXPECT_LT(R1.MainQ, 1e-9);
    EXPECT_EQ(R1.LeftQ, 0);
    EXPECT_EQ(R1.RightQ, 0);

    // Depth 2, level with both banks: only the main channel flows.
    EXPECT_EQ(W.Rating.Rows[3].LeftQ, 0);
    EXPECT_EQ(W.Rating.Rows[3].RightQ, 0);

    // Depth 3: left A = 25/3, P = 9 + sqrt13/3; main A = 26, P = 8 + 4 sqrt2;
    // right A = 31/3, P = 11 + sqrt13/3.
    constexpr double RelTol = 1e-11;
    const double R13 = std::sqrt(13.0);
    // The water stands at 103 m, 1 m over the floodplain. Left of the bank lie 8 m of flat ground
    // and a wedge 2/3 m wide on the outer slope: 8 + 1/3 = 25/3. The perimeter is 8, plus 1 for
    // the upright face at the bank station, plus the wedge's slant of sqrt13 / 3.
    const double AL = 25.0 / 3, PL = 9 + R13 / 3;
    // Below the banks the area is (6 + 10) / 2 * 2 = 16, and the 1 m above them adds 10. The
    // perimeter is the 6 m bed, two slopes of 2 sqrt2 and 1 m upright at each bank station.
    const double AM = 26, PM = 8 + 4 * std::sqrt(2.0);
    const double AR = 31.0 / 3, PR = 11 + R13 / 3;
    const double QL = AL * Manning(AL, PL, 0.05, 0.001);
    const double QM = AM * Manning(AM, PM, 0.03, 0.001);
    const double QR = AR * Manning(AR, PR, 0.04, 0.001);
    const RatingRow& R4 = W.Rating.Rows[4];
    EXPECT_NEAR(R4.LeftQ, QL, RelTol * QL);
    EXPECT_NEAR(R4.MainQ, QM, RelTol * QM);
    EXPECT_NEAR(R4.RightQ, QR, RelTol * QR);
    EXPECT_NEAR(R4.TotalQ, QL + QM + QR, RelTol * (QL + QM + QR));
}

} // namespace
