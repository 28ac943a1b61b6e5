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
    // Help and version need no display, so they are answered before Qt starts.
    std::vector<std::string> Args(Argv + 1, Argv + Argc);
    const CommandLine First = ParseCommandLine(Args);
    if (First.Help) {
        std::cout << UsageText();
        return 0;
    }
    if (First.Version) {
        std::cout << "fluvix " << FLUVIX_VERSION << '\n';
        return 0;
    }

    QApplication App(Argc, Argv);
    // Qt has taken its own options out of Argv; what is left is ours.
    const CommandLine Line = ParseCommandLine(std::vector<std::string>(Argv + 1, Argv + Argc));
    if (!Line.Error.empty()) {
        std::cerr << "fluvix: " << Line.Error << "\n\n" << UsageText();
        return 2;
    }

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
        if (Line.Project) {
            Command::OpenProjectFile(*W, Ui, *Main, *Line.Project);
        }
        if (Line.QuitAfterMs) {
            QTimer::singleShot(*Line.QuitAfterMs, Main.get(), [&] { Main->Quit(); });
        }
    });
    const int Status = App.exec();
    Ui.SetParentWindow(nullptr);
    return Status;
}
