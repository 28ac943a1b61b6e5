/*
 * Walks up from a widget to the nearest enclosing QMainWindow and hands it the text as a custom
 * event.
 */
#include "platform/widgets/StatusReadout.h"

#include <QCoreApplication>
#include <QMainWindow>

namespace fluvix {

StatusReadoutEvent::StatusReadoutEvent(QString Text) : QEvent(Kind()), Text(std::move(Text)) {}

QEvent::Type StatusReadoutEvent::Kind() {
    // Registered on the first call and kept, so a receiver can compare an event's type with
    // Kind().
    static const auto Type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return Type;
}

void ShowStatusReadout(QWidget* From, const QString& Text) {
    QWidget* Window = From;
    while (Window != nullptr && qobject_cast<QMainWindow*>(Window) == nullptr) {
        Window = Window->parentWidget();
    }
    if (Window != nullptr) {
        StatusReadoutEvent Event(Text);
        QCoreApplication::sendEvent(Window, &Event);
    }
}

} // namespace fluvix
