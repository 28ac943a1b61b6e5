/*
 * Checks how a HydraulicSummary becomes text: single numbers through the format functions, then
 * the warnings and tables of BuildSummaryDocument, and last the tab-separated text that
 * CopySummary makes of that document. TwoFlows builds a summary by hand, with a mild and a steep
 * flow, and the tests change their own copy of it to bring out one warning or one missing value.
 * No hydraulics are computed, so the expected texts follow from the numbers set here and the rules
 * of the formatting code.
 */
#include "insight/HydraulicSummary.h"
#include "tables/SummaryDocument.h"
#include "tables/SummaryFormats.h"
#include "tables/SummaryText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace fluvix;

TEST(SummaryFormats, ShowEachKindOfNumberInItsFixedForm) {
    struct Case {
        std::string Got, Expected;
    };
    // The ratios given to PercentText are fractions, so -0.0598 becomes -6.0 %. A value that
    // rounds to nothing still shows as 0.0 %, whereas a missing, NaN or infinite one gives an
    // empty cell.
    const std::vector<Case> Cases = {
        {MetresText(1.23456), "1.235"},
        {VelocityText(2.345), "2.35"},
        {RatioText(0.99951), "1.000"},
        {SlopeText(0.00204551), "0.002046"},
        {ShearText(60.849), "60.8"},
        {DischargeText(447.2136), "447.214"},
        {PercentText(-0.0598), "-6.0 %"},
        {PercentText(0.00004), "0.0 %"},
        {MetresText(std::nullopt), ""},
        {PercentText(std::nullopt), ""},
        {MetresText(NAN), ""},
        {RatioText(INFINITY), ""},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(C.Got, C.Expected);
    }
}

// Flow 1 mild with three roots, two of them minima; flow 2 steep, its
// profile without a jump.
HydraulicSummary TwoFlows() {
    HydraulicSummary S;
    FlowSummary Mild;
    Mild.Flow = 1;
    Mild.Discharge = 12;
    Mild.ProfileType = "M1";
    Mild.NormalDepth = 2.5;
    Mild.CriticalDepth = 1.5384;
    Mild.CriticalDepths = {
        {0.8, RootKind::Minimum}, {1.2, RootKind::Maximum}, {1.5384, RootKind::Minimum}};
    // The third value is the length difference as a fraction of the second: -4 / 104 = -0.0385,
    // shown as -3.8 % in the flow table.
    Mild.Curve = CurveCheck{100, 104, -4.0 / 104, {}, {}};
    // The table's Froude number with α is the plain one times the root of α: 0.6666 x √1.5 =
    // 0.816. The steep flow leaves these fields at their defaults and shows 0.000.
    Mild.AtNormalDepth.Froude = 0.6666;
    Mild.AtNormalDepth.Alpha = 1.5;
    FlowSummary Steep;
    Steep.Flow = 2;
    Steep.Discharge = 40;
    Steep.ProfileType = "Steep - Normal";
    Steep.NormalDepth = 0.99;
    Steep.CriticalDepth = 1.46;
    Steep.CriticalDepths = {{1.46, RootKind::Minimum}};
    // Only the two depths are set. The flow table then answers "no" for a jump in the profile and
    // leaves the toe station empty, but still gives the sequent depth.
    JumpCheck Jump;
    Jump.SequentDepth = 1.624;
    Jump.TailwaterDepth = 5.42;
    Steep.Jump = Jump;
    S.Flows = {Mild, Steep};
    S.RatingRows = {RatingRowSummary{},
                    RatingRowSummary{0.1, 0.097, 0.098, 1.354, 1, 1.3761, 0.192, 9.2544}};
    S.RatingChecks = {{2.3, 2.4, RatingCheckKind::DischargeFalls},
                      {2.3, 2.4, RatingCheckKind::ConveyanceFalls}};
    return S;
}

// The pointer leads into T's own rows, so T must outlive it and keep its rows unchanged; a
// temporary table would leave it dangling. A name that no row starts with gives null, which
// callers check before reading the row.
const std::vector<std::string>* RowNamed(const SummaryTable& T, const std::string& Name) {
    for (const auto& Row : T.Rows) {
        if (Row.front() == Name) {
            return &Row;
        }
    }
    return nullptr;
}

TEST(SummaryDocument, WarnsOfLoopingRatingsAndACriticalDepthWithoutAlpha) {
    HydraulicSummary S = TwoFlows();
    // With this third check each of the three kinds used here has its own wording in the expected
    // list. The rating warnings come before those of the flows.
    S.RatingChecks.push_back({0.001, 0.004, RatingCheckKind::UniformDischargeFalls});
    // Flow 1's critical depth 1.538 m lies 1.1 % below the one minimum; flow 2's
    // 1.460 m within 1 % of one of its two.
    S.Flows[0].EnergyMinima = {{1.556, 2.1}};
    S.Flows[1].EnergyMinima = {{1.2, 2.2}, {1.474, 2.3}};
    const std::vector<std::string> Expected = {
        "The discharge falls from 2.300 m to 2.400 m: the rating curve loops back where the "
        "water spreads over the bank.",
        "The conveyance falls from 2.300 m to 2.400 m: the wetted perimeter grows faster than "
        "the area where the water spreads over the bank.",
        "The uniform discharge falls from 0.001 m to 0.004 m as the depth rises: the rating "
        "curve loops back there, between or within the rows of the rating table.",
        "Flow 1: the critical depth of the profile, 1.538 m, leaves out α; the specific energy "
        "with α is least at 1.556 m.",
    };
    EXPECT_EQ(BuildSummaryDocument(S).Warnings, Expected);

    // Both flows still have critical depths here, but with no energy minima there is nothing to
    // compare them with.
    HydraulicSummary Sound = TwoFlows();
    Sound.RatingChecks.clear();
    EXPECT_TRUE(BuildSummaryDocument(Sound).Warnings.empty()) << "no minima, no warning";
}

