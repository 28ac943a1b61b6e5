#pragma once

#include "printing/PageDate.h"

namespace fluvix {

class DrawSurface;
struct Workspace;

// The printed rating curve: one landscape page, scaled 1000 x 1000 by the
// caller, with the header and the rating plot in black, its axes and curve
// in width 5. Works on its own axis values; the screen plots' PlotState is
// left as it was. The caller ends the document.
void PrintRatingPlot(DrawSurface& Page, const Workspace& W, const PrintDate& Today);

} // namespace fluvix
