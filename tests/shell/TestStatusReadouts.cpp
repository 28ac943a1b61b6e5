/*
 * Sends pointer events to the rating, profile and cross-section pictures and compares what the
 * status line then says. The project is calculated first, then each plot is opened, and the
 * helpers move over its picture or leave it. Every leave must empty the status line, so a read-out
 * cannot linger from one plot to the next.
 */
#include "shell/ShellFixture.h"

#include "platform/widgets/PictureBox.h"
#include "plots/PlotReadouts.h"
#include "plots/PointerReadout.h"
#include "plots/windows/XSPlot.h"

#include <QApplication>
#include <QMouseEvent>

#include <cmath>

namespace fluvix::test {
namespace {

// Moves the pointer over Picture to about x, y of its user scale; returns
// the x the picture reads there.
double MoveTo(PictureBox& Picture, double X, double Y) {
    // A pointer position is a whole pixel, so the x asked for is rounded and the x really reached
    // is returned. On a picture 333 pixels wide with a scale of 1000, 480 gives pixel 160, which
    // reads back as 480.48.
    const QPointF At(std::round(X / Picture.ScaleWidth() * Picture.width()),
                     std::round(Y / Picture.ScaleHeight() * Picture.height()));
    QMouseEvent Move(QEvent::MouseMove, At, Picture.mapToGlobal(At), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&Picture, &Move);
    return At.x() * Picture.ScaleWidth() / Picture.width();
}

void Leave(PictureBox& Picture) {
    QEvent Left(QEvent::Leave);
    QApplication::sendEvent(&Picture, &Left);
}

PictureBox& PictureOf(QWidget* Window) {
    auto* Picture = Window->findChild<PictureBox*>("Picture1");
    // EXPECT is used because gtest's ASSERT macros work only in functions returning void.
    EXPECT_NE(Picture, nullptr);
    return *Picture;
}

TEST_F(ShellTest, PointerOverThePlotsReadsOutInTheStatusLineAndLeavingClearsIt) {
    CalculateExample("natural-river-reach.fvx");
    Item("RatPlot")->trigger();
    PictureBox& Rating = PictureOf(Main->Result(ResultWindow::RatingPlot));
    // Kept from before the moves, to show that hovering leaves the picked discharge alone.
    const double Clicks = W->Plot.ReadoutQ;

    for (double X : {250.0, 480.0, 880.0}) {
        const double At = MoveTo(Rating, X, 500);
        const QString Text = Main->StatusText();
        EXPECT_TRUE(Text.startsWith("Q = ")) << Text.toStdString();
        // The text is compared at the returned x; the requested one can differ by part of a pixel
        // and so give other digits.
        EXPECT_EQ(Text.toStdString(), RatingPointerText(W->Plot, W->Rating, W->Project, At));
    }
    // Only a click picks a discharge.
    EXPECT_EQ(W->Plot.ReadoutQ, Clicks);
    // The rating plot has no read-out at x 100, so the text of the previous move must be cleared
    // even though the pointer is still over the picture.
    MoveTo(Rating, 100, 500);
    EXPECT_EQ(Main->StatusText(), "");
    MoveTo(Rating, 480, 500);
    Leave(Rating);
    EXPECT_EQ(Main->StatusText(), "");

    Item("ProfPlot")->trigger();
    PictureBox& Profile = PictureOf(Main->Result(ResultWindow::ProfilePlot));
    MoveTo(Profile, 500, 500);
    EXPECT_TRUE(Main->StatusText().startsWith("STA = ")) << Main->StatusText().toStdString();
    EXPECT_TRUE(Main->StatusText().contains("   WS Elev = "));
    Leave(Profile);
    EXPECT_EQ(Main->StatusText(), "");

    // The cross-section plot a click opens reads its bed through its own dialog.
    ASSERT_TRUE(RatingReadout(W->Plot, W->App, W->Rating, W->Project, 480));
    XSPlot Section(*W, Ui, Main->Result(ResultWindow::RatingPlot));
    Section.show();
    MoveTo(PictureOf(&Section), 500, 500);
    EXPECT_TRUE(Main->StatusText().contains("   Bed Elev = ")) << Main->StatusText().toStdString();
    Leave(PictureOf(&Section));
    EXPECT_EQ(Main->StatusText(), "");
}

} // namespace
} // namespace fluvix::test
