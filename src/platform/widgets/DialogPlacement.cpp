/*
 * Centres a window within the screen area left free by taskbars.
 */
#include "platform/widgets/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace fluvix {

void CentreOnScreen(QWidget& Window) {
    const QScreen* Screen =
        Window.screen() != nullptr ? Window.screen() : QGuiApplication::primaryScreen();
    if (Screen == nullptr) {
        return;
    }
    // The frame includes the title bar, and move() places the frame's corner too.
    QRect Frame = Window.frameGeometry();
    Frame.moveCenter(Screen->availableGeometry().center());
    Window.move(Frame.topLeft());
}

} // namespace fluvix
