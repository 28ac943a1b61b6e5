#include "shell/ShellFixture.h"

#include <QPixmap>

namespace fluvix::test {
namespace {

// Pictures of the main window in both modes, written to the build folder for
// a person to look at.
TEST_F(ShellTest, ScreenshotsOfInputAndResultsMode) {
    StartMain(QSize(1280, 900));
    OpenExample("mill-race-floodplain.fvx");
    EXPECT_TRUE(Main->grab().save(FLUVIX_SHOTS "/main-input.png"));
    Item("CalcRes")->trigger();
    for (const char* View : {"RatPlot", "ProfTab", "ProfPlot"}) {
        Item(View)->trigger();
        const QString Name = QString(FLUVIX_SHOTS "/main-results-%1.png").arg(View);
        EXPECT_TRUE(Main->grab().save(Name));
    }
    Item("RatTab")->trigger();
    EXPECT_TRUE(Main->grab().save(FLUVIX_SHOTS "/main-results-RatTab.png"));
}

} // namespace
} // namespace fluvix::test
