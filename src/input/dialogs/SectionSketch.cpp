#include "input/dialogs/SectionSketch.h"

#include "platform/widgets/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace fluvix {
namespace {

// The drawing is laid out on a 300 x 110 grid stretched over the widget, so
// its three parts stand over the dialog's three columns; line widths and
// arrows follow the height, so the lines keep their weight.
constexpr double GridWidth = 300;
constexpr double GridHeight = 110;

constexpr double LeftWall = 10, LeftBank = 100, RightBank = 200, RightWall = 290;
constexpr double WallTop = 24, LeftFloor = 62, RightFloor = 56, Bed = 92;
// Where the sloping sides of a trapezoidal main channel meet its bed.
constexpr double LeftToe = 125, RightToe = 175;
constexpr double DimensionAbove = 12, DimensionBelow = 104, ExtensionGap = 3;

class SketchPainter {
  public:
    SketchPainter(QWidget& Widget, double Width, double Height)
        : Painter(&Widget), XScale(Widget.width() / Width), YScale(Widget.height() / Height),
          Ink(Widget.palette().color(QPalette::WindowText)) {
        Painter.setRenderHint(QPainter::Antialiasing);
    }

    QPointF At(double X, double Y) const { return {X * XScale, Y * YScale}; }

    void Outline(const QPainterPath& Path) {
        QPen Thick(Ink, 3 * YScale);
        Thick.setJoinStyle(Qt::MiterJoin);
        Painter.setPen(Thick);
        Painter.setBrush(Qt::NoBrush);
        Painter.drawPath(Path);
    }

    // A horizontal dimension line from X1 to X2 at height Y, with arrows at
    // both ends and extension lines from the outline at FromY1 and FromY2.
    void Dimension(double X1, double X2, double Y, double FromY1, double FromY2) {
        Painter.setPen(QPen(Ink, 0.8 * YScale));
        Painter.setBrush(Ink);
        Painter.drawLine(At(X1, FromY1), At(X1, Y));
        Painter.drawLine(At(X2, FromY2), At(X2, Y));
        Painter.drawLine(At(X1, Y), At(X2, Y));
        ArrowHead(At(X1, Y), -1);
        ArrowHead(At(X2, Y), 1);
    }

    // A thin line from (X1, Y1) to (X2, Y2) with Label beside its middle.
    void Measure(double X1, double Y1, double X2, double Y2, const QString& Label) {
        Painter.setPen(QPen(Ink, 0.8 * YScale));
        Painter.drawLine(At(X1, Y1), At(X2, Y2));
        Painter.drawText(At((X1 + X2) / 2 + 3, (Y1 + Y2) / 2 - 3), Label);
    }

  private:
    QPainter Painter;
    double XScale, YScale;
    QColor Ink;

