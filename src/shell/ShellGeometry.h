#pragma once

namespace fluvix {

// A window's place on the screen, in twips.
struct TwipsRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

// The splash window: the whole screen when it is less than 9000 twips high,
// else 0.8 of its width and height at 0.1 of each from the top left.
TwipsRect SplashRect(double ScreenWidth, double ScreenHeight);

// The main window: the whole screen when it is less than 8900 twips high,
// else 0.9 of its width and height at 0.05 of each from the top left.
TwipsRect MainWindowRect(double ScreenWidth, double ScreenHeight);

} // namespace fluvix
