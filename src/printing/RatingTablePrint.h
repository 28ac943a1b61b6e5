#pragma once

#include "printing/PageDate.h"

namespace fluvix {

class DrawSurface;
struct Workspace;

// The printed rating table: one portrait page, scaled 1000 x 1000 by the
// caller, with the header, the title of the shape and up to 72 rows of the
// rating table in a ruled frame. Like the rating-table view it first shows
// row 1 at depth 0 with no geometry, in the shared table. The caller ends
// the document.
void PrintRatingTable(DrawSurface& Page, Workspace& W, const PrintDate& Today);

} // namespace fluvix
