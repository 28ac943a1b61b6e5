/*
 * Checks what ResetProject clears, what it carries over and what it leaves alone. FillWithUse puts
 * telling values into a project and its application state; the first three tests run it before the
 * reset, so a field that the reset passes by shows its old value instead of a zero or an empty
 * text. The last test resets a freshly made pair, as at start-up.
 */
#include "model/ResetProject.h"

#include "model/Capacities.h"

#include <gtest/gtest.h>

namespace fluvix {
namespace {

// Every field given a value that no default has.
void FillWithUse(ProjectData& P, AppState& App) {
    P.Description = "Natural reach";
    P.Shape = ChannelShape::UserDefined;
    P.ShapeName = "User Defined";
    P.LeftRough = 0.06, P.MainRough = 0.035, P.RightRough = 0.055;
    P.RoughType = RoughnessType::Height;
    P.PointCount = 60;
    P.LeftBankSta = 18, P.RightBankSta = 42;
    // Points count from 1. The values follow the index, so a surviving entry can be told from a
    // cleared one and from its neighbours.
    for (int I = 1; I <= MaxPoints; ++I) {
        P.Station[I] = I;
        P.Elevation[I] = 200 + I;
    }
    P.LeftWidth = 12, P.MainWidth = 6, P.RightWidth = 18;
    P.LeftElev = 101.5, P.MainElev = 100, P.RightElev = 101.8;
    P.LeftSideSlope = 1.5, P.RightSideSlope = 2;
    P.MaxDepth = 3.5, P.DepthInc = 0.25, P.ChannelSlope = 0.0008;
    P.FlowCount = 5;
    // Filled up to MaxFlows although FlowCount is 5, so that the test can also tell whether the
    // entries beyond the count are cleared.
    for (int I = 1; I <= MaxFlows; ++I) {
        P.Discharge[I] = 10 * I;
        P.TailwaterElev[I] = 100 + I;
    }
    App.ResultsMode = 1;
    App.CurrentView = ResultWindow::ProfilePlot;
    App.RatTabOpen = App.RatPlotOpen = App.ProfTabOpen = App.ProfPlotOpen = 1;
    App.ProfilesComputed = 1;
    App.PlotFlow = 3;
    App.XSPlotSource = SectionSource::ProfileClick;
    App.RectGeometryEntered = App.TrapGeometryEntered = 1;
    App.FileName = "/home/eng/reach.fvx";
    App.InputError = 1;
    App.ErrorMessage = "Entry for Channel Slope is not a number";
}

TEST(ResetProject, GivesAnEmptyRectangularProject) {
    ProjectData P;
    AppState App;
    FillWithUse(P, App);
    ResetProject(P, App);

    EXPECT_EQ(P.Description, "");
    EXPECT_EQ(P.Shape, ChannelShape::Rectangular);
    EXPECT_EQ(P.ShapeName, "Rectangular");
    EXPECT_EQ(P.RoughType, RoughnessType::Manning);
    // MaxDepth and DepthInc are missing from this list because the reset keeps them; the next test
    // covers them.
    const double Zeros[] = {P.LeftRough,      P.MainRough,   P.RightRough,   P.LeftWidth,
                            P.MainWidth,      P.RightWidth,  P.LeftElev,     P.MainElev,
                            P.RightElev,      P.LeftBankSta, P.RightBankSta, P.LeftSideSlope,
                            P.RightSideSlope, P.ChannelSlope};
    for (double Z : Zeros) {
        EXPECT_EQ(Z, 0);
    }
    EXPECT_EQ(P.FlowCount, 0);
    for (int I = 1; I <= MaxFlows; ++I) {
        EXPECT_EQ(P.Discharge[I], 0) << "flow " << I;
        EXPECT_EQ(P.TailwaterElev[I], 0) << "flow " << I;
    }
    EXPECT_EQ(P.PointCount, 0);
    // Only the first 40 points are cleared; the rest keep what they held.
    for (int I = 1; I <= MaxPoints; ++I) {
        // Point 40 must read 0 and 0, point 41 still 41 and 241.
        EXPECT_EQ(P.Station[I], I <= 40 ? 0 : I) << "point " << I;
        EXPECT_EQ(P.Elevation[I], I <= 40 ? 0 : 200 + I) << "point " << I;
    }
}

TEST(ResetProject, CarriesTheRatingCurveOptionsOver) {
    ProjectData P;
    AppState App;
    FillWithUse(P, App);
    ResetProject(P, App);
    EXPECT_EQ(P.MaxDepth, 3.5);
    EXPECT_EQ(P.DepthInc, 0.25);
}

TEST(ResetProject, ReturnsToInputModeWithAnUntitledFile) {
    ProjectData P;
    AppState App;
    FillWithUse(P, App);
    ResetProject(P, App);

    EXPECT_EQ(App.ResultsMode, 0);
    EXPECT_EQ(App.RatTabOpen, 0);
    EXPECT_EQ(App.RatPlotOpen, 0);
    EXPECT_EQ(App.ProfTabOpen, 0);
    EXPECT_EQ(App.ProfPlotOpen, 0);
    // Flows count from 1, so the plotted flow returns to 1 even though FlowCount is then 0.
    EXPECT_EQ(App.PlotFlow, 1);
    EXPECT_EQ(App.XSPlotSource, SectionSource::Project);
    EXPECT_EQ(App.RectGeometryEntered, 0);
    EXPECT_EQ(App.TrapGeometryEntered, 0);
    EXPECT_EQ(App.FileName, "");
    // The flag alone tells that no error is pending; the old message text outlives the reset.
    EXPECT_EQ(App.InputError, 0);
    // Left as they were.
    EXPECT_EQ(App.ErrorMessage, "Entry for Channel Slope is not a number");
    EXPECT_EQ(App.CurrentView, ResultWindow::ProfilePlot);
    EXPECT_EQ(App.ProfilesComputed, 1);
}

// The reset puts in no default depth or increment of its own: carrying over the zeros of a new
// project leaves zeros.
TEST(ResetProject, AtStartUpKeepsTheZeroRatingCurveOptions) {
    ProjectData P;
    AppState App;
    ResetProject(P, App);
    EXPECT_EQ(P.MaxDepth, 0);
    EXPECT_EQ(P.DepthInc, 0);
    EXPECT_EQ(App.PlotFlow, 1);
    EXPECT_EQ(P.ShapeName, "Rectangular");
}

} // namespace
} // namespace fluvix
