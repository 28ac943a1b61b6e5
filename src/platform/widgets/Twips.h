#pragma once

class QWidget;

namespace fluvix {

// Window lengths are given in twips, 1440 to the inch; these convert them
// with the logical resolution of the screen the widget is on (of the primary
// screen when it has none yet), so windows keep their size at any scaling.
int TwipsToPixelsX(const QWidget* Widget, double Twips);
int TwipsToPixelsY(const QWidget* Widget, double Twips);
double PixelsToTwipsX(const QWidget* Widget, int Pixels);
double PixelsToTwipsY(const QWidget* Widget, int Pixels);

} // namespace fluvix
