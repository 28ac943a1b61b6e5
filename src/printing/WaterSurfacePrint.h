#pragma once

#include "printing/PageDate.h"

namespace fluvix {

class DrawSurface;
struct Workspace;

// The water-surface profile window on one portrait page scaled 1000 x 2000:
// the page header, the plot of W.Surface in the upper half and the station
// table in the lower half, in Arial 6 pt. Works on its own axis values; the
// screen's are left as they were.
void PrintWaterSurface(DrawSurface& Page, const Workspace& W, const PrintDate& Today);

} // namespace fluvix
