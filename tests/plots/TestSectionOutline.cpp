/*
 * Builds cross-section outlines from project data and compares them point by point. Rectangular
 * and trapezoidal sections give eight points from left to right: wall top, both ends of the left
 * overbank, both ends of the bed, both ends of the right overbank, wall top. User-defined sections
 * take the project's own points, and single-channel shapes have their own outlines, with a
 * separate roof for the closed ones. The last argument of the builder is an earlier water-level
 * readout that can raise the walls.
 */
#include "plots/SectionOutlineBuild.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace fluvix {
namespace {

using Points = std::vector<std::pair<double, double>>;

// Copies the points in use, which start at index 1, into a vector so that a whole outline can be
// compared at once, its length included.
Points PointsOf(const SectionOutline& O) {
    Points P;
    for (int I = 1; I <= O.Count; ++I) {
        P.emplace_back(O.Station[I], O.Elevation[I]);
    }
    return P;
}

ProjectData Rectangular(double LeftWidth, double LeftElev, double MainWidth, double MainElev,
                        double RightWidth, double RightElev) {
    ProjectData D;
    D.Shape = ChannelShape::Rectangular;
    D.LeftWidth = LeftWidth;
    D.LeftElev = LeftElev;
    D.MainWidth = MainWidth;
    D.MainElev = MainElev;
    D.RightWidth = RightWidth;
    D.RightElev = RightElev;
    return D;
}

TEST(BuildSectionOutline, RectangularWithoutOverbanksCollapsesToAU) {
    SectionOutline O;
    // Overbanks of zero width keep their points but take the bed level 10, not their own elevation
    // of 0. The wall top is 0.5 m above the bed.
    BuildSectionOutline(O, Rectangular(0, 0, 4, 10, 0, 0), 0);
    EXPECT_EQ(PointsOf(O),
              (Points{{0, 10.5}, {0, 10}, {0, 10}, {0, 10}, {4, 10}, {4, 10}, {4, 10}, {4, 10.5}}));
    EXPECT_EQ(O.LeftBankSta, 0);
    EXPECT_EQ(O.RightBankSta, 4);
}

TEST(BuildSectionOutline, RectangularWallsRiseWithTheLastReadout) {
    const ProjectData D = Rectangular(10, 12, 5, 10, 10, 12.5);
    struct Row {
        double Seed, Top;
    };
    // Without a readout the walls end at 13, clear of both overbanks at 12 and 12.5. A readout of
    // 14.2 is above that and lifts them to 15.
    const Row Rows[] = {{0, 13}, {14.2, 15}};
    for (const Row& R : Rows) {
        SectionOutline O;
        BuildSectionOutline(O, D, R.Seed);
        EXPECT_EQ(PointsOf(O), (Points{{0, R.Top},
                                       {0, 12},
                                       {10, 12},
                                       {10, 10},
                                       {15, 10},
                                       {15, 12.5},
                                       {25, 12.5},
                                       {25, R.Top}}))
            << R.Seed;
        EXPECT_EQ(O.LeftBankSta, 10);
        EXPECT_EQ(O.RightBankSta, 15);
    }
}

TEST(BuildSectionOutline, TrapezoidalWithAndWithoutALeftOverbank) {
    ProjectData D;
    D.Shape = ChannelShape::Trapezoidal;
    D.MainWidth = 4;
    D.MainElev = 10;
    D.LeftSideSlope = 2;
    D.RightSideSlope = 1.5;
    D.RightWidth = 5;
    D.RightElev = 12;

    SectionOutline O;
    // Without a left overbank the slope runs from the wall top (13) down.
    BuildSectionOutline(O, D, 0);
    EXPECT_EQ(PointsOf(O),
              (Points{{0, 13}, {0, 13}, {0, 13}, {6, 10}, {10, 10}, {13, 12}, {18, 12}, {18, 13}}));
    EXPECT_EQ(O.LeftBankSta, 0);
    EXPECT_EQ(O.RightBankSta, 13);

    D.LeftWidth = 3;
    D.LeftElev = 11;
    // With no right overbank the right side climbs to the wall top: 9 + 1.5 * (12 - 10) = 12,
    // where the last three points coincide.
    D.RightWidth = 0;
    BuildSectionOutline(O, D, 0);
    // T = 10.5 by the bed, then 12 above the left overbank.
    EXPECT_EQ(PointsOf(O),
              (Points{{0, 12}, {0, 11}, {3, 11}, {5, 10}, {9, 10}, {12, 12}, {12, 12}, {12, 12}}));
}

TEST(SelectSectionOutline, UserDefinedSectionUsesTheProjectPoints) {
    ProjectData D;
    D.Shape = ChannelShape::UserDefined;
    D.PointCount = 3;
    D.Station[1] = 0;
    D.Elevation[1] = 5;
    D.Station[2] = 2;
    D.Elevation[2] = 1;
    D.Station[3] = 6;
    D.Elevation[3] = 4;
    D.LeftBankSta = 1;
    D.RightBankSta = 5;
    // A width that the user-defined outline must not use, since its stations come from the points.
    D.MainWidth = 99;

    SectionOutline O;
    // The readout of 20 is far above the section but adds no walls: the points come through
    // unchanged.
    SelectSectionOutline(O, D, 20);
    EXPECT_EQ(PointsOf(O), (Points{{0, 5}, {2, 1}, {6, 4}}));
    EXPECT_EQ(O.LeftBankSta, 1);
    EXPECT_EQ(O.RightBankSta, 5);

    D.Shape = ChannelShape::Rectangular;
    D.MainElev = 1;
    // The same project and outline switch shape, so the three points must give way to the eight
    // built ones. The readout of 2.5 raises the wall top to 3.
    SelectSectionOutline(O, D, 2.5);
    EXPECT_EQ(O.Count, 8);
    EXPECT_EQ(O.Elevation[1], 3);
}

} // namespace
} // namespace fluvix

