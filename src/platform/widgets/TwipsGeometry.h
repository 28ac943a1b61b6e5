#pragma once

class QWidget;

namespace fluvix {

// Places Widget inside its parent at a rectangle given in twips.
void SetTwipsGeometry(QWidget& Widget, double Left, double Top, double Width, double Height);

// Gives Window a fixed inner size of the given shares of its screen's size
// and centres it on the screen. False when there is no screen to measure.
bool SizeFromScreen(QWidget& Window, double WidthShare, double HeightShare);

} // namespace fluvix
