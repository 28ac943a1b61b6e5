/*
 * Runs the rating curve window, whose picture is redrawn whole by one job. LayoutIn, Draw and a
 * change of size lead to the same Redraw, and the pointer handlers read the workspace that the job
 * draws from. A mouse-up first updates the read-out and then, if that succeeds, opens the section
 * window.
 */
#include "plots/windows/RatPlotWindow.h"

#include "model/Workspace.h"
#include "platform/widgets/ClientArea.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/StatusReadout.h"
#include "plots/PlotPictures.h"
#include "plots/PlotReadouts.h"
#include "plots/PointerReadout.h"
#include "plots/windows/XSPlot.h"

#include <cmath>

namespace fluvix {
namespace {

constexpr const char* Caption = "Rating Curve";

} // namespace

RatPlotWindow::RatPlotWindow(Workspace& W, UiServices& Ui, QWidget* Parent)
    : QWidget(Parent), OpenSection(ShowXSPlot), W(W), Ui(Ui) {
    setObjectName("RatPlot");
    setWindowTitle(Caption);
    setAccessibleName(Caption);

    Plot = new PictureBox(this);
    Plot->setObjectName("Picture1");
    Plot->setAccessibleName(Caption);
    Plot->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, double X, double) {
        OnMouseUp(X);
    };
    Plot->OnMouseMove = [this](double X, double) {
        ShowStatusReadout(this, QString::fromStdString(RatingPointerText(
                                    this->W.Plot, this->W.Rating, this->W.Project, X)));
    };
    Plot->OnLeave = [this] { ShowStatusReadout(this, {}); };
    // A picture drawn for another size is drawn again for the new one.
    Plot->OnResize = [this] {
        // Redraws only when the held picture was made for another size, so a resize event alone
        // costs no drawing.
        if (Plot->DrawnForAnotherSize()) {
            Draw();
        }
    };
}

PictureBox& RatPlotWindow::Picture() {
    return *Plot;
}

void RatPlotWindow::LayoutIn(const QSize& Client) {
    FillClientArea(*this, Client);
    LayoutControls();
    Draw();
}

void RatPlotWindow::resizeEvent(QResizeEvent*) {
    LayoutControls();
}

void RatPlotWindow::LayoutControls() {
    // The top 0.12 of the height stays empty: at 500 the picture starts at 60 and is 440 high.
    const int Top = static_cast<int>(std::lround(0.12 * height()));
    Plot->setGeometry(0, Top, width(), height() - Top);
}

DrawJob RatPlotWindow::Drawing() {
    // Captures only this, so the rating data are read when the job runs, not when it is made; the
    // window must still exist then.
    return [this](DrawSurface& S) { DrawRatingPicture(S, W); };
}

void RatPlotWindow::Draw() {
    Plot->Redraw(Drawing());
}

void RatPlotWindow::OnMouseUp(double X) {
    if (RatingReadout(W.Plot, W.App, W.Rating, W.Project, X) && OpenSection) {
        OpenSection(W, Ui, this);
    }
}

} // namespace fluvix
