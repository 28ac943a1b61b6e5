#include "app/CommandLine.h"
#include "model/Workspace.h"
#include "platform/widgets/QtUiServices.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/TitleWindow.h"

#include <QApplication>
#include <QTimer>

#include <iostream>
#include <memory>

namespace {

// How long the splash window shows before the main window loads.
constexpr int SplashMs = 1500;

} // namespace

int main(int Argc, char** Argv) {
    using namespace fluvix;
    // The whole line is checked before Qt starts: help, version and usage
    // errors need no display.
    const CommandLine Line = ParseCommandLine(std::vector<std::string>(Argv + 1, Argv + Argc));
    if (!Line.Error.empty()) {
        std::cerr << "fluvix: " << Line.Error << "\n\n" << UsageText();
        return 2;
    }
    if (Line.Help) {
        std::cout << UsageText();
        return 0;
    }
    if (Line.Version) {
        std::cout << "fluvix " << FLUVIX_VERSION << '\n';
        return 0;
    }

    QApplication App(Argc, Argv);

    // The workspace is large (fixed-capacity tables); keep it off the stack.
    auto W = std::make_unique<Workspace>();
    QtUiServices Ui;
    std::unique_ptr<MainWindow> Main;
    auto Splash = std::make_unique<TitleWindow>();
    Splash->show();

    QTimer::singleShot(SplashMs, [&] {
        Main = std::make_unique<MainWindow>(*W, Ui);
        Ui.SetParentWindow(Main.get());
        Main->Start(Splash.get());
        // Armed first: an error box of the opening must not keep a scripted
        // run alive.
        if (Line.QuitAfterMs) {
            QTimer::singleShot(*Line.QuitAfterMs, Main.get(), [&] { Main->Quit(); });
        }
        if (Line.Project) {
            Command::OpenProjectFile(*W, Ui, *Main, *Line.Project);
        }
    });
    const int Status = App.exec();
    Ui.SetParentWindow(nullptr);
    return Status;
}
