/*
 * Gives each plot the same prepared surface and the workspace parts it draws from; what a plot
 * stores in W.Plot outlasts the picture, ready for later pointer and click look-ups.
 */
#include "plots/PlotPictures.h"

#include "model/Workspace.h"
#include "platform/DrawSurface.h"
#include "plots/ProfilePlot.h"
#include "plots/RatingPlot.h"
#include "plots/ScreenFont.h"
#include "plots/SectionPlot.h"
#include "plots/WaterSurfacePlot.h"

#include <cstdint>

namespace fluvix {
namespace {

void StartPicture(DrawSurface& S) {
    S.SetUserScale(1000, 1000);
    S.Clear();
    // Plots place labels by measured text width, so the font has to be in force before they run.
    SetScreenFont(S);
}

} // namespace

void DrawRatingPicture(DrawSurface& S, Workspace& W) {
    StartPicture(S);
    DrawRatingPlot(S, W.Plot, W.Rating, W.Project);
}

void DrawProfilePicture(DrawSurface& S, Workspace& W, const std::vector<int>& Flows) {
    StartPicture(S);
    for (const int Flow : Flows) {
        // DrawProfilePlot does not clear, so the flows overlay; each drawable one rescales the
        // axes to itself, and DrawnFlow is left at the last of them.
        DrawProfilePlot(S, W.Plot, W.Profiles, W.Project, static_cast<std::int16_t>(Flow));
    }
}

void DrawWaterSurfacePicture(DrawSurface& S, Workspace& W) {
    StartPicture(S);
    DrawWaterSurfacePlot(S, W.SurfacePlot, W.Surface, W.Project.Units, 0);
}

void DrawSectionPicture(DrawSurface& S, Workspace& W) {
    StartPicture(S);
    DrawSectionWindow(S, W.Plot, W.App);
}

} // namespace fluvix
