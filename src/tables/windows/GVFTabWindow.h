#pragma once

#include <QSize>
#include <QWidget>

class QLabel;

namespace fluvix {

struct Workspace;
class GridControl;
class QtGrid;

// The profile table window "GVF Profile Table": the results grid ResGrid
// (discharge, tailwater elevation, normal and critical depth of every flow)
// under the label ResLabel, and the profile grid ProfGrid (station and
// water-surface elevation of every profile point) under ProfLabel.
class GVFTabWindow : public QWidget {
    Q_OBJECT

  public:
    explicit GVFTabWindow(Workspace& W, QWidget* Parent = nullptr);

    // Fills the main window's client area of size Client (the MDI frame
    // around the window when there is one, else the window itself) and lays
    // the grids and labels out in shares of the inner size, without refilling.
    void LayoutIn(const QSize& Client);

    // Fills both grids from the flows of W.Project and W.Profiles; with no
    // flows the results grid keeps only its names and the profile grid has
    // no columns.
    void Fill();

    GridControl& ResultsGrid();
    GridControl& ProfileGrid();

  protected:
    void resizeEvent(QResizeEvent* Event) override;

  private:
    void LayoutControls();

    Workspace& W;
    QLabel* ResLabel = nullptr;
    QLabel* ProfLabel = nullptr;
    QtGrid* ResGrid = nullptr;
    QtGrid* ProfGrid = nullptr;
};

} // namespace fluvix