#include "plots/SectionPlot.h"
#include "support/SingleChannelProjects.h"

#include <cmath>

namespace fluvix {
namespace {

// A circle's outline is its lower half with the upper half as the roof; the
// water line meets the pipe's wall below and above the springline; a box has
// its roof, an open shape none.
TEST(SingleChannelOutline, ShowsTheShapeAndMeetsTheWaterAtItsWalls) {
    ProjectData Pipe = test::SingleChannel(ChannelShape::Circular); // D 1.2, invert 50
    PlotState Plot;
    SelectSectionOutline(Plot.Outline, Pipe, 0);
    // A reference, not a copy, because the edge search below reads the outline through the plot
    // state.
    const SectionOutline& O = Plot.Outline;
    ASSERT_GT(O.Count, 2);
    ASSERT_GT(O.RoofCount, 2);
    EXPECT_DOUBLE_EQ(O.Station[1], 0);
    EXPECT_NEAR(O.Station[O.Count], 1.2, 1e-12);
    // The middle index is the lowest point of the arc; the same holds for the highest point of the
    // roof.
    EXPECT_NEAR(O.Elevation[(O.Count + 1) / 2], 50, 1e-12);           // the invert
    EXPECT_NEAR(O.RoofElevation[(O.RoofCount + 1) / 2], 51.2, 1e-12); // the crown
    EXPECT_EQ(O.LeftBankSta, O.Station[1]);
    EXPECT_EQ(O.RightBankSta, O.Station[O.Count]);
    // The springline is at depth 0.6. At 1.0 the lower half is wholly under water, so the edges
    // must come from the roof: half the chord is sqrt(1.0 * 0.2) = 0.447, giving about 0.153 and
    // 1.047.
    for (double Depth : {0.3, 0.6, 1.0}) {
        Plot.ReadoutWSElev = 50 + Depth;
        ASSERT_TRUE(FindWaterEdges(Plot));
        // The chord of the circle; the outline's chords fall a little inside.
        const double Half = std::sqrt(Depth * (1.2 - Depth));
        EXPECT_NEAR(Plot.LeftWaterEdge, 0.6 - Half, 0.01) << Depth;
        EXPECT_NEAR(Plot.RightWaterEdge, 0.6 + Half, 0.01) << Depth;
    }

    SelectSectionOutline(Plot.Outline, test::SingleChannel(ChannelShape::Box), 0);
    // The walls and floor form an open U; the top is held separately as a roof of two points.
    EXPECT_EQ(PointsOf(Plot.Outline), (Points{{0, 51.5}, {0, 50}, {2, 50}, {2, 51.5}}));
    EXPECT_EQ(Plot.Outline.RoofCount, 2);

    // A V ditch 2:1 and 3:1 drawn up to its 1 m maximum depth.
    SelectSectionOutline(Plot.Outline, test::SingleChannel(ChannelShape::Triangular), 0);
    // The sides rise 1 m, so the left one takes 2 m and the right one 3 m, ending at station 5.
    EXPECT_EQ(PointsOf(Plot.Outline), (Points{{0, 51}, {2, 50}, {5, 51}}));
    EXPECT_EQ(Plot.Outline.RoofCount, 0);

    // A user-defined section after a conduit has no roof left over.
    ProjectData Natural;
    Natural.Shape = ChannelShape::UserDefined;
    Natural.PointCount = 2;
    Natural.Station[2] = 1;
    SelectSectionOutline(Plot.Outline, Natural, 0);
    EXPECT_EQ(Plot.Outline.RoofCount, 0);
}

} // namespace
} // namespace fluvix
