#pragma once

#include <QEvent>
#include <QString>

class QWidget;

namespace fluvix {

// A read-out for the status line of the main window, sent up from a picture
// under the pointer.
class StatusReadoutEvent : public QEvent {
  public:
    explicit StatusReadoutEvent(QString Text);
    static QEvent::Type Kind();
    const QString Text;
};

// Sends Text to the main window that holds From, through any dialogs it
// sits in; an empty Text clears the read-out. Nothing happens without one.
void ShowStatusReadout(QWidget* From, const QString& Text);

} // namespace fluvix
