#include "plots/SectionOutlineBuild.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace fluvix {
namespace {

using Points = std::vector<std::pair<double, double>>;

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
    D.MainWidth = 99;

    SectionOutline O;
    SelectSectionOutline(O, D, 20);
    EXPECT_EQ(PointsOf(O), (Points{{0, 5}, {2, 1}, {6, 4}}));
    EXPECT_EQ(O.LeftBankSta, 1);
    EXPECT_EQ(O.RightBankSta, 5);

    D.Shape = ChannelShape::Rectangular;
    D.MainElev = 1;
    SelectSectionOutline(O, D, 2.5);
    EXPECT_EQ(O.Count, 8);
    EXPECT_EQ(O.Elevation[1], 3);
}

} // namespace
} // namespace fluvix
