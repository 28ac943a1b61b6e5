#include "platform/widgets/PictureBox.h"
#include "plots/windows/FlowLabelText.h"
#include "plots/windows/GVFPlotWindow.h"
#include "plots/windows/RatPlotWindow.h"
#include "support/ComputedProject.h"
#include "support/RecordingSurface.h"
#include "support/ScriptedUi.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fluvix::test {
namespace {

// Records each opening of the cross-section plot instead of showing it.
struct SectionOpenings {
    int Count = 0;
    QWidget* Parent = nullptr;
    std::function<void(Workspace&, UiServices&, QWidget*)> Opener() {
        return [this](Workspace&, UiServices&, QWidget* Over) {
            ++Count;
            Parent = Over;
        };
    }
};

// The pixel of the picture at user x X, half way down.
QPoint PixelAt(const PictureBox& Picture, double X) {
    return QPoint(static_cast<int>(std::lround(X / 1000 * Picture.width())), Picture.height() / 2);
}

int TitlesOf(const RecordingSurface& S, const std::string& Type) {
    return static_cast<int>(S.TextsEqual("Flow Description : " + Type).size());
}

// Q(1.0 m) = 5.003175289998986 and Q(1.2 m) = 6.562786320347515 in the
// independent computation; half way between them the depth is 1.1 m.
TEST(RatPlotWindow, ClickOnTheCurveOpensTheSectionAtThatDischarge) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    ScriptedUi Ui;
    RatPlotWindow Window(W, Ui);
    SectionOpenings Opened;
    Window.OpenSection = Opened.Opener();
    Window.LayoutIn(QSize(900, 600));
    Window.show();

    EXPECT_EQ(Window.objectName(), "RatPlot");
    EXPECT_EQ(Window.windowTitle(), "Rating Curve");
    PictureBox& Picture = Window.Picture();
    EXPECT_EQ(Picture.geometry(), QRect(0, 72, 900, 528));
    EXPECT_EQ(Picture.Image().deviceIndependentSize(), QSizeF(900, 528));

    const double Q = (5.003175289998986 + 6.562786320347515) / 2;
    ASSERT_GT(W.Plot.QAxisMax, Q);
    Window.OnMouseUp(200 + 700 * Q / W.Plot.QAxisMax);
    EXPECT_EQ(Opened.Count, 1);
    EXPECT_EQ(Opened.Parent, &Window);
    EXPECT_EQ(W.App.XSPlotSource, SectionSource::RatingClick);
    EXPECT_NEAR(W.Plot.ReadoutQ, Q, 1e-9);
    EXPECT_NEAR(W.Plot.ReadoutWSElev, 101.1, 1e-9);
    EXPECT_EQ(W.Plot.SectionRaise, 0);

    // A real mouse release on the picture: any button, only x counts.
    const QPoint At = PixelAt(Picture, 550);
    QTest::mouseClick(&Picture, Qt::RightButton, {}, At);
    EXPECT_EQ(Opened.Count, 2);
    EXPECT_NEAR(W.Plot.ReadoutQ, (At.x() * 1000.0 / Picture.width() - 200) / 700 * W.Plot.QAxisMax,
                1e-9);
    EXPECT_TRUE(Ui.Messages.empty());
}

// At or left of the axis start, and right of its end, nothing opens.
TEST(RatPlotWindow, ClickOffTheDischargeAxisDoesNothing) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    ScriptedUi Ui;
    RatPlotWindow Window(W, Ui);
    SectionOpenings Opened;
    Window.OpenSection = Opened.Opener();
    Window.LayoutIn(QSize(900, 600));
    for (const double X : {0.0, 150.0, 200.0, 901.0, 990.0}) {
        W.Plot.ReadoutQ = -1;
        Window.OnMouseUp(X);
        EXPECT_EQ(Opened.Count, 0) << X;
        EXPECT_EQ(W.Plot.ReadoutQ, -1) << X;
    }
}

// Three flows: three buttons, the first pressed, flow 1 drawn; the second
// button shows flow 2 alone.
TEST(GVFPlotWindow, FlowButtonsChooseTheFlowShown) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    ScriptedUi Ui;
    GVFPlotWindow Window(W, Ui);
    Window.LayoutIn(QSize(900, 600));
    Window.Load();
    Window.show();

    EXPECT_EQ(Window.objectName(), "GVFPlot");
    EXPECT_EQ(Window.windowTitle(), "Profile Plot");
    EXPECT_EQ(Window.findChild<QLabel*>("Label1")->text(), "Profile");
    auto* FlowLabel = Window.findChild<QLabel*>("QLabel");
    ASSERT_NE(FlowLabel, nullptr);
    EXPECT_EQ(FlowLabel->text(), "Q =  25 cms");
    for (int K = 0; K < 5; ++K) {
        auto* Button = Window.findChild<QPushButton*>(QString("Push_%1").arg(K));
        ASSERT_NE(Button, nullptr);
        EXPECT_EQ(Button->isVisible(), K < 3) << K;
        EXPECT_EQ(Button->isChecked(), K == 0) << K;
        EXPECT_EQ(Button->accessibleName(), QString("Flow %1").arg(K + 1));
    }
    EXPECT_EQ(W.App.PlotFlow, 1);
    EXPECT_EQ(W.Plot.DrawnFlow, 1);

    QTest::mouseClick(Window.FlowButton(1), Qt::LeftButton);
    EXPECT_FALSE(Window.FlowButton(0)->isChecked());
    EXPECT_TRUE(Window.FlowButton(1)->isChecked());
    EXPECT_EQ(FlowLabel->text(), "Q =  60 cms");
    EXPECT_EQ(W.App.PlotFlow, 2);
    EXPECT_EQ(W.Plot.DrawnFlow, 2);
    RecordingSurface Shown;
    Window.Drawing()(Shown);
    EXPECT_EQ(TitlesOf(Shown, "M2"), 1);
    EXPECT_EQ(TitlesOf(Shown, "Mild - Normal"), 0);

    // The profile plot command draws PlotFlow again; a resize redraws it
    // alone at the new size.
    Window.DrawFlow(W.App.PlotFlow);
    Window.LayoutIn(QSize(1200, 800));
    EXPECT_EQ(Window.Picture().Image().deviceIndependentSize(), QSizeF(1200, 704));
    RecordingSurface Resized;
    Window.Drawing()(Resized);
    EXPECT_EQ(TitlesOf(Resized, "M2"), 1);
    EXPECT_EQ(Resized.OfKind(DrawOp::Kind::Text).size(), Shown.OfKind(DrawOp::Kind::Text).size());
    EXPECT_EQ(W.App.PlotFlow, 2);
    EXPECT_TRUE(Ui.Messages.empty());
}

