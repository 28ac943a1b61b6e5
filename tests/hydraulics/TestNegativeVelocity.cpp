#include "hydraulics/NegativeVelocity.h"

#include "hydraulics/SectionGeometry.h"
#include "model/Messages.h"
#include "model/Workspace.h"
#include "support/AcceptanceFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fluvix::NegativeVelocity;
using fluvix::RoughnessType;
using fluvix::Subsection;
using fluvix::Workspace;

Workspace Rectangle(double Width, RoughnessType Law, double K) {
    Workspace W;
    W.Project.Shape = fluvix::ChannelShape::Rectangular;
    W.Project.MainWidth = Width;
    W.Project.MainElev = 10;
    W.Project.RoughType = Law;
    W.Project.LeftRough = W.Project.MainRough = W.Project.RightRough = K;
    W.Project.ChannelSlope = 0.001;
    return W;
}

// 12 R - k of the left overbank at depth Y, or -k where it is dry.
double LeftMargin(Workspace W, double Y) {
    fluvix::ComputeSectionProps(W, Y);
    const fluvix::SectionProps& P = W.Props;
    return P.LeftArea > 0 ? 12 * P.LeftArea / P.LeftPerim - W.Project.LeftRough
                          : -W.Project.LeftRough;
}

TEST(NegativeVelocity, TheMainChannelBelowTheDepthWhere12RIsK) {
    // A rectangle b wide: 12 b y / (b + 2 y) = k at y = b k / (12 b - 2 k).
    for (const double K : {0.003, 0.05, 1.0}) {
        const std::vector<NegativeVelocity> Bands =
            fluvix::NegativeVelocityDepths(Rectangle(6, RoughnessType::Height, K));
        ASSERT_EQ(Bands.size(), 1u) << K;
        EXPECT_EQ(Bands[0].Part, Subsection::Main);
        ASSERT_TRUE(Bands[0].Below) << K;
        EXPECT_NEAR(*Bands[0].Below, 6 * K / (72 - 2 * K), 1e-9 * K) << K;
    }
}

TEST(NegativeVelocity, AnOverbankJustAboveItsBank) {
    Workspace W;
    fluvix::test::ReadFixtureProject("rect_floodplain_manning", W.Project);
    W.Project.RoughType = RoughnessType::Height;
    W.Project.LeftRough = 0.2;
    const std::vector<NegativeVelocity> Bands = fluvix::NegativeVelocityDepths(W);
    ASSERT_EQ(Bands.size(), 3u);
    EXPECT_EQ(Bands[0].Part, Subsection::Left);
    EXPECT_EQ(Bands[1].Part, Subsection::Main);
    EXPECT_EQ(Bands[2].Part, Subsection::Right);
    // The left overbank, 1.55 m up, is wet and negative just below the
    // depth, and positive just above it.
    const double Below = *Bands[0].Below;
    EXPECT_GT(Below, 1.55);
    EXPECT_LT(LeftMargin(W, Below * (1 - 1e-6)), 0);
    EXPECT_GT(LeftMargin(W, Below * (1 - 1e-6)), -W.Project.LeftRough);
    EXPECT_GE(LeftMargin(W, Below * (1 + 1e-6)), 0);
}

TEST(NegativeVelocity, OnlyTheRoughnessHeightLawAndOnlyWetSubsections) {
    // No overbanks: only the main channel is ever wet.
    EXPECT_EQ(fluvix::NegativeVelocityDepths(Rectangle(6, RoughnessType::Height, 0.05)).size(), 1u);
    EXPECT_TRUE(fluvix::NegativeVelocityDepths(Rectangle(6, RoughnessType::Manning, 0.05)).empty());
    EXPECT_TRUE(fluvix::NegativeVelocityDepths(Rectangle(6, RoughnessType::Darcy, 0.05)).empty());
    // k = 1000 m in a channel 10 m wide: R never reaches k / 12.
    const std::vector<NegativeVelocity> Everywhere =
        fluvix::NegativeVelocityDepths(Rectangle(10, RoughnessType::Height, 1000));
    ASSERT_EQ(Everywhere.size(), 1u);
    EXPECT_FALSE(Everywhere[0].Below);
}

TEST(NegativeVelocity, TheWarningNamesTheDepthInTheProjectsUnits) {
    struct Case {
        fluvix::UnitSystem Units;
        double K;
        std::string Tail;
    };
    const Case Cases[] = {
        {fluvix::UnitSystem::SI, 0.05, " below a depth of 0.004172 m"},
        {fluvix::UnitSystem::US, 0.05, " below a depth of 0.01369 ft"},
        {fluvix::UnitSystem::SI, 1000, " at every depth"},
    };
    for (const Case& C : Cases) {
        Workspace W = Rectangle(6, RoughnessType::Height, C.K);
        W.WarningUnits = C.Units;
        // No row of the rating table shows a negative velocity: nothing is said.
        W.Rating.RowCount = 2;
        W.Rating.Rows[2].MainVel = 0.5;
        fluvix::WarnOfNegativeVelocities(W);
        EXPECT_TRUE(W.Warnings.Texts().empty());
        W.Rating.Rows[1].MainVel = -0.01;
        fluvix::WarnOfNegativeVelocities(W);
        EXPECT_EQ(W.Warnings.Texts(),
                  std::vector<std::string>{std::string(fluvix::Msg::NegativeVelocityStart) +
                                           "main channel" + C.Tail})
            << C.Tail;
    }
}

} // namespace
