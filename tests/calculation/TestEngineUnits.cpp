/*
 * Calculates the same channel in metres and in feet and checks that the units change only how
 * results are expressed. The first test converts an SI project, runs both through Calculated and
 * compares rating rows, profiles and the hydraulic summary by way of ExpectConverted. The other
 * two look at what must be decided or told in the project's own units: the depth steps, the values
 * read back and the levels named in warnings.
 */
#include "calculation/Calculation.h"

#include "calculation/FormDepthTable.h"
#include "insight/HydraulicSummary.h"
#include "model/ProjectFormFields.h"
#include "model/ProjectUnits.h"
#include "model/Workspace.h"
#include "support/AcceptanceFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using fluvix::Quantity;
using fluvix::UnitSystem;
using fluvix::Workspace;

// Runs the calculation on a copy of the project in a new workspace. EXPECT is used because a gtest
// ASSERT returns without a value and cannot stand in a function that returns one; the workspace
// therefore comes back after a failure too, and the callers assert the row count before they read
// rows.
std::unique_ptr<Workspace> Calculated(const fluvix::ProjectData& Project) {
    auto W = std::make_unique<Workspace>();
    W->Project = Project;
    const fluvix::CalcOutcome Outcome = fluvix::RunBatchCalculation(*W);
    EXPECT_TRUE(Outcome.Ok) << Outcome.Message;
    return W;
}

// Value in feet against the SI one, converted, to Tolerance relative.
void ExpectConverted(Quantity Kind, double US, double SI, double Tolerance, const char* What) {
    // The limit scales with the converted value. Where that is 0, as for the area of a dry first
    // row, the limit is 0 as well and the US value must be exactly 0, which is why the comparison
    // is "less or equal".
    const double Shown = fluvix::FromSI(Kind, SI, UnitSystem::US);
    EXPECT_LE(std::abs(US - Shown), Tolerance * std::abs(Shown)) << What << ": " << US;
}

// Each shape's project in feet gives the SI project's results converted. The
// depth boxes hold values both systems show exactly (25 ft is 7.62 m, and an
// increment of 0.01 gives a hundredth of the maximum), so no form rounding
// comes between the two.
TEST(EngineUnits, AUSProjectGivesTheSIResultsConverted) {
    for (const char* Name : {"rect_floodplain_manning", "trap_height_no_overbanks",
                             "user_darcy_two_splits", "steep_chute_jump"}) {
        SCOPED_TRACE(Name);
        fluvix::ProjectData SI;
        fluvix::test::ReadFixtureProject(Name, SI);
        // A hundredth of 7.62 m is 0.0762 m, or 0.25 ft, so both tables get 100 steps and 101 rows
        // at the same physical depths.
        SI.MaxDepth = 7.62;
        SI.DepthInc = 0.01;
        fluvix::ProjectData US = fluvix::ProjectInUnits(SI, UnitSystem::US);
        // Set outright, because a converted 7.62 m may differ from 25 in its last digits, and the
        // depths below are compared exactly.
        US.MaxDepth = 25;
        const auto A = Calculated(SI);
        const auto B = Calculated(US);
        // Both counts are asserted before the loop, which uses one index for the two tables.
        ASSERT_EQ(A->Rating.RowCount, 101);
        ASSERT_EQ(B->Rating.RowCount, 101);
        for (int I = 1; I <= A->Rating.RowCount; ++I) {
            const fluvix::RatingRow& S = A->Rating.Rows[I];
            const fluvix::RatingRow& F = B->Rating.Rows[I];
            // Exact equality is possible since multiples of 0.25 have no rounding in binary: row 2
            // is 0.25 and row 101 is 25. A depth worked out in metres and converted back could
            // miss it by a last digit.
            EXPECT_EQ(F.Depth, (I - 1) * 0.25) << "decided in feet, row " << I;
            ExpectConverted(Quantity::Area, F.MainArea, S.MainArea, 1e-9, "MainArea");
            ExpectConverted(Quantity::Length, F.LeftPerim, S.LeftPerim, 1e-9, "LeftPerim");
            ExpectConverted(Quantity::Length, F.RightTop, S.RightTop, 1e-9, "RightTop");
            ExpectConverted(Quantity::Velocity, F.MainVel, S.MainVel, 1e-9, "MainVel");
            ExpectConverted(Quantity::Discharge, F.TotalQ, S.TotalQ, 1e-9, "TotalQ");
        }
        for (int Flow = 1; Flow <= SI.FlowCount; ++Flow) {
            // The profile type is a classification and not a measured quantity, so it must be
            // equal without conversion.
            EXPECT_EQ(B->Profiles.ProfileType[Flow], A->Profiles.ProfileType[Flow]);
            ExpectConverted(Quantity::Length, B->Profiles.NormalDepth[Flow],
                            A->Profiles.NormalDepth[Flow], 1e-9, "NormalDepth");
            ExpectConverted(Quantity::Length, B->Profiles.CriticalDepth[Flow],
                            A->Profiles.CriticalDepth[Flow], 1e-9, "CriticalDepth");
            // Stops the test if the curves differ in length, since the points are then compared
            // pair by pair.
            ASSERT_EQ(B->Profiles.ProfilePoints[Flow], A->Profiles.ProfilePoints[Flow]);
            for (int P = 1; P <= A->Profiles.ProfilePoints[Flow]; ++P) {
                ExpectConverted(Quantity::Length, B->Profiles.ProfileSta(P, Flow),
                                A->Profiles.ProfileSta(P, Flow), 1e-9, "ProfileSta");
                ExpectConverted(Quantity::Length, B->Profiles.ProfileWSElev(P, Flow),
                                A->Profiles.ProfileWSElev(P, Flow), 1e-9, "ProfileWSElev");
            }
        }
        const fluvix::HydraulicSummary SSI = fluvix::SummarizeHydraulics(*A);
        const fluvix::HydraulicSummary SUS = fluvix::SummarizeHydraulics(*B);
        EXPECT_EQ(SUS.Units, UnitSystem::US);
        ASSERT_EQ(SUS.Flows.size(), SSI.Flows.size());
        // The summary's flows count from 0, while the profile arrays above count from 1.
        for (std::size_t F = 0; F < SSI.Flows.size(); ++F) {
            const fluvix::SectionQuantities& QS = SSI.Flows[F].AtNormalDepth;
            const fluvix::SectionQuantities& QU = SUS.Flows[F].AtNormalDepth;
            ExpectConverted(Quantity::Velocity, QU.Velocity, QS.Velocity, 1e-9, "Velocity");
            ExpectConverted(Quantity::Stress, QU.ShearStress, QS.ShearStress, 1e-9, "Shear");
            ExpectConverted(Quantity::Length, QU.SpecificEnergy, QS.SpecificEnergy, 1e-9, "E");
            // The Froude number has no dimension, so the two systems must give the same number,
            // within a relative tolerance.
            EXPECT_NEAR(QU.Froude, QS.Froude, 1e-9 * QS.Froude);
            ASSERT_EQ(SUS.Flows[F].CriticalDepths.size(), SSI.Flows[F].CriticalDepths.size());
        }
        ASSERT_EQ(SUS.RatingRows.size(), SSI.RatingRows.size());
        EXPECT_EQ(SUS.RatingChecks.size(), SSI.RatingChecks.size());
        // The calculation must leave the project in its own system: the units stay US and the
        // discharge is the very value that went in.
        EXPECT_EQ(B->Project.Units, UnitSystem::US);
        EXPECT_EQ(B->Project.Discharge[1], US.Discharge[1]) << "the project keeps its values";
    }
}

