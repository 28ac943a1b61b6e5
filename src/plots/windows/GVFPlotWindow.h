#pragma once

#include "platform/UiServices.h"

#include <QSize>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;

namespace fluvix {

struct Workspace;
class PictureBox;

// The profile plot window "Profile Plot": along the top the label Label1
// ("Profile"), the flow buttons Push_0 .. Push_4 (one exclusive group,
// button k shows flow k + 1) and QLabel with the discharge shown; below them
// the picture Picture1. A mouse-up on the picture picks the station under it
// and opens the cross-section plot as the section lies there.
class GVFPlotWindow : public QWidget {
    Q_OBJECT

  public:
    GVFPlotWindow(Workspace& W, UiServices& Ui, QWidget* Parent = nullptr);

    // Fills the main window's client area of size Client (the MDI frame
    // around the window when there is one, else the window itself), lays
    // the strip and the picture out and redraws flow W.App.PlotFlow alone.
    void LayoutIn(const QSize& Client);

    // The first showing: the buttons of flows 1..FlowCount become visible,
    // the first is pressed and flow 1 drawn (PlotFlow = 1). With no flows no
    // button shows, the label is empty and the picture blank.
    void Load();

    // A flow button's click: the label shows flow Flow's discharge, the
    // picture is cleared and shows flow Flow alone, PlotFlow = Flow.
    void ChooseFlow(int Flow);

    // Draws flow Flow over what the picture holds now; the profile plot
    // command uses it with W.App.PlotFlow.
    void DrawFlow(int Flow);

    // The read-out of a mouse-up at X (user units, 0 to 1000) on the
    // picture: opens the cross-section plot when X lies on the station axis.
    void OnMouseUp(double X);

    // What the picture shows, for the clipboard and for redrawing.
    DrawJob Drawing();
    PictureBox& Picture();
    QPushButton* FlowButton(int Index) const { return Push[Index]; }

    // Opens the cross-section plot; ShowXSPlot unless a test replaces it.
    std::function<void(Workspace&, UiServices&, QWidget*)> OpenSection;

  protected:
    void resizeEvent(QResizeEvent* Event) override;

  private:
    void LayoutControls();
    // The picture redrawn from blank with flow PlotFlow.
    void RedrawPlotFlow();

    Workspace& W;
    UiServices& Ui;
    QWidget* Strip = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* FlowLabel = nullptr;
    std::array<QPushButton*, 5> Push{};
    QButtonGroup* Flows = nullptr;
    PictureBox* Plot = nullptr;
    // The flows the picture holds since it was last cleared, in drawing order.
    std::vector<int> Shown;
};

} // namespace fluvix
