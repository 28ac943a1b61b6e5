#include "platform/widgets/PictureBox.h"
#include "plots/windows/GVFPlotWindow.h"
#include "plots/windows/RatPlotWindow.h"
#include "resultwindows/ComputedProject.h"
#include "support/ScriptedUi.h"
#include "tables/windows/GVFTabWindow.h"
#include "tables/windows/RatTabWindow.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace fluvix::test {
namespace {

const QSize Client(1000, 680);

// Writes the window as it stands on screen to <name>.png in the build
// folder (<name>@2x.png at a scale factor of 2), for a person to look at.
void WritePicture(QWidget& Window) {
    Window.show();
    const QPixmap Shot = Window.grab();
    ASSERT_FALSE(Shot.isNull());
    const QString Suffix =
        Shot.devicePixelRatio() > 1 ? QString("@%1x").arg(Shot.devicePixelRatio()) : "";
    const QString Path = QString(FLUVIX_PICTURES) + "/" + Window.objectName() + Suffix + ".png";
    EXPECT_TRUE(Shot.save(Path)) << Path.toStdString();
}

TEST(ResultWindowPictures, WritesEachWindowToAPicture) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    ScriptedUi Ui;

    RatTabWindow RatTab(W, Ui);
    RatTab.LayoutIn(Client);
    RatTab.Fill();
    WritePicture(RatTab);

    GVFTabWindow GVFTab(W, Ui);
    GVFTab.LayoutIn(Client);
    GVFTab.Fill();
    WritePicture(GVFTab);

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
