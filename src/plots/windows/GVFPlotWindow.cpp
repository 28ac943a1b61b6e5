/*
 * Runs the profile plot window: a strip of flow buttons above a picture that can hold several
 * flows at once. Shown lists the flows in the picture; RedrawPlotFlow cuts it to one and DrawFlow
 * adds to it, and both then hand the job from Drawing to the picture. PlotFlow in the shared
 * workspace is the flow that a fresh layout returns to, so it has to be set before RedrawPlotFlow
 * is called. Pointer moves and mouse-ups read the same workspace.
 */
#include "plots/windows/GVFPlotWindow.h"

#include "model/Workspace.h"
#include "platform/widgets/ClientArea.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/StatusReadout.h"
#include "plots/PlotPictures.h"
#include "plots/PlotReadouts.h"
#include "plots/PointerReadout.h"
#include "plots/windows/FlowLabelText.h"
#include "plots/windows/XSPlot.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace fluvix {
namespace {

constexpr const char* Caption = "Profile Plot";

// The strip's labels: "MS Sans Serif" 12 pt bold in blue.
void StyleStripLabel(QLabel& Label) {
    QFont Font("MS Sans Serif", 12, QFont::Bold);
    Label.setFont(Font);
    QPalette Colours = Label.palette();
    Colours.setColor(QPalette::WindowText, Qt::blue);
    Label.setPalette(Colours);
}

} // namespace

// Keeps references to W and Ui, so both must outlive the window. The buttons are created hidden;
// Load shows those that have a flow.
GVFPlotWindow::GVFPlotWindow(Workspace& W, UiServices& Ui, QWidget* Parent)
    : QWidget(Parent), OpenSection(ShowXSPlot), W(W), Ui(Ui) {
    setObjectName("GVFPlot");
    setWindowTitle(Caption);
    setAccessibleName(Caption);

    Strip = new QWidget(this);
    Strip->setObjectName("Strip");
    auto* Row = new QHBoxLayout(Strip);
    Label1 = new QLabel("Profile", Strip);
    Label1->setObjectName("Label1");
    StyleStripLabel(*Label1);
    Row->addWidget(Label1);
    Row->addSpacing(12);

    Flows = new QButtonGroup(this);
    Flows->setExclusive(true);
    for (int K = 0; K < static_cast<int>(Push.size()); ++K) {
        const QString Face = QString("Flow %1").arg(K + 1);
        auto* Button = new QPushButton(Face, Strip);
        Button->setObjectName(QString("Push_%1").arg(K));
        Button->setAccessibleName(Face);
        Button->setCheckable(true);
        Button->setAutoDefault(false);
        Button->hide();
        Flows->addButton(Button, K);
        Row->addWidget(Button);
        Push[K] = Button;
    }
    // Button ids start at 0 and flows at 1. idClicked follows a click but not setChecked, so
    // ChooseFlow can press a button without calling itself again.
    connect(Flows, &QButtonGroup::idClicked, this, [this](int K) { ChooseFlow(K + 1); });

    Row->addSpacing(12);
    FlowLabel = new QLabel(Strip);
    FlowLabel->setObjectName("QLabel");
    StyleStripLabel(*FlowLabel);
    Row->addWidget(FlowLabel);
    Row->addStretch(1);

    Plot = new PictureBox(this);
    Plot->setObjectName("Picture1");
    Plot->setAccessibleName(Caption);
    Plot->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, double X, double) {
        OnMouseUp(X);
    };
    // The constructor's parameter W hides the member, and only this is captured, so the lambda has
    // to name this->W.
    Plot->OnMouseMove = [this](double X, double) {
        ShowStatusReadout(this, QString::fromStdString(ProfilePointerText(
                                    this->W.Plot, this->W.Profiles, this->W.Plot.DrawnFlow, X)));
    };
    Plot->OnLeave = [this] { ShowStatusReadout(this, {}); };
    // A picture drawn for another size is drawn again for the new one.
    Plot->OnResize = [this] {
        if (Plot->DrawnForAnotherSize()) {
            Plot->Redraw(Drawing());
        }
    };
}

PictureBox& GVFPlotWindow::Picture() {
    return *Plot;
}

// Lays the controls out before redrawing, without waiting for a resize event, which Qt holds back
// while a widget is hidden. Flows laid over the picture are dropped here.
void GVFPlotWindow::LayoutIn(const QSize& Client) {
    FillClientArea(*this, Client);
    LayoutControls();
    RedrawPlotFlow();
}

void GVFPlotWindow::resizeEvent(QResizeEvent*) {
    LayoutControls();
}

void GVFPlotWindow::LayoutControls() {
    // A height of 500 gives a strip of 60 and a picture of 440. Taking the rest by subtraction
    // leaves no gap from rounding.
    const int Top = static_cast<int>(std::lround(0.12 * height()));
    Strip->setGeometry(0, 0, width(), Top);
    Plot->setGeometry(0, Top, width(), height() - Top);
}

void GVFPlotWindow::Load() {
    // More flows than buttons show only the first five, and a negative count acts as 0.
    const int Count = std::clamp<int>(W.Project.FlowCount, 0, static_cast<int>(Push.size()));
    for (int K = 0; K < static_cast<int>(Push.size()); ++K) {
        Push[K]->setVisible(K < Count);
    }
    if (Count > 0) {
        ChooseFlow(1);
        return;
    }
    // Nothing to show: no discharge, a blank picture.
    FlowLabel->clear();
    FlowLabel->setAccessibleName(QString());
    // Set here directly because ChooseFlow refuses flow 1 when there are no flows.
    W.App.PlotFlow = 1;
    RedrawPlotFlow();
}

void GVFPlotWindow::ChooseFlow(int Flow) {
    // A flow without a button is ignored, leaving button, label, PlotFlow and picture unchanged.
    if (Flow < 1 || Flow > std::min<int>(W.Project.FlowCount, static_cast<int>(Push.size()))) {
        return;
    }
    Push[Flow - 1]->setChecked(true);
    const QString Text = QString::fromStdString(FlowLabelText(W.Project, Flow));
    FlowLabel->setText(Text);
    FlowLabel->setAccessibleName(Text);
    W.App.PlotFlow = static_cast<std::int16_t>(Flow);
    RedrawPlotFlow();
}

void GVFPlotWindow::RedrawPlotFlow() {
    Shown.assign(1, W.App.PlotFlow);
    Plot->Redraw(Drawing());
}

// Leaves PlotFlow, the pressed button and the label alone. With flows 1 and 3 shown, drawing 1
// again gives the order 3, 1.
void GVFPlotWindow::DrawFlow(int Flow) {
    // The picture is redone from the drawings since it was last cleared, in
    // order; a flow drawn again comes on top.
    Shown.erase(std::remove(Shown.begin(), Shown.end(), Flow), Shown.end());
    Shown.push_back(Flow);
    Plot->Redraw(Drawing());
}

// The job owns a copy of Shown, so later changes to the list do not alter it. It reaches W through
// this when it runs, so it must not outlive the window.
DrawJob GVFPlotWindow::Drawing() {
    return [this, Flows = Shown](DrawSurface& S) { DrawProfilePicture(S, W, Flows); };
}

void GVFPlotWindow::OnMouseUp(double X) {
    // The read-out runs first, even when OpenSection is empty; testing OpenSection avoids calling
    // an empty std::function, which would throw.
    if (ProfileReadout(W.Plot, W.App, W.Profiles, W.Project, X) && OpenSection) {
        OpenSection(W, Ui, this);
    }
}

} // namespace fluvix
