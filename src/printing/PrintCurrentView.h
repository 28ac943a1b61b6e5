#pragma once

#include "printing/PageDate.h"

namespace fluvix {

class DrawSurface;
struct Workspace;

// The Print command after the printer dialog: the documents of the current
// view on Printer, each set up in orientation and user scale and ended.
// The rating table view: the input report, then the rating table (two
// documents); the rating curve plot; the results and profile tables; the
// profile plots, two flows a page, each page a document of its own; the
// hydraulic summary, one portrait page; the water-surface profile, its plot
// over its station table on one portrait page; without a view nothing. With no
// flows the profile plots send nothing.
void PrintCurrentView(DrawSurface& Printer, Workspace& W, const PrintDate& Today);

} // namespace fluvix
