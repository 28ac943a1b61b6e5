/*
 * Lays out two plot windows over one computed project at the same client size and hands each to
 * WritePicture. Both share the workspace and the scripted UI, so the closing check that no message
 * appeared covers the two windows together.
 */
#include "platform/widgets/PictureBox.h"
#include "plots/windows/GVFPlotWindow.h"
#include "plots/windows/RatPlotWindow.h"
#include "support/ComputedProject.h"
#include "support/ScriptedUi.h"
#include "support/WindowPicture.h"

#include <gtest/gtest.h>

namespace fluvix::test {
namespace {

TEST(PlotWindowPictures, WritesEachWindowToAPicture) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    ScriptedUi Ui;
    const QSize Client(1000, 680);

    RatPlotWindow RatPlot(W, Ui);
    RatPlot.LayoutIn(Client);
    RatPlot.Draw();
    WritePicture(RatPlot);
    // The plot is drawn at the screen's density.
    EXPECT_EQ(RatPlot.Picture().Image().devicePixelRatio(), RatPlot.devicePixelRatioF());

    GVFPlotWindow GVFPlot(W, Ui);
    GVFPlot.LayoutIn(Client);
    GVFPlot.Load();
    WritePicture(GVFPlot);
    EXPECT_TRUE(Ui.Messages.empty());
}

} // namespace
} // namespace fluvix::test
