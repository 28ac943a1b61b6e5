#include "platform/widgets/ClientArea.h"

#include <QLayout>
#include <QMdiSubWindow>
#include <QWidget>

namespace fluvix {

void FillClientArea(QWidget& Window, const QSize& Client) {
    auto* Frame = qobject_cast<QMdiSubWindow*>(Window.parentWidget());
    if (Frame == nullptr) {
        Window.setGeometry(QRect(QPoint(0, 0), Client));
        return;
    }
    Frame->setGeometry(QRect(QPoint(0, 0), Client));
    // A hidden frame gets its resize event only when shown; its layout
    // places the window at once.
    if (Frame->layout() != nullptr) {
        Frame->layout()->activate();
    }
}

} // namespace fluvix
