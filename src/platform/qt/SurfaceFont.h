#pragma once

#include <QFont>

#include <string>

namespace fluvix {

// The Qt font for a font the pictures and pages ask for, at Points on the
// device it is used on. "Arial" is served by the metric-compatible Liberation
// Sans and the old screen font "MS Sans Serif" by the same sans; any other
// name is tried as it is, with those as fallbacks.
QFont SurfaceFont(const std::string& Name, double Points, bool Bold);

} // namespace fluvix
