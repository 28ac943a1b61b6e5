// The main of the test programs that draw with Qt: fonts and painters need a
// QGuiApplication for the whole run.
#include "platform/qt/OffscreenGui.h"

#include <gtest/gtest.h>

int main(int Argc, char** Argv) {
    ::testing::InitGoogleTest(&Argc, Argv);
    const fluvix::OffscreenGui Gui;
    return RUN_ALL_TESTS();
}
