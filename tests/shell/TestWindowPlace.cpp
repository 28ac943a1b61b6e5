/*
 * Checks how a saved window place is fitted to the screens present, first through ClampToScreens
 * alone and then through starting and quitting the main window. Settings are written before
 * StartMain, which reads them, and Quit writes the place back as x,y,width,height.
 */
#include "shell/ShellFixture.h"

#include "shell/WindowPlace.h"

namespace fluvix::test {
namespace {

TEST(ClampToScreens, KeepsThePlaceOnTheScreenItOverlapsMost) {
    const QRect Left(0, 0, 1920, 1080), Right(1920, 0, 1280, 1024);
    struct Case {
        const char* Name;
        QRect Saved;
        QList<QRect> Screens;
        QRect Placed;
    };
    // A place keeps its size if it fits and is shifted just enough: OffTheRight moves to 1920 -
    // 800 = 1120 and 1080 - 600 = 480. MostlyOnTheSecond has 120 pixels of width on the left
    // screen and 880 on the right, so the right one takes it. With no screens the place comes back
    // unchanged.
    const Case Cases[] = {
        {"Inside", QRect(100, 50, 800, 600), {Left}, QRect(100, 50, 800, 600)},
        {"TooLarge", QRect(-50, -20, 2500, 1400), {Left}, QRect(0, 0, 1920, 1080)},
        {"OffTheRight", QRect(1700, 900, 800, 600), {Left}, QRect(1120, 480, 800, 600)},
        {"MostlyOnTheSecond",
         QRect(1800, 100, 1000, 700),
         {Left, Right},
         QRect(1920, 100, 1000, 700)},
        {"ScreenGone", QRect(4000, 100, 1000, 700), {Left}, QRect(920, 100, 1000, 700)},
        {"NoScreens", QRect(4000, 100, 1000, 700), {}, QRect(4000, 100, 1000, 700)},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(ClampToScreens(C.Saved, C.Screens), C.Placed) << C.Name;
    }
}

TEST_F(ShellTest, TheMainWindowComesBackWhereItWasOnTheScreenThereIs) {
    Ui.Settings["Fluvix/MainWindow/Geometry"] = "900,700,1000,800";
    Ui.Settings["Fluvix/MainWindow/Maximised"] = "0";
    StartMain(QSize(1280, 1024));
    // The stored corner 900,700 would run off the screen, so it becomes 1280 - 1000 = 280 and 1024
    // - 800 = 224.
    EXPECT_EQ(Main->geometry(), QRect(280, 224, 1000, 800));

    // A smaller screen now: the window shrinks onto it.
    Ui.Settings["Fluvix/MainWindow/Geometry"] = "100,100,1600,1200";
    StartMain(QSize(800, 600));
    EXPECT_EQ(Main->geometry().size(), QSize(800, 600));
    // The platform may keep the frame's edge on the screen.
    EXPECT_LE(Main->geometry().topLeft().manhattanLength(), 8);

    Main->setGeometry(QRect(20, 30, 640, 480));
    Main->Quit();
    EXPECT_EQ(Ui.Settings["Fluvix/MainWindow/Geometry"], "20,30,640,480");
    EXPECT_EQ(Ui.Settings["Fluvix/MainWindow/Maximised"], "0");
    EXPECT_EQ(Ended, 1);
}

TEST_F(ShellTest, WithoutAStoredPlaceTheWindowIsSizedFromTheScreen) {
    const QRect Sized = Main->geometry();
    // Text that is not four numbers counts as no stored place and gives the same default size as
    // the first start.
    Ui.Settings["Fluvix/MainWindow/Geometry"] = "not,a,place";
    StartMain(QSize(1280, 1024));
    EXPECT_EQ(Main->geometry(), Sized);
}

} // namespace
} // namespace fluvix::test
