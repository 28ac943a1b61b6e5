#pragma once

#include <string>

namespace fluvix {

class DrawSurface;

// Prints Text at height Y, centred in the column from Left to Left + Width.
void PrintCentredIn(DrawSurface& Page, double Left, double Width, double Y,
                    const std::string& Text);

// Text as it fits in Width in the page's font: whole, or its longest start
// (whole characters, trailing blanks dropped) followed by "…" that does.
std::string FittedText(const DrawSurface& Page, const std::string& Text, double Width);

} // namespace fluvix
