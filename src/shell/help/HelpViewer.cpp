#include "shell/help/HelpViewer.h"

#include "shell/help/HelpWindow.h"

#include <QPointer>

namespace {

// The one viewer; it goes with its owner when the owner is destroyed.
QPointer<fluvix::HelpWindow> Viewer;

fluvix::HelpWindow& OpenViewer(QWidget* Owner) {
    // A modal dialog blocks every window but its own children.
    if (!Viewer.isNull() && Viewer->parentWidget() != Owner) {
        delete Viewer.data();
    }
    if (Viewer.isNull()) {
        Viewer = new fluvix::HelpWindow(Owner);
        Viewer->ShowContents();
    }
    Viewer->show();
    Viewer->raise();
    Viewer->activateWindow();
    return *Viewer;
}

} // namespace

void ShowHelpContents(QWidget* Owner) {
    OpenViewer(Owner).ShowContents();
}

void ShowHelpSearch(QWidget* Owner) {
    OpenViewer(Owner).FocusSearch();
}

void ShowHelpPage(QWidget* Owner, const char* Page) {
    OpenViewer(Owner).ShowPage(QString::fromUtf8(Page));
}

void CloseHelp() {
    delete Viewer.data();
}