    void ArrowHead(QPointF Tip, double Direction) {
        const double Length = 6 * YScale, HalfWidth = 2.2 * YScale;
        const QPolygonF Head{Tip, QPointF(Tip.x() - Direction * Length, Tip.y() - HalfWidth),
                             QPointF(Tip.x() - Direction * Length, Tip.y() + HalfWidth)};
        Painter.drawPolygon(Head);
    }
};

// A single-channel shape is drawn on a 200 x 120 grid, its invert at 100.
constexpr double ShapeGridWidth = 200, ShapeGridHeight = 120;
constexpr double Middle = 100, Invert = 100, Top = 20;

// The shape's outline with thin lines for what its dialog asks: the
// diameter; the width and height; the side slopes' triangles; the top width
// at its depth.
void PaintSingleChannel(SketchPainter& Sketch, ChannelShape Shape) {
    QPainterPath Path;
    switch (Shape) {
    case ChannelShape::Circular: {
        const double R = (Invert - Top) / 2;
        Path.moveTo(Sketch.At(Middle + R, Top + R));
        for (int I = 1; I <= 72; ++I) {
            const double Angle = 2 * std::numbers::pi * I / 72;
            Path.lineTo(Sketch.At(Middle + R * std::cos(Angle), Top + R + R * std::sin(Angle)));
        }
        Sketch.Outline(Path);
        Sketch.Measure(Middle, Top, Middle, Invert, "D");
        break;
    }
    case ChannelShape::Box:
        Path.addRect(QRectF(Sketch.At(Middle - 50, Top), Sketch.At(Middle + 50, Invert)));
        Sketch.Outline(Path);
        Sketch.Measure(Middle - 50, Invert + 10, Middle + 50, Invert + 10, "B");
        Sketch.Measure(Middle + 60, Top, Middle + 60, Invert, "H");
        break;
    case ChannelShape::Triangular:
        Path.moveTo(Sketch.At(Middle - 80, Top));
        Path.lineTo(Sketch.At(Middle, Invert));
        Path.lineTo(Sketch.At(Middle + 60, Top));
        Sketch.Outline(Path);
        Sketch.Measure(Middle - 40, Top + 40, Middle - 40, Invert, "1");
        Sketch.Measure(Middle - 40, Invert, Middle, Invert, "zL");
        Sketch.Measure(Middle + 30, Top + 40, Middle + 30, Invert, "1");
        Sketch.Measure(Middle, Invert, Middle + 30, Invert, "zR");
        break;
    case ChannelShape::Parabolic: {
        // The top width Tr at depth yr stands halfway up: at 1/sqrt(2) of the drawn half width.
        const double Half = 80, AtHalfDepth = Half / std::sqrt(2.0);
        Path.moveTo(Sketch.At(Middle - Half, Top));
        for (int I = -19; I <= 20; ++I) {
            const double X = Half * I / 20;
            Path.lineTo(Sketch.At(Middle + X, Invert - (Invert - Top) * (X / Half) * (X / Half)));
        }
        Sketch.Outline(Path);
        const double Level = (Top + Invert) / 2;
        Sketch.Measure(Middle - AtHalfDepth, Level, Middle + AtHalfDepth, Level, "Tr");
        Sketch.Measure(Middle + 70, Level, Middle + 70, Invert, "yr");
        break;
    }
    default:
        break;
    }
}

} // namespace

SectionSketch::SectionSketch(ChannelShape Shape, QWidget* Parent) : QWidget(Parent), Shape(Shape) {}

QSize SectionSketch::sizeHint() const {
    if (IsSingleChannel(Shape)) {
        return {TwipsToPixelsX(this, 3200), TwipsToPixelsY(this, 1900)};
    }
    return {TwipsToPixelsX(this, 4800), TwipsToPixelsY(this, 1600)};
}

void SectionSketch::paintEvent(QPaintEvent*) {
    if (IsSingleChannel(Shape)) {
        SketchPainter Sketch(*this, ShapeGridWidth, ShapeGridHeight);
        PaintSingleChannel(Sketch, Shape);
        return;
    }
    SketchPainter Sketch(*this, GridWidth, GridHeight);
    const bool Sloping = Shape == ChannelShape::Trapezoidal;
    QPainterPath Outline(Sketch.At(LeftWall, WallTop));
    Outline.lineTo(Sketch.At(LeftWall, LeftFloor));
    Outline.lineTo(Sketch.At(LeftBank, LeftFloor));
    Outline.lineTo(Sketch.At(Sloping ? LeftToe : LeftBank, Bed));
    Outline.lineTo(Sketch.At(Sloping ? RightToe : RightBank, Bed));
    Outline.lineTo(Sketch.At(RightBank, RightFloor));
    Outline.lineTo(Sketch.At(RightWall, RightFloor));
    Outline.lineTo(Sketch.At(RightWall, WallTop));
    Sketch.Outline(Outline);

    Sketch.Dimension(LeftWall, LeftBank, DimensionAbove, WallTop - ExtensionGap,
                     LeftFloor - ExtensionGap);
    Sketch.Dimension(RightBank, RightWall, DimensionAbove, RightFloor - ExtensionGap,
                     WallTop - ExtensionGap);
    if (Sloping) {
        // The main channel's width is its bottom width, measured under the bed.
        Sketch.Dimension(LeftToe, RightToe, DimensionBelow, Bed + ExtensionGap, Bed + ExtensionGap);
    } else {
        Sketch.Dimension(LeftBank, RightBank, DimensionAbove, LeftFloor - ExtensionGap,
                         RightFloor - ExtensionGap);
    }
}

} // namespace fluvix
