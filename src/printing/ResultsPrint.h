#pragma once

#include "printing/PageDate.h"

namespace fluvix {

class DrawSurface;
struct Workspace;

// The printed results and profile tables: one landscape page, scaled
// 1000 x 1000 by the caller, with the discharge, tailwater, normal and
// critical depth of every flow and the stations and water-surface elevations
// of every profile side by side. The caller ends the document.
void PrintResults(DrawSurface& Page, const Workspace& W, const PrintDate& Today);

} // namespace fluvix