// Flow 2 reaches station 300 at its fourth point, 103.1823842802091 m, in
// the independent computation; the bed there lies 0.0008 x 300 m higher.
TEST(GVFPlotWindow, ClickOnTheProfileOpensTheSectionAtThatStation) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    ScriptedUi Ui;
    GVFPlotWindow Window(W, Ui);
    SectionOpenings Opened;
    Window.OpenSection = Opened.Opener();
    Window.LayoutIn(QSize(900, 600));
    Window.Load();
    Window.ChooseFlow(2);

    const double Length = W.Plot.ProfileLength;
    EXPECT_NEAR(Length, 1819.3236400194462, 1e-9);
    Window.OnMouseUp(800 - 600 * 300 / Length);
    EXPECT_EQ(Opened.Count, 1);
    EXPECT_EQ(Opened.Parent, &Window);
    EXPECT_EQ(W.App.XSPlotSource, SectionSource::ProfileClick);
    EXPECT_NEAR(W.Plot.ReadoutSta, 300, 1e-9);
    EXPECT_NEAR(W.Plot.SectionRaise, 0.24, 1e-12);
    EXPECT_NEAR(W.Plot.ReadoutWSElev, 103.1823842802091, 1e-9);

    for (const double X : {100.0, 200.0, 800.0, 850.0}) {
        Window.OnMouseUp(X);
        EXPECT_EQ(Opened.Count, 1) << X;
    }
    EXPECT_TRUE(Ui.Messages.empty());
}

// With no flows no button shows, the label is empty, the picture holds no
// profile of the earlier calculation, and a click opens nothing.
TEST(GVFPlotWindow, NoFlowsShowNothing) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    W.Project.FlowCount = 0;
    ScriptedUi Ui;
    GVFPlotWindow Window(W, Ui);
    SectionOpenings Opened;
    Window.OpenSection = Opened.Opener();
    Window.LayoutIn(QSize(900, 600));
    Window.Load();
    Window.DrawFlow(W.App.PlotFlow);
    Window.show();

    for (int K = 0; K < 5; ++K) {
        EXPECT_FALSE(Window.FlowButton(K)->isVisible()) << K;
        EXPECT_FALSE(Window.FlowButton(K)->isChecked()) << K;
    }
    EXPECT_EQ(Window.findChild<QLabel*>("QLabel")->text(), "");
    EXPECT_EQ(W.App.PlotFlow, 1);
    RecordingSurface Shown;
    Window.Drawing()(Shown);
    EXPECT_TRUE(Shown.OfKind(DrawOp::Kind::Line).empty());
    EXPECT_TRUE(Shown.OfKind(DrawOp::Kind::Text).empty());
    Window.ChooseFlow(1);
    EXPECT_EQ(Window.findChild<QLabel*>("QLabel")->text(), "");
    Window.OnMouseUp(500);
    EXPECT_EQ(Opened.Count, 0);
    EXPECT_TRUE(Ui.Messages.empty());
}

// Hosted in an MDI frame, the frame takes the client area and the window
// lays its picture out in what the frame leaves inside.
TEST(RatPlotWindow, LayoutFillsItsMdiFrame) {
    Workspace W = ComputedProject("rect_floodplain_manning");
    ScriptedUi Ui;
    QMdiArea Area;
    Area.resize(1000, 700);
    auto* Window = new RatPlotWindow(W, Ui);
    QMdiSubWindow* Frame = Area.addSubWindow(Window);
    Window->LayoutIn(QSize(1000, 700));
    EXPECT_EQ(Frame->geometry(), QRect(0, 0, 1000, 700));
    EXPECT_EQ(Frame->windowTitle(), "Rating Curve");
    EXPECT_LE(Window->width(), 1000);
    EXPECT_GT(Window->width(), 900);
    EXPECT_EQ(Window->Picture().width(), Window->width());
    EXPECT_EQ(Window->Picture().Image().deviceIndependentSize(), QSizeF(Window->Picture().size()));
}

struct LabelCase {
    double Q;
    const char* Text;
};

// The general number format: a blank for the sign, no zero before the point.
TEST(FlowLabel, GeneralNumberFormat) {
    const LabelCase Cases[] = {{12.5, "Q =  12.5 cms"},  {0.5, "Q =  .5 cms"},
                               {110, "Q =  110 cms"},    {0, "Q =  0 cms"},
                               {-2.25, "Q = -2.25 cms"}, {1.0 / 3, "Q =  .333333333333333 cms"}};
    for (const LabelCase& Case : Cases) {
        ProjectData Project;
        Project.FlowCount = 1;
        Project.Discharge[1] = Case.Q;
        EXPECT_EQ(FlowLabelText(Project, 1), Case.Text) << Case.Q;
    }
}

} // namespace
} // namespace fluvix::test
