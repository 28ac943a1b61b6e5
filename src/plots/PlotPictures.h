#pragma once

#include <vector>

namespace fluvix {

class DrawSurface;
struct Workspace;

// The plot pictures as the windows, the clipboard and the batch tool
// draw them: a cleared picture of 1000 by 1000 user units in the screen font.

// The rating curve plot.
void DrawRatingPicture(DrawSurface& S, Workspace& W);
// The profile plots of Flows, in order on one picture (a later flow on top).
void DrawProfilePicture(DrawSurface& S, Workspace& W, const std::vector<int>& Flows);
// The water-surface profile window's plot of W.Surface, on W.SurfacePlot.
void DrawWaterSurfacePicture(DrawSurface& S, Workspace& W);
// The cross-section plot for W.App.XSPlotSource and W.Plot's outline.
void DrawSectionPicture(DrawSurface& S, Workspace& W);

} // namespace fluvix
