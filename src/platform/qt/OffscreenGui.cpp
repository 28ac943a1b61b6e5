#include "platform/qt/OffscreenGui.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

namespace fluvix {
namespace {

// QGuiApplication keeps references to its arguments for its whole life.
int Argc = 1;
char ProgramName[] = "fluvix";
char* Argv[] = {ProgramName, nullptr};

QtMessageHandler PassOn = nullptr;

// Without a desktop session Qt warns that it has no runtime directory, on
// every start; that says nothing about the drawing.
void DropRuntimeDirWarning(QtMsgType Type, const QMessageLogContext& Context,
                           const QString& Message) {
    if (Type == QtWarningMsg && Message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) {
        return;
    }
    PassOn(Type, Context, Message);
}

} // namespace

OffscreenGui::OffscreenGui() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (PassOn == nullptr) {
        PassOn = qInstallMessageHandler(DropRuntimeDirWarning);
    }
    App = std::make_unique<QGuiApplication>(Argc, Argv);
}

OffscreenGui::~OffscreenGui() = default;

} // namespace fluvix
