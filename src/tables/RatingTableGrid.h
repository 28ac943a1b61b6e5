#pragma once

#include "model/ProjectData.h"

#include <string>

namespace fluvix {

struct Workspace;
class GridControl;

// The title of the rating-table window, with its leading blank:
// " Rating Curve Table for Rectangular Channel".
std::string RatingTableTitle(ChannelShape Shape);

// Fills Grid, already placed in its window, with the rating table: two
// heading rows, one fixed elevation column, every value "0.000" as the
// clipboard text has it. Zeroes the depth and geometry of table row 1 first.
// Every column is (grid width - 300) / 11 twips wide, never less than 0.
void FillRatingGrid(Workspace& W, GridControl& Grid);

} // namespace fluvix
