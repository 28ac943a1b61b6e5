#pragma once

#include "printing/PageDate.h"

namespace fluvix {

class DrawSurface;
struct Workspace;

// The Print command after the printer dialog: the documents of the current
// view on Printer, each set up in orientation and user scale and ended.
// 1 rating table: the input report, then the rating table (two documents);
// 2 rating curve plot; 3 results and profile tables; 4 the profile plots,
// two flows a page, each page a document of its own; 5 the hydraulic
// summary, one portrait page; 0 nothing. With no
// flows the profile plots send nothing.
void PrintCurrentView(DrawSurface& Printer, Workspace& W, const PrintDate& Today);

} // namespace fluvix
