#pragma once

#include <QSize>
#include <QWidget>

class QLabel;

namespace fluvix {

struct Workspace;
class GridControl;
class QtGrid;

// The rating-table window "Rating CurveTable": the title label RatLabel over
// the grid RatGrid, which shows the area, velocity and discharge of each
// subsection and the total discharge at every depth of W.Rating.
class RatTabWindow : public QWidget {
    Q_OBJECT

  public:
    explicit RatTabWindow(Workspace& W, QWidget* Parent = nullptr);

    // Fills the main window's client area of size Client (the MDI frame
    // around the window when there is one, else the window itself); the grid
    // and label take their shares of the window's inner size. Column widths
    // keep the values Fill gave them.
    void LayoutIn(const QSize& Client);

    // Sets the title from the shape, zeroes row 1's depth and geometry and
    // fills the grid from W.Rating, column widths from the grid's width now.
    void Fill();

    GridControl& Grid();

  protected:
    void resizeEvent(QResizeEvent* Event) override;

  private:
    // Grid and label in shares of the window's inner size.
    void LayoutControls();

    Workspace& W;
    QLabel* Title = nullptr;
    QtGrid* Table = nullptr;
};

} // namespace fluvix
