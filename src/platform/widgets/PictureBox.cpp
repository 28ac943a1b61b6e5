/*
 * Shows a picture drawn once into a QImage and reports the mouse in that picture's own units.
 * Redraw runs the job through DrawPicture and keeps both the image and the user scale the job left
 * behind; painting then just copies the image. UserPoint applies the kept scale to positions for
 * the mouse callbacks. A resize does not redraw by itself but calls OnResize, and the old picture
 * and scale stay in use until the next Redraw.
 */
#include "platform/widgets/PictureBox.h"

#include "platform/qt/QtSurface.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fluvix {
namespace {

constexpr double MetresPerInch = 0.0254;

// Passes every call on to the surface it wraps and keeps the user scale, so
// that mouse positions can be given in the picture's own units.
class ScaleKeeper : public DrawSurface {
  public:
    explicit ScaleKeeper(DrawSurface& Target) : Inner(Target) {}

    void SetUserScale(double W, double H) override {
        // The same test as in QtSurface::SetUserScale, so the kept scale and the one drawn with
        // stay equal when a scale is refused.
        if (W > 0 && H > 0) {
            Width = W;
            Height = H;
        }
        Inner.SetUserScale(W, H);
    }
    void Clear() override { Inner.Clear(); }
    void Line(double X1, double Y1, double X2, double Y2) override { Inner.Line(X1, Y1, X2, Y2); }
    void Line(double X1, double Y1, double X2, double Y2, PaletteColour Colour) override {
        Inner.Line(X1, Y1, X2, Y2, Colour);
    }
    void Box(double X1, double Y1, double X2, double Y2) override { Inner.Box(X1, Y1, X2, Y2); }
    void FillBox(double X1, double Y1, double X2, double Y2, PaletteColour Colour) override {
        Inner.FillBox(X1, Y1, X2, Y2, Colour);
    }
    void SetLineWidth(int Pixels) override { Inner.SetLineWidth(Pixels); }
    void SetLineStyle(LineStyle Style) override { Inner.SetLineStyle(Style); }
    void SetForeColour(PaletteColour Colour) override { Inner.SetForeColour(Colour); }
    void SetPosition(double X, double Y) override { Inner.SetPosition(X, Y); }
    double PositionX() const override { return Inner.PositionX(); }
    double PositionY() const override { return Inner.PositionY(); }
    void PrintText(const std::string& Text) override { Inner.PrintText(Text); }
    void NewLine() override { Inner.NewLine(); }
    double TextWidth(const std::string& Text) const override { return Inner.TextWidth(Text); }
    double TextHeight(const std::string& Text) const override { return Inner.TextHeight(Text); }
    void SetFont(const std::string& Name, double Points, bool Bold) override {
        Inner.SetFont(Name, Points, Bold);
    }
    void SetOrientation(PageOrientation Orientation) override { Inner.SetOrientation(Orientation); }
    void EndDocument() override { Inner.EndDocument(); }

    double Width = 1, Height = 1;

  private:
    DrawSurface& Inner;
};

} // namespace

QImage DrawPicture(QSize LogicalSize, double DevicePixelRatio, double LogicalDpi,
                   const DrawJob& Draw, double& ScaleWidth, double& ScaleHeight) {
    const double Ratio = DevicePixelRatio > 0 ? DevicePixelRatio : 1.0;
    // A logical size of 200 x 100 at a ratio of 1.5 gives 300 x 150 pixels. The minimum of 1 is
    // needed because a QImage without an area is null and cannot be painted on.
    const QSize Pixels(std::max(1, static_cast<int>(std::lround(LogicalSize.width() * Ratio))),
                       std::max(1, static_cast<int>(std::lround(LogicalSize.height() * Ratio))));
    QImage Image(Pixels, QImage::Format_RGB32);
    Image.fill(Qt::white);
    // The surface draws in device pixels; the resolution tells it how many
    // of them make a point of text and a pixel of pen.
    const int DotsPerMetre = static_cast<int>(std::lround(LogicalDpi * Ratio / MetresPerInch));
    // At 96 dpi and a ratio of 1 this is 3780 dots per metre; at a ratio of 2 it is 7559.
    Image.setDotsPerMeterX(DotsPerMetre);
    Image.setDotsPerMeterY(DotsPerMetre);
    {
        QtSurface Surface(Image);
        ScaleKeeper Keeper(Surface);
        if (Draw) {
            Draw(Keeper);
        }
        Surface.Finish();
        // A job that sets no scale leaves 1 x 1, and mouse positions are then fractions of the
        // picture.
        ScaleWidth = Keeper.Width;
        ScaleHeight = Keeper.Height;
    }
    // Set only after the drawing. During it the ratio already counts in the resolution, and
    // PenPixels would multiply by it a second time.
    Image.setDevicePixelRatio(Ratio);
    return Image;
}

PictureBox::PictureBox(QWidget* Parent) : QWidget(Parent) {
    // Promises Qt that paintEvent covers the whole widget, which it keeps by filling rect() first;
    // without that fill, old pixels could show.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held down.
    setMouseTracking(true);
}

void PictureBox::Redraw(const DrawJob& Draw) {
    Picture = DrawPicture(size(), devicePixelRatioF(), logicalDpiY(), Draw, UserWidth, UserHeight);
    update();
}

bool PictureBox::DrawnForAnotherSize() const {
    return !Picture.isNull() && Picture.deviceIndependentSize() != QSizeF(size());
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Painter.fillRect(rect(), Qt::white);
    if (!Picture.isNull()) {
        // After a resize the old picture stays at the top left, unscaled, with white beside it
        // where the box has grown.
        Painter.drawImage(QPointF(0, 0), Picture);
    }
}

// The user scale covers the picture, which is the box's size unless the box
// has been resized since; nothing without a size to scale by.
std::optional<QPointF> PictureBox::UserPoint(QPointF At) const {
    const QSizeF Covered = Picture.isNull() ? QSizeF(size()) : Picture.deviceIndependentSize();
    if (Covered.width() <= 0 || Covered.height() <= 0) {
        return std::nullopt;
    }
    // With a user scale of 50 x 20 on a picture of 200 x 100, the point (100, 25) becomes (25, 5).
    return QPointF(At.x() * UserWidth / Covered.width(), At.y() * UserHeight / Covered.height());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* Event) {
    const std::optional<QPointF> At = UserPoint(Event->position());
    // Unlike a move, a release is also reported before the first drawing, measured against the
    // box's own size.
    if (OnMouseUp && At) {
        OnMouseUp(Event->button(), Event->modifiers(), At->x(), At->y());
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent* Event) {
    // Before the first drawing there is nothing under the pointer to read.
    const std::optional<QPointF> At = UserPoint(Event->position());
    if (OnMouseMove && !Picture.isNull() && At) {
        OnMouseMove(At->x(), At->y());
    }
}

void PictureBox::leaveEvent(QEvent*) {
    if (OnLeave) {
        OnLeave();
    }
}

void PictureBox::resizeEvent(QResizeEvent*) {
    if (OnResize) {
        OnResize();
    }
}

} // namespace fluvix
