#pragma once

namespace fluvix {

struct SummaryTable;
class GridControl;

// Fills Grid, already placed in its window, with a table of the hydraulic
// summary: its heading rows fixed, its first column fixed when it names the
// rows (NamesRows), NameWidth twips wide, and the other columns sharing the
// rest of the grid's width, never less than MinColWidth twips.
void FillSummaryGrid(const SummaryTable& Table, bool NamesRows, int NameWidth, GridControl& Grid);
inline constexpr int MinColWidth = 900;

} // namespace fluvix
