#pragma once

#include "platform/DrawSurface.h"

#include <string>

namespace fluvix {

// Prints Text with its top-left corner at (X, Y), the way every plot label
// is placed.
inline void PrintAt(DrawSurface& S, double X, double Y, const std::string& Text) {
    S.SetPosition(X, Y);
    S.PrintText(Text);
}

} // namespace fluvix
