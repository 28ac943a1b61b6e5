/*
 * Converts lengths by way of the logical DPI of the widget's screen, taken separately for each
 * axis. The way to pixels rounds to the nearest whole pixel and the way back does not round.
 */
#include "platform/widgets/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace fluvix {
namespace {

constexpr double TwipsPerInch = 1440;

const QScreen* ScreenOf(const QWidget* Widget) {
    if (Widget != nullptr && Widget->screen() != nullptr) {
        return Widget->screen();
    }
    return QGuiApplication::primaryScreen();
}

double DpiX(const QWidget* Widget) {
    const QScreen* Screen = ScreenOf(Widget);
    // 96 dpi stands in when the application has no screen at all.
    return Screen != nullptr ? Screen->logicalDotsPerInchX() : 96.0;
}

double DpiY(const QWidget* Widget) {
    const QScreen* Screen = ScreenOf(Widget);
    return Screen != nullptr ? Screen->logicalDotsPerInchY() : 96.0;
}

} // namespace

int TwipsToPixelsX(const QWidget* Widget, double Twips) {
    // At 96 dpi, 100 twips are 6.67 pixels and give 7, which converts back to 105 twips.
    return static_cast<int>(std::lround(Twips * DpiX(Widget) / TwipsPerInch));
}

int TwipsToPixelsY(const QWidget* Widget, double Twips) {
    return static_cast<int>(std::lround(Twips * DpiY(Widget) / TwipsPerInch));
}

double PixelsToTwipsX(const QWidget* Widget, int Pixels) {
    return Pixels * TwipsPerInch / DpiX(Widget);
}

double PixelsToTwipsY(const QWidget* Widget, int Pixels) {
    return Pixels * TwipsPerInch / DpiY(Widget);
}

} // namespace fluvix
