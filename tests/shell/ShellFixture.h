#pragma once

#include "input/project/ProjectForm.h"
#include "model/Workspace.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/PictureButton.h"
#include "shell/ToolbarStrip.h"
#include "support/ScriptedUi.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace fluvix::test {

inline std::string ExamplePath(const char* Name) {
    return std::string(FLUVIX_EXAMPLES) + "/" + Name;
}

// A started main window over a fresh workspace and scripted UI, whose
// settings store is the scripted one's own. Ending the program is counted.
class ShellTest : public ::testing::Test {
  protected:
    std::unique_ptr<Workspace> W = std::make_unique<Workspace>();
    ScriptedUi Ui;
    std::unique_ptr<MainWindow> Main;
    int Ended = 0;

    void SetUp() override { StartMain(QSize(1280, 1024)); }

    void TearDown() override {
        Main.reset();
        // Closed windows were deleted later; delete them while W still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void StartMain(QSize Screen) {
        Main.reset();
        Main = std::make_unique<MainWindow>(*W, Ui, Screen);
        Main->EndProgram = [this] { ++Ended; };
        Main->Start();
    }

    // The main window's caption as the window shows it.
    std::string Caption() const { return Main->windowHandle()->title().toStdString(); }
    QAction* Item(const char* Name) const { return Main->findChild<QAction*>(Name); }
    PictureButton* Button(int Index) const { return Main->Toolbar().Button(Index); }
    QLineEdit* FormBox(const char* Name) const {
        return Main->Form() ? Main->Form()->findChild<QLineEdit*>(Name) : nullptr;
    }

    void OpenExample(const char* Name) {
        Command::OpenProjectFile(*W, Ui, *Main, ExamplePath(Name));
        ASSERT_EQ(W->App.InputError, 0) << Name;
    }

    // Opens the example and presses Calculate Results.
    void CalculateExample(const char* Name) {
        OpenExample(Name);
        Item("CalcRes")->trigger();
        ASSERT_EQ(W->App.ResultsMode, 1) << Name;
    }
};

} // namespace fluvix::test
