#include "shell/ShellFixture.h"

#include "support/WindowPicture.h"

#include <QPixmap>

namespace fluvix::test {
namespace {

// Pictures of the main window in both modes, written to the build folder for
// a person to look at.
TEST_F(ShellTest, ScreenshotsOfInputAndResultsMode) {
    StartMain(QSize(1280, 900));
    OpenExample("mill-race-floodplain.fvx");
    WritePicture(Main->grab(), "main-input");
    Item("CalcRes")->trigger();
    for (const char* View : {"RatPlot", "ProfTab", "ProfPlot", "Summary"}) {
        Item(View)->trigger();
        WritePicture(Main->grab(), QString("main-results-%1").arg(View));
    }
    Item("RatTab")->trigger();
    WritePicture(Main->grab(), "main-results-RatTab");
}

} // namespace
} // namespace fluvix::test
