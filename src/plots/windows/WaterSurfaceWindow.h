#pragma once

#include "platform/UiServices.h"

#include <QSize>
#include <QWidget>

namespace fluvix {

struct Workspace;
class GridControl;
class PictureBox;
class QtGrid;

// The result window "Water Surface Profile": the plot of W.Surface (the
// picture Picture1, 55 % of the height, with the live read-out on the status
// line while the pointer is over it) above its station table (the grid
// StationGrid).
class WaterSurfaceWindow : public QWidget {
    Q_OBJECT

  public:
    explicit WaterSurfaceWindow(Workspace& W, QWidget* Parent = nullptr);

    // Fills the main window's client area of size Client and redraws.
    void LayoutIn(const QSize& Client);
    // Draws W.Surface and fills the table with it.
    void Fill();

    DrawJob Drawing();
    PictureBox& Picture();
    GridControl& Table();

  protected:
    void resizeEvent(QResizeEvent* Event) override;

  private:
    void LayoutControls();

    Workspace& W;
    PictureBox* Plot = nullptr;
    QtGrid* Stations = nullptr;
};

} // namespace fluvix
