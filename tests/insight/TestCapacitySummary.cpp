/*
 * Checks the capacity block of the JSON summary against two other routes to the same numbers.
 * Computed sample projects go through SummarizeHydraulics and SummaryJson, and the parsed result
 * is held against a direct CapacityOf call, whose bankfull values are in turn held against
 * SolveUniformFlow. A last case gives CapacityOf a circular channel, where the optionals must stay
 * empty.
 */
#include "insight/HydraulicSummary.h"
#include "insight/SummaryJson.h"
#include "solve/ChannelCapacity.h"
#include "solve/SolveUniformFlow.h"
#include "support/ComputedProject.h"
#include "support/MiniJson.h"
#include "support/SingleChannelProjects.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace fluvix;

TEST(CapacitySummary, TheSummaryCarriesTheCapacityThatSolveGivesBankfull) {
    for (const char* Name :
         {"user_natural_reach", "rect_floodplain_manning", "trap_height_no_overbanks"}) {
        SCOPED_TRACE(Name);
        const Workspace W = test::ComputedProject(Name);
        test::JsonValue Summary;
        std::string Error;
        ASSERT_TRUE(test::ParseJson(SummaryJson(SummarizeHydraulics(W)), Summary, Error)) << Error;
        // The order counts: Capacity must close the top-level object, because the next line takes
        // the last member.
        ASSERT_EQ(Summary.Members.back().Key, "Capacity");
        const test::JsonValue& Capacity = Summary.Members.back().Value;
        const ChannelCapacity Expected = CapacityOf(W.Project);
        const auto Same = [&](const char* Key, const std::optional<double>& Value) {
            const test::JsonValue* Got = Capacity.Find(Key);
            ASSERT_NE(Got, nullptr) << Key;
            if (Value) {
                // Exact equality requires the JSON text to carry enough digits for the double to
                // read back unchanged. An empty optional must still have its key, with null as the
                // value.
                EXPECT_EQ(Got->Number, *Value) << Key;
            } else {
                EXPECT_EQ(Got->Type, test::JsonValue::Kind::Null) << Key;
            }
        };
        Same("BankfullDepth", Expected.BankfullDepth);
        Same("BankfullDischarge", Expected.BankfullDischarge);
        Same("TopDepth", Expected.TopDepth);
        Same("TopDischarge", Expected.TopDischarge);

        SolveRequest Bankfull;
        Bankfull.Target = SolveTarget::Bankfull;
        const SolveOutcome Solved = SolveUniformFlow(W.Project, Bankfull);
        // Both routes must agree on whether a bankfull level exists, so a project without one
        // passes with no answer.
        EXPECT_EQ(Solved.Answer.has_value(), Expected.BankfullDepth.has_value());
        if (Solved.Answer) {
            EXPECT_EQ(Solved.Answer->Value(), *Expected.BankfullDischarge);
        }
    }
}

// A pipe has no banks, whatever overbank fields an earlier shape left.
TEST(CapacitySummary, ASingleChannelShapeHasNoBankfullLevel) {
    ProjectData Pipe = test::SingleChannel(ChannelShape::Circular);
    Pipe.LeftWidth = 5;
    Pipe.LeftElev = 50.5;
    const ChannelCapacity Capacity = CapacityOf(Pipe);
    EXPECT_FALSE(Capacity.BankfullDepth);
    EXPECT_FALSE(Capacity.BankfullDischarge);
    EXPECT_FALSE(Capacity.TopDepth);
}

} // namespace
