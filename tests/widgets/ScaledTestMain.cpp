#include <QApplication>

#include <gtest/gtest.h>

// GoogleTest's main for tests of a screen at 200 % scaling: two device pixels
// to every widget pixel, on the offscreen platform unless the environment
// names another.
int main(int Argc, char** Argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication App(Argc, Argv);
    ::testing::InitGoogleTest(&Argc, Argv);
    return RUN_ALL_TESTS();
}
