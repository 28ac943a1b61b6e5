#pragma once

class QWidget;

namespace fluvix {

// Moves a window to the centre of its screen (of the primary screen when it
// has none yet).
void CentreOnScreen(QWidget& Window);

} // namespace fluvix
