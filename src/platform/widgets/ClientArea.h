#pragma once

#include <QSize>

class QWidget;

namespace fluvix {

// Places a result window over the whole client area of the main window, of
// size Client, at its top-left corner: the MDI frame around the window when
// it has one, else the window itself. When this returns the window has its
// new inner size, shown or not.
void FillClientArea(QWidget& Window, const QSize& Client);

} // namespace fluvix
