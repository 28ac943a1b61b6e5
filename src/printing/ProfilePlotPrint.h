#pragma once

#include "printing/PageDate.h"

#include <cstdint>

namespace fluvix {

class DrawSurface;
struct Workspace;

// The printed profile of flow Flow in one half of a portrait page scaled
// 1000 x 2000: Offset 0 starts the page with the header and fills the upper
// half; Offset 1000 draws a separator line at y 1000 and fills the lower
// half. All black, every y shifted by Offset. Works on its own axis values;
// the screen plots' PlotState is left as it was. A flow without a profile of
// some length gets its page furniture and title only.
void PrintProfilePlot(DrawSurface& Page, const Workspace& W, std::int16_t Flow, double Offset,
                      const PrintDate& Today);

} // namespace fluvix
