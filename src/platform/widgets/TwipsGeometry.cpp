/*
 * Sizes widgets either from twips or as a share of the screen, and leaves them with whole-pixel
 * geometry.
 */
#include "platform/widgets/TwipsGeometry.h"

#include "platform/widgets/DialogPlacement.h"
#include "platform/widgets/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace fluvix {

void SetTwipsGeometry(QWidget& Widget, double Left, double Top, double Width, double Height) {
    Widget.setGeometry(TwipsToPixelsX(&Widget, Left), TwipsToPixelsY(&Widget, Top),
                       TwipsToPixelsX(&Widget, Width), TwipsToPixelsY(&Widget, Height));
}

bool SizeFromScreen(QWidget& Window, double WidthShare, double HeightShare) {
    const QScreen* Screen =
        Window.screen() != nullptr ? Window.screen() : QGuiApplication::primaryScreen();
    if (Screen == nullptr) {
        return false;
    }
    // The whole screen counts, including space taken by task bars: shares of 0.5 and 0.75 on 1920
    // x 1080 give 960 x 810.
    const QSize Whole = Screen->geometry().size();
    Window.setFixedSize(static_cast<int>(std::lround(WidthShare * Whole.width())),
                        static_cast<int>(std::lround(HeightShare * Whole.height())));
    // Comes after the sizing, so that the window is centred with its final size.
    CentreOnScreen(Window);
    return true;
}

} // namespace fluvix
