#pragma once

#include <QSize>

namespace fluvix {

// The primary screen's size in pixels (800 x 600 when there is no screen).
QSize PrimaryScreenSize();

} // namespace fluvix
