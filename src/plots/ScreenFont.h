#pragma once

#include "platform/DrawSurface.h"

namespace fluvix {

// The window font every screen plot writes its text in; the plots themselves
// set no font, so the screen side sets this one on the picture.
inline constexpr const char* ScreenFontName = "MS Sans Serif";
inline constexpr double ScreenFontPoints = 8.25;
inline constexpr bool ScreenFontBold = true;

inline void SetScreenFont(DrawSurface& S) {
    S.SetFont(ScreenFontName, ScreenFontPoints, ScreenFontBold);
}

} // namespace fluvix
