/*
 * Checks the cross-section window by copying its drawing to the scripted clipboard and reading
 * back the recorded draw operations. The fixture opens a compound section in the workspace before
 * a window is built, and the water test also sets its read-out fields before that point.
 */
#include "support/SmallProjects.h"

#include "platform/widgets/PictureBox.h"
#include "plots/PlotReadouts.h"
#include "plots/windows/XSPlot.h"
#include "support/ScriptedUi.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace fluvix::test {
namespace {

struct Segment {
    double X1, Y1, X2, Y2;
    bool operator==(const Segment&) const = default;
};

// Keeps the drawing order, so a whole outline can be compared with a list.
std::vector<Segment> LinesOfWidth(const RecordingSurface& S, int Width) {
    std::vector<Segment> Lines;
    for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Line)) {
        if (Op.Width == Width) {
            Lines.push_back({Op.X1, Op.Y1, Op.X2, Op.Y2});
        }
    }
    return Lines;
}

struct XSPlotFixture {
    Workspace W;
    ScriptedUi Ui;

    // The ASSERT macros cannot be used in a constructor, so a failed opening is reported and the
    // test runs on.
    XSPlotFixture() {
        SetCompoundRectangle(W);
        EXPECT_TRUE(OpenSectionFromProject(W.Plot, W.App, W.Project));
    }
};

TEST(XSPlot, CopyPutsTheDrawnSectionOnTheClipboard) {
    XSPlotFixture F;
    XSPlot Window(F.W, F.Ui);
    EXPECT_EQ(Window.objectName(), "XSPlot");
    EXPECT_EQ(Window.windowTitle(), "Cross Section Plot");
    auto* Picture = Window.findChild<PictureBox*>("Picture1");
    ASSERT_NE(Picture, nullptr);

    Window.findChild<QPushButton*>("BCopy")->click();
    ASSERT_TRUE(F.Ui.ClipboardHoldsPicture);
    EXPECT_EQ(F.Ui.PictureWidth, Picture->width());
    EXPECT_EQ(F.Ui.PictureHeight, Picture->height());

    const std::vector<DrawOp>& Ops = F.Ui.Picture.Ops;
    ASSERT_GE(Ops.size(), 2U);
    EXPECT_EQ(Ops[0].Type, DrawOp::Kind::Scale);
    EXPECT_EQ(Ops[0].X1, 1000);
    EXPECT_EQ(Ops[0].Y1, 1000);
    EXPECT_EQ(Ops[1].Type, DrawOp::Kind::Clear);
    // Stations 0..25 over x 100..900, elevations 14..10 over y 200..800.
    const std::vector<Segment> Outline = {
        {100, 350, 100, 500}, {100, 500, 420, 500}, {420, 500, 420, 800}, {420, 800, 580, 800},
        {580, 800, 580, 425}, {580, 425, 900, 425}, {900, 425, 900, 350}};
    // Station s lies at x = 100 + 32 s and elevation e at y = 800 - 150 (e - 10): the wall at
    // station 10 falls at 420. Coordinates and order must match exactly.
    EXPECT_EQ(LinesOfWidth(F.Ui.Picture, 4), Outline);
    EXPECT_EQ(F.W.Plot.ElevAxisMin, 10);
    EXPECT_EQ(F.W.Plot.ElevAxisMax, 14);
    for (const char* Label : {"Left Bank", "Main Channel", "Right Bank"}) {
        EXPECT_EQ(F.Ui.Picture.TextsEqual(Label).size(), 1U) << Label;
    }
}

// Opened from a rating read-out, the same window draws the water surface.
TEST(XSPlot, DrawsTheWaterOfARatingReadout) {
    XSPlotFixture F;
    F.W.App.XSPlotSource = SectionSource::RatingClick;
    // Elevation 11 is below both overbanks, at 12 and 12.5, so the water stays in the main
    // channel.
    F.W.Plot.ReadoutWSElev = 11;
    F.W.Plot.ReadoutQ = 25;
    XSPlot Window(F.W, F.Ui);
    Window.OnCopy();
    EXPECT_EQ(F.Ui.Picture.TextsEqual("WS Elev = 11.00 at Q: 25.0").size(), 1U);
    // The water meets the main channel's walls at stations 10 and 15.
    EXPECT_DOUBLE_EQ(F.W.Plot.LeftWaterEdge, 10);
    EXPECT_DOUBLE_EQ(F.W.Plot.RightWaterEdge, 15);
    bool Water = false;
    for (const DrawOp& Op : F.Ui.Picture.OfKind(DrawOp::Kind::Line)) {
        // One light blue line from wall to wall is enough; its y is not checked.
        Water = Water || (Op.Colour == PaletteColour::LightBlue && Op.X1 == 420 && Op.X2 == 580);
    }
    EXPECT_TRUE(Water);
}

TEST(XSPlot, CloseClosesTheWindow) {
    XSPlotFixture F;
    XSPlot Window(F.W, F.Ui);
    Window.show();
    Window.findChild<QPushButton*>("BClose")->click();
    EXPECT_FALSE(Window.isVisible());
    EXPECT_FALSE(F.Ui.ClipboardHoldsPicture);
}

} // namespace
} // namespace fluvix::test
