/*
 * Draws a right triangle with a "1" beside its vertical leg, mirrored by one flag. Every
 * coordinate is worked out from the current size and font at each paint, so nothing has to be
 * updated on a resize.
 */
#include "input/dialogs/SlopeTriangle.h"

#include "platform/widgets/Twips.h"

#include <QPainter>
#include <QPolygonF>

namespace fluvix {

SlopeTriangle::SlopeTriangle(bool FallingToRight, QWidget* Parent)
    : QWidget(Parent), FallingToRight(FallingToRight) {}

QSize SlopeTriangle::sizeHint() const {
    return {TwipsToPixelsX(this, 600), TwipsToPixelsY(this, 360)};
}

void SlopeTriangle::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF Metrics(font());
    const double LabelWidth = Metrics.horizontalAdvance(QStringLiteral("1")) + 3;
    const double Top = 2, Bottom = height() - 2;
    // The vertical leg stands on the side the hypotenuse rises to, with its
    // "1" outside the triangle.
    const double LegX = FallingToRight ? LabelWidth + 1 : width() - LabelWidth - 1;
    // With a width of 40 and a LabelWidth of 9, the leg stands at x = 10 and the far corner at 38
    // when falling to the right, otherwise at 30 and 2.
    const double FarX = FallingToRight ? width() - 2 : 2;
    const QPolygonF Triangle{QPointF(LegX, Top), QPointF(LegX, Bottom), QPointF(FarX, Bottom)};
    Painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    Painter.drawPolygon(Triangle);
    const QRectF LabelBox = FallingToRight
                                ? QRectF(0, Top, LabelWidth, Bottom - Top)
                                : QRectF(width() - LabelWidth, Top, LabelWidth, Bottom - Top);
    Painter.drawText(LabelBox, Qt::AlignCenter, QStringLiteral("1"));
}

} // namespace fluvix
