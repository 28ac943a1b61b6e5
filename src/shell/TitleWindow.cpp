/*
 * Builds the splash window and sizes it as a share of the screen. The constructor creates the
 * frame and labels first and sets the geometry after, because LayoutTitle, which also runs on each
 * resize, uses them all without a check. Positions are fractions of the window's current size, so
 * nothing is remembered between layouts.
 */
#include "shell/TitleWindow.h"

#include "platform/widgets/Twips.h"
#include "shell/ScreenSize.h"
#include "shell/ShellGeometry.h"

#include <QFrame>
#include <QLabel>

namespace fluvix {
namespace {

QLabel* NewLabel(QWidget* Parent, const char* Name, const char* Text) {
    auto* Label = new QLabel(QString::fromUtf8(Text), Parent);
    Label->setObjectName(QString::fromUtf8(Name));
    Label->setAlignment(Qt::AlignCenter);
    return Label;
}

// Label centred horizontally in the window with its top at Top.
void CentreAcross(QLabel& Label, int Width, int Top) {
    // The label must first take the size of its text, as the centring uses its width: 200 wide in
    // a window of 1000, it starts at 400.
    Label.adjustSize();
    Label.move((Width - Label.width()) / 2, Top);
}

} // namespace

TitleWindow::TitleWindow(QSize Screen, QWidget* Parent)
    : QWidget(Parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("Title");
    setAccessibleName("Fluvix");
    setAutoFillBackground(true);
    QPalette White = palette();
    White.setColor(QPalette::Window, Qt::white);
    White.setColor(QPalette::WindowText, Qt::black);
    setPalette(White);

    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    // The #Shape1 selector keeps the border and background off the label inside the frame.
    Shape1->setStyleSheet("#Shape1 { background: #1f4e79; border: 3px solid black; }");
    Label1 = NewLabel(Shape1, "Label1", "Fluvix");
    Label1->setFont(QFont("Arial", 48, QFont::Bold));
    Label1->setStyleSheet("color: white; background: transparent;");
    Label2 = NewLabel(this, "Label2", "Hydraulics for Prismatic Channels");
    Label4 = NewLabel(this, "Label4", "The Fluvix developers");
    Label3 = NewLabel(this, "Label3", "Version " FLUVIX_VERSION);

    // An empty Screen stands for the primary screen.
    const QSize Pixels = Screen.isEmpty() ? PrimaryScreenSize() : Screen;
    // SplashRect works in twips, so pixels are converted on the way in and back on the way out.
    const TwipsRect R =
        SplashRect(PixelsToTwipsX(this, Pixels.width()), PixelsToTwipsY(this, Pixels.height()));
    setGeometry(TwipsToPixelsX(this, R.Left), TwipsToPixelsY(this, R.Top),
                TwipsToPixelsX(this, R.Width), TwipsToPixelsY(this, R.Height));
    // Qt holds back the resize event of a hidden widget until it is shown, so the first layout is
    // done here.
    LayoutTitle();
}

void TitleWindow::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    LayoutTitle();
}

void TitleWindow::LayoutTitle() {
    const int W = width();
    const int H = height();
    // A window of 1000 x 600 gets a frame of 700 x 180 at 150, 120.
    Shape1->setGeometry(static_cast<int>(0.15 * W), static_cast<int>(0.2 * H),
                        static_cast<int>(0.7 * W), static_cast<int>(0.3 * H));
    // Label1 is a child of the frame, so its position is relative to the frame.
    Label1->setGeometry(0, 0, Shape1->width(), Shape1->height());
    CentreAcross(*Label2, W, static_cast<int>(0.6 * H));
    CentreAcross(*Label4, W, static_cast<int>(0.8 * H));
    CentreAcross(*Label3, W, static_cast<int>(0.85 * H));
}

} // namespace fluvix
