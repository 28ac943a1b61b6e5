#pragma once

#include <string>

namespace fluvix {

class DrawSurface;

// Prints Text at height Y, centred in the column from Left to Left + Width.
void PrintCentredIn(DrawSurface& Page, double Left, double Width, double Y,
                    const std::string& Text);

} // namespace fluvix
