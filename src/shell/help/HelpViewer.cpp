#include "shell/help/HelpViewer.h"

#include "shell/help/HelpWindow.h"

#include <QByteArray>
#include <QEvent>
#include <QPointer>

#include <utility>

namespace {

// The one viewer; it goes with its owner when the owner is destroyed.
QPointer<fluvix::HelpWindow> Viewer;

std::function<std::string()> LoadPlace;
std::function<void(const std::string&)> StorePlace;

void KeepPlace(const QWidget& Window) {
    if (StorePlace) {
        StorePlace(Window.saveGeometry().toBase64().toStdString());
    }
}

// Keeps the viewer's place whenever it closes.
class PlaceKeeper : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Close) {
            KeepPlace(*static_cast<QWidget*>(Watched));
        }
        return false;
    }
};

fluvix::HelpWindow& OpenViewer(QWidget* Owner) {
    // A modal dialog blocks every window but its own children.
    if (!Viewer.isNull() && Viewer->parentWidget() != Owner) {
        delete Viewer.data();
    }
    if (Viewer.isNull()) {
        Viewer = new fluvix::HelpWindow(Owner);
        // Qt puts a place stored on a screen that is gone back on one there is.
        if (const std::string Place = LoadPlace ? LoadPlace() : std::string(); !Place.empty()) {
            Viewer->restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(Place)));
        }
        Viewer->installEventFilter(new PlaceKeeper(Viewer));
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

void KeepHelpPlace(std::function<std::string()> Load,
                   std::function<void(const std::string&)> Store) {
    LoadPlace = std::move(Load);
    StorePlace = std::move(Store);
}

void CloseHelp() {
    if (!Viewer.isNull() && Viewer->isVisible()) {
        KeepPlace(*Viewer);
    }
    delete Viewer.data();
}