// What the profiles assumed comes first; a curve that folds back has the
// critical depth by minimum specific energy beside the one the profile used.
TEST(SummaryDocument, WarnsOfTheProfilesAssumptionsAndAFoldedCurve) {
    HydraulicSummary S = TwoFlows();
    S.RatingChecks.clear();
    S.Warnings = {"Flow 1: the stations of the M1 curve do not increase everywhere."};
    S.Flows[0].CurveFoldsBack = true;
    // 1.5384 m is only about 0.1 % off this minimum, well inside the 1 % that keeps flow 2 quiet
    // in the test above. The warning therefore comes from the folded curve and not from the
    // distance.
    S.Flows[0].EnergyMinima = {{1.54, 2.1}};
    const std::vector<std::string> Expected = {
        "Flow 1: the stations of the M1 curve do not increase everywhere.",
        "Flow 1: critical depth 1.538 m as the profile used it, 1.540 m by minimum specific "
        "energy.",
    };
    EXPECT_EQ(BuildSummaryDocument(S).Warnings, Expected);
}

TEST(SummaryDocument, FlowTableHasAColumnPerFlowAndLeavesMissingValuesEmpty) {
    const SummaryTable T = BuildSummaryDocument(TwoFlows()).Flows;
    // The row name is the first cell, so flow 1 is in cell 1 and flow 2 in cell 2.
    EXPECT_EQ(T.Rows.front(), (std::vector<std::string>{"Flow", "1", "2"}));
    struct Case {
        const char* Row;
        std::vector<std::string> Cells;
    };
    // A maximum among the critical depths is marked, while minima stand bare. The note appears for
    // the flow with three depths and stays empty for the flow with one.
    const std::vector<Case> Cases = {
        {"Critical depths (m)", {"Critical depths (m)", "0.800, 1.200 (max), 1.538", "1.460"}},
        {"Critical depths note",
         {"Critical depths note", "3 critical depths; the solver found 1.538 m", ""}},
        {"Curve length against 2,000 steps", {"Curve length against 2,000 steps", "-3.8 %", ""}},
        {"Froude with α at yn", {"Froude with α at yn", "0.816", "0.000"}},
        {"Jump in the profile", {"Jump in the profile", "", "no"}},
        {"Jump toe at normal depth: station (m)",
         {"Jump toe at normal depth: station (m)", "", ""}},
        {"Sequent depth by the momentum balance (m)",
         {"Sequent depth by the momentum balance (m)", "", "1.624"}},
    };
    for (const Case& C : Cases) {
        const auto* Row = RowNamed(T, C.Row);
        ASSERT_NE(Row, nullptr) << C.Row;
        EXPECT_EQ(*Row, C.Cells);
    }
}

TEST(CopySummary, WarningsThenTheTablesTabSeparatedWithCarriageReturns) {
    HydraulicSummary S = TwoFlows();
    // One flow and one rating check remain, which keeps the start of the text short enough to
    // spell out: one warning, a blank line, then a table with a single value column.
    S.Flows.resize(1);
    S.RatingChecks.resize(1);
    // A section with banks but without walls: the top's level is missing.
    S.Capacity.BankfullDepth = 1.75;
    // The bank-full values are filled and the top ones are not, so the capacity table must keep
    // the top rows with an empty value instead of dropping them.
    S.Capacity.BankfullDischarge = 21.4567;
    const std::string Text = CopySummary(BuildSummaryDocument(S));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(Text.rfind("The discharge falls from 2.300 m to 2.400 m: the rating curve loops "
                         "back where the water spreads over the bank.\r\rFlow\t1\rDischarge "
                         "(cms)\t12.000\rProfile\tM1\r",
                         0),
              0u)
        << Text;
    // The leading return is the blank line between tables. Alpha and Froude have no unit, which
    // leaves two empty cells in the unit row.
    const std::string Rating =
        "\rDepth\tHydraulic radius\tHydraulic depth\tVelocity\tAlpha\tFroude\t"
        "Specific energy\tConveyance\r"
        "(m)\t(m)\t(m)\t(m/s)\t\t\t(m)\t(cms)\r"
        "0.000\t0.000\t0.000\t0.00\t0.000\t0.000\t0.000\t0.000\r"
        "0.100\t0.097\t0.098\t1.35\t1.000\t1.376\t0.192\t9.254\r"
        "\rCapacity\tValue\r"
        "Bank-full depth (m)\t1.750\r"
        "Bank-full discharge (cms)\t21.457\r"
        "Top depth (m)\t\r"
        "Top discharge (cms)\t\r";
    // A text shorter than the expected ending would make the unsigned subtraction below wrap
    // round, so the test stops here first.
    ASSERT_GE(Text.size(), Rating.size());
    EXPECT_EQ(Text.substr(Text.size() - Rating.size()), Rating);
    EXPECT_EQ(Text.find('\n'), std::string::npos);
}

} // namespace
