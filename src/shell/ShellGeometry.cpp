/*
 * Places the splash and main windows: a screen below the window's height limit is filled, a higher
 * one gets a centred share.
 */
#include "shell/ShellGeometry.h"

namespace fluvix {
namespace {

TwipsRect ShareOf(double ScreenWidth, double ScreenHeight, double Share) {
    // The remainder is halved: a share of 0.8 leaves 0.1 on each side.
    const double Margin = (1 - Share) / 2;
    return {Margin * ScreenWidth, Margin * ScreenHeight, Share * ScreenWidth, Share * ScreenHeight};
}

} // namespace

TwipsRect SplashRect(double ScreenWidth, double ScreenHeight) {
    if (ScreenHeight < 9000) {
        return {0, 0, ScreenWidth, ScreenHeight};
    }
    return ShareOf(ScreenWidth, ScreenHeight, 0.8);
}

TwipsRect MainWindowRect(double ScreenWidth, double ScreenHeight) {
    if (ScreenHeight < 8900) {
        return {0, 0, ScreenWidth, ScreenHeight};
    }
    return ShareOf(ScreenWidth, ScreenHeight, 0.9);
}

} // namespace fluvix