// 10 ft in steps of 0.3 ft: 34 steps and a last row at 10 ft, every depth a
// product of the increment in feet; the maximum and increment read back as shown.
TEST(EngineUnits, TheDepthTableIsDecidedInFeet) {
    fluvix::ProjectData US;
    fluvix::test::ReadFixtureProject("trap_height_no_overbanks", US);
    US = fluvix::ProjectInUnits(US, UnitSystem::US);
    // Entered after the conversion, so 10 and 0.3 are feet.
    US.MaxDepth = 10;
    US.DepthInc = 0.3;
    const auto W = Calculated(US);
    // 10 / 0.3 is 33.3, so rows 1 to 34 stand at 0 to 9.9 ft and row 35 closes the table at 10, a
    // shorter step of 0.1.
    ASSERT_EQ(W->Rating.RowCount, 35);
    for (int I = 1; I < 35; ++I) {
        // The exact comparison holds for a product of the increment; a running sum of 0.3 would
        // gather rounding errors along the way.
        EXPECT_EQ(W->Rating.Rows[I].Depth, (I - 1) * 0.3);
    }
    EXPECT_EQ(W->Rating.Rows[35].Depth, 10);
    EXPECT_EQ(W->Project.MaxDepth, 10);
    EXPECT_EQ(W->Project.DepthInc, 0.3);
    EXPECT_EQ(W->Form.TMaxDepth, "10.00");
}

// A warning of the engine's SI copy names its water level in the project's
// feet: twelve teeth between 10 and 11 ft split the water of every row up to
// 11 ft, which in metres would read about 3.
TEST(EngineUnits, WarningsNameTheirLevelsInTheProjectsUnits) {
    Workspace W;
    fluvix::ProjectData& P = W.Project;
    P.Units = UnitSystem::US;
    P.Shape = fluvix::ChannelShape::UserDefined;
    // Counts up before it writes, so the first point lands in entry 1.
    const auto Add = [&P](double Station, double Elevation) {
        ++P.PointCount;
        P.Station[P.PointCount] = Station;
        P.Elevation[P.PointCount] = Elevation;
    };
    Add(0, 12);
    // The teeth put low points of 10 at stations 1, 3 to 23 and tips of 11 at 2, 4 to 24. Water at
    // 10.5 therefore stands in twelve separate pools, and above 11 they join.
    for (int Tooth = 0; Tooth < 12; ++Tooth) {
        Add(1 + 2 * Tooth, 10);
        Add(2 + 2 * Tooth, 11);
    }
    Add(26, 12);
    P.RightBankSta = 26;
    P.LeftRough = P.MainRough = P.RightRough = 0.03;
    // The depth table is built from the form's boxes, so the depths are typed there and not set in
    // the project. They give levels of 10, 10.5, 11 and 11.5 ft.
    W.Form.TMaxDepth = "1.5";
    W.Form.TDepthInc = "0.5";
    fluvix::BuildDepthTableFromForm(W);
    ASSERT_EQ(W.Rating.DepthTableError, 0);
    // Without a warning the loop below would check nothing and still pass.
    ASSERT_FALSE(W.Warnings.Texts().empty());
    for (const std::string& Text : W.Warnings.Texts()) {
        // The level is the last word of the text. std::stod stops at the first character that is
        // not part of the number, so a closing full stop does no harm.
        const double Level = std::stod(Text.substr(Text.rfind(' ') + 1));
        // 10 to 11 ft is about 3.05 to 3.35 m, so a level left in metres fails the lower limit.
        EXPECT_GE(Level, 10) << Text;
        EXPECT_LE(Level, 11) << Text;
    }
}

} // namespace
