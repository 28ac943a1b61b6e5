/*
 * Gives callers a usable screen size even when Qt reports no primary screen.
 */
#include "shell/ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

namespace fluvix {

QSize PrimaryScreenSize() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    return Screen != nullptr ? Screen->geometry().size() : QSize(800, 600);
}

} // namespace fluvix
