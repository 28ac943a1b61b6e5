#include "input/dialogs/SectionSketch.h"

#include "platform/widgets/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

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
    SketchPainter(QWidget& Widget)
        : Painter(&Widget), XScale(Widget.width() / GridWidth),
          YScale(Widget.height() / GridHeight), Ink(Widget.palette().color(QPalette::WindowText)) {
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

} // namespace

SectionSketch::SectionSketch(ChannelShape Shape, QWidget* Parent) : QWidget(Parent), Shape(Shape) {}

QSize SectionSketch::sizeHint() const {
    return {TwipsToPixelsX(this, 4800), TwipsToPixelsY(this, 1600)};
}

void SectionSketch::paintEvent(QPaintEvent*) {
    SketchPainter Sketch(*this);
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
