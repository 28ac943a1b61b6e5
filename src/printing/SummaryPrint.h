#pragma once

#include "printing/PageDate.h"

#include <string>

namespace fluvix {

class DrawSurface;
struct SummaryDocument;

// The printed hydraulic summary: one portrait page, scaled 1000 x 1000 by
// the caller, with the page header, the title, the warnings and both tables,
// the rating rows in two blocks side by side when they are many. The font
// shrinks (to 4 pt at least) until everything fits the page. The caller
// ends the document.
void PrintSummary(DrawSurface& Page, const SummaryDocument& Doc, const std::string& Description,
                  const PrintDate& Today);

} // namespace fluvix
