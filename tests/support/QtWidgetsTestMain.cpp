#include <QApplication>

#include <gtest/gtest.h>

// GoogleTest's main for tests that drive widgets: one QApplication for the
// whole run, on the offscreen platform unless the environment names another.
int main(int Argc, char** Argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication App(Argc, Argv);
    ::testing::InitGoogleTest(&Argc, Argv);
    return RUN_ALL_TESTS();
}
