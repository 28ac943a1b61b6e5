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

// PrintAt over a box of the picture's own colour the size of the text, so
// that no grid line drawn before runs through it.
inline void PrintOnBackground(DrawSurface& S, double X, double Y, const std::string& Text) {
    S.FillBox(X, Y, X + S.TextWidth(Text), Y + S.TextHeight(Text), PaletteColour::Background);
    PrintAt(S, X, Y, Text);
}

} // namespace fluvix
