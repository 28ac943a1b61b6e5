/*
 * Shows the computed water surface as a picture above a station table in one resizable widget. The
 * constructor creates the two children and their callbacks but neither places nor fills them:
 * LayoutIn does both, and resizeEvent repeats the placing. Picture and table read the workspace
 * when they are drawn or filled, so Fill has to run again after the results change.
 */
#include "plots/windows/WaterSurfaceWindow.h"

#include "model/Workspace.h"
#include "platform/widgets/ClientArea.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/QtGrid.h"
#include "platform/widgets/StatusReadout.h"
#include "platform/widgets/Twips.h"
#include "plots/PlotPictures.h"
#include "plots/WaterSurfacePlot.h"
#include "tables/WaterSurfaceGrid.h"

#include <cmath>

namespace fluvix {
namespace {

constexpr const char* Caption = "Water Surface Profile";
constexpr double PlotShare = 0.55;

int Round(double Value) {
    return static_cast<int>(std::lround(Value));
}

} // namespace

WaterSurfaceWindow::WaterSurfaceWindow(Workspace& W, QWidget* Parent) : QWidget(Parent), W(W) {
    setObjectName("WaterSurface");
    setWindowTitle(Caption);
    setAccessibleName(Caption);

    Plot = new PictureBox(this);
    Plot->setObjectName("Picture1");
    Plot->setAccessibleName(Caption);
    Plot->OnMouseMove = [this](double X, double) {
        ShowStatusReadout(this, QString::fromStdString(WaterSurfacePointerText(
                                    this->W.SurfacePlot, this->W.Surface, X)));
    };
    Plot->OnLeave = [this] { ShowStatusReadout(this, {}); };
    Plot->OnResize = [this] {
        // A resize redraws the picture if it was drawn for another size; the table's rows do not
        // depend on the size and are not refilled.
        if (Plot->DrawnForAnotherSize()) {
            Plot->Redraw(Drawing());
        }
    };
    Stations = new QtGrid(this);
    Stations->setObjectName("StationGrid");
    Stations->SetAccessibleName("Stations of the water-surface profile");
}

PictureBox& WaterSurfaceWindow::Picture() {
    return *Plot;
}

GridControl& WaterSurfaceWindow::Table() {
    return *Stations;
}

DrawJob WaterSurfaceWindow::Drawing() {
    // The job holds this, not a copy of the results, so it must not outlive the window.
    return [this](DrawSurface& S) { DrawWaterSurfacePicture(S, W); };
}

void WaterSurfaceWindow::LayoutIn(const QSize& Client) {
    FillClientArea(*this, Client);
    // Qt delays the resize event of a hidden widget and sends none for an unchanged size, so the
    // controls are placed here before Fill draws.
    LayoutControls();
    Fill();
}

void WaterSurfaceWindow::resizeEvent(QResizeEvent*) {
    LayoutControls();
}

void WaterSurfaceWindow::LayoutControls() {
    const int PlotHeight = Round(PlotShare * height());
    Plot->setGeometry(0, 0, width(), PlotHeight);
    const double Wt = PixelsToTwipsX(this, width());
    const double Top = PixelsToTwipsY(this, PlotHeight);
    const double Ht = PixelsToTwipsY(this, height());
    // Leaves 60 twips above and below the grid: it starts at Top + 60 and loses 120 of the
    // remaining height, held at 0 when the window is too low.
    Stations->SetGeometry(Round(0.01 * Wt), Round(Top + 60), Round(0.98 * Wt),
                          std::max(0, Round(Ht - Top - 120)));
}

void WaterSurfaceWindow::Fill() {
    Plot->Redraw(Drawing());
    FillWaterSurfaceGrid(W.Surface, W.Project.Units, *Stations);
}

} // namespace fluvix
