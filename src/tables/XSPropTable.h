#pragma once

#include "model/ProjectData.h"

#include <string>

namespace fluvix {

struct Workspace;
class GridControl;

// The title of the cross-section properties window, with its leading blank:
// " XS Properties for Rectangular Channel".
std::string XSPropTitle(ChannelShape Shape);

// Fills Grid, already placed in its window, with the depth table: two
// heading rows, one fixed elevation column, every value "0.000". Zeroes the
// depth and geometry of table row 1 first, so the zero-depth row shows and
// stays zero. Every column is 0.1 x (grid width - 255) twips wide. False,
// with the cells written so far left as they are, when the grid is too
// narrow for its columns or the table's row count lies outside its capacity.
bool FillXSPropTable(Workspace& W, GridControl& Grid);

} // namespace fluvix
