#pragma once

#include "printing/PageDate.h"

#include <string>

namespace fluvix {

class DrawSurface;

// The header line of every printed page, in Arial 10 pt bold: the product
// title at the drawing position, then the description 60 units after the
// title's width and "Date : yy-mm-dd" ending 10 units from the right edge,
// both at height Y. Leaves the header font set.
void PrintHeaderAtPosition(DrawSurface& Page, const std::string& Description,
                           const PrintDate& Today, double Y);

// The header of the printed plots and tables: the title at (50, 50), the
// description and the date at height Y.
void PrintPlotHeader(DrawSurface& Page, const std::string& Description, const PrintDate& Today,
                     double Y);

} // namespace fluvix
