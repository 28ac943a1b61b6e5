/*
 * Checks the conversions between plot values and picture coordinates in both directions. Forward
 * mappings for drawing round down to whole units, the click mappings keep the fraction, and the
 * inverse mappings turn an x back into a discharge or station. The axis limits come from the plot
 * state, or from the outline's first and last points for a section.
 */
#include "plots/PlotMappings.h"

#include <gtest/gtest.h>

namespace fluvix {
namespace {

TEST(PlotMappings, ForwardMappingsPutTheAxisEndsOnTheWindowEdges) {
    PlotState P;
    P.QAxisMax = 10;
    P.DepthAxisMax = 5;
    P.ProfileLength = 240;
    P.ElevAxisMin = 12;
    P.ElevAxisMax = 15;
    EXPECT_EQ(QToX(P, 0), 200);
    EXPECT_EQ(QToX(P, 10), 900);
    EXPECT_EQ(QToX(P, 5), 550);
    EXPECT_EQ(DepthToY(P, 0), 800);
    EXPECT_EQ(DepthToY(P, 5), 100);
    EXPECT_EQ(StationToX(P, 240), 200);
    EXPECT_EQ(StationToX(P, 0), 800);
    EXPECT_EQ(StationToX(P, 50), 675);
    EXPECT_EQ(ElevToY(P, 15), 200);
    EXPECT_EQ(ElevToY(P, 12), 800);
    // 13.5 maps to 500; a little below rounds down to the next whole unit.
    EXPECT_EQ(ElevToY(P, 13.5), 500);
    // At 200 units a metre, 13.499 lies at 500.2 and 13.501 at 499.8; rounding down gives 500 and
    // 499.
    EXPECT_EQ(ElevToY(P, 13.499), 500);
    EXPECT_EQ(ElevToY(P, 13.501), 499);
}

TEST(PlotMappings, InverseMappingsGiveZeroOutsideTheirWindow) {
    PlotState P;
    P.QAxisMax = 10;
    P.ProfileLength = 240;
    struct Row {
        double X, Q, Station;
    };
    // x 480 is (480 - 200) / 70 = 4 cms and (800 - 480) / 2.5 = station 128. The discharge window
    // includes its right edge at 900, but x 200 gives station 0 instead of 240.
    const Row Rows[] = {
        {199, 0, 0}, {200, 0, 0}, {480, 4, 128}, {800, 600.0 / 70, 0}, {900, 10, 0}, {901, 0, 0},
    };
    for (const Row& R : Rows) {
        EXPECT_NEAR(XToQ(P, R.X), R.Q, 1e-12) << R.X;
        EXPECT_NEAR(XToStation(P, R.X), R.Station, 1e-12) << R.X;
    }
}

TEST(PlotMappings, ClickMappingsAreNotRoundedSoTheInverseReadsTheValueBack) {
    PlotState P;
    P.QAxisMax = 7;
    P.ProfileLength = 300;
    for (const double Q : {7.0 / 3, 1.0, 7.0}) {
        EXPECT_NEAR(XToQ(P, QToClickX(P, Q)), Q, 1e-12) << Q;
    }
    // 299 stays short of the full 300 because that end maps to x 200, which reads back as 0.
    for (const double Station : {100.0 / 3, 1.0, 299.0}) {
        EXPECT_NEAR(XToStation(P, StationToClickX(P, Station)), Station, 1e-12) << Station;
    }
    // A third of the discharge axis lies between whole units, where QToX rounds down.
    EXPECT_DOUBLE_EQ(QToClickX(P, 7.0 / 3), 200 + 700.0 / 3);
    EXPECT_EQ(QToX(P, 7.0 / 3), 433);
    EXPECT_EQ(QToClickX(P, 7), 900);
}

TEST(PlotMappings, SectionStationsSpanTheOutline) {
    SectionOutline O;
    O.Count = 3;
    O.Station[1] = 5;
    O.Station[2] = 10;
    O.Station[3] = 25;
    EXPECT_EQ(SectionStaToX(O, 5), 100);
    EXPECT_EQ(SectionStaToX(O, 25), 900);
    EXPECT_EQ(SectionStaToX(O, 10), 300);
    // Stations past the outline are not clamped: 40 units a metre from x 100 puts 35 at 1300.
    EXPECT_EQ(SectionStaToX(O, 35), 1300);
}

TEST(PlotMappings, AnOutlineWithoutWidthPutsEveryStationAtTheFirstPoint) {
    SectionOutline O;
    O.Count = 2;
    O.Station[1] = 7;
    O.Station[2] = 7;
    EXPECT_EQ(SectionStaToX(O, 7), 100);
}

TEST(PlotMappings, Log10FallsJustBelowThreeForAThousand) {
    // Cutting this result to a whole number gives 2, where an exact logarithm would give 3.
    EXPECT_LT(Log10(1000), 3);
    EXPECT_DOUBLE_EQ(Log10(100), 2);
}

} // namespace
} // namespace fluvix
