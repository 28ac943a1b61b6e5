#pragma once

#include "platform/UiServices.h"

#include <QSize>
#include <QWidget>

#include <functional>

namespace fluvix {

struct Workspace;
class PictureBox;

// The rating curve plot window "Rating Curve": the picture Picture1 below
// an empty strip. A mouse-up on the picture picks the discharge under it and
// opens the cross-section plot with the water surface at that discharge.
class RatPlotWindow : public QWidget {
    Q_OBJECT

  public:
    RatPlotWindow(Workspace& W, UiServices& Ui, QWidget* Parent = nullptr);

    // Fills the main window's client area of size Client (the MDI frame
    // around the window when there is one, else the window itself), puts
    // the picture over the lower 0.88 of the inner height and redraws.
    void LayoutIn(const QSize& Client);

    // Draws the rating curve of W.Rating into the picture.
    void Draw();

    // The read-out of a mouse-up at X (user units, 0 to 1000) on the
    // picture: opens the cross-section plot when X lies on the discharge axis.
    void OnMouseUp(double X);

    // What the picture shows, for the clipboard and for redrawing.
    DrawJob Drawing();
    PictureBox& Picture();

    // Opens the cross-section plot; ShowXSPlot unless a test replaces it.
    std::function<void(Workspace&, UiServices&, QWidget*)> OpenSection;

  protected:
    void resizeEvent(QResizeEvent* Event) override;

  private:
    void LayoutControls();

    Workspace& W;
    UiServices& Ui;
    PictureBox* Plot = nullptr;
};

} // namespace fluvix
