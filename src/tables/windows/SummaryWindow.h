#pragma once

#include <QSize>
#include <QWidget>

class QLabel;

namespace fluvix {

struct Workspace;
class GridControl;
class QtGrid;

// The result window "Hydraulic Summary": the warnings SummaryWarnings over
// the grid FlowGrid (a column per flow), the grid RowGrid (a row per
// rating row) and under it the grid CapacityGrid (the capacity at bank-full),
// from the summary of the calculated project's profiles.
class SummaryWindow : public QWidget {
    Q_OBJECT

  public:
    explicit SummaryWindow(Workspace& W, QWidget* Parent = nullptr);

    // Fills the main window's client area of size Client; the warnings and
    // grids take their shares of the window's inner size.
    void LayoutIn(const QSize& Client);

    // Summarizes W and fills the warnings and the grids.
    void Fill();

    GridControl& FlowGrid();
    GridControl& RowGrid();

  protected:
    void resizeEvent(QResizeEvent* Event) override;

  private:
    void LayoutControls();

    Workspace& W;
    QLabel* Warnings = nullptr;
    QtGrid* Flows = nullptr;
    QtGrid* Rows = nullptr;
    QtGrid* Capacity = nullptr;
};

} // namespace fluvix
