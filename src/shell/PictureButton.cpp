#include "shell/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace fluvix {

PictureButton::PictureButton(QWidget* Parent) : QAbstractButton(Parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    // QIcon renders an SVG at the device pixel ratio, so it stays crisp.
    icon().paint(&Painter, rect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    if (isDown()) {
        Painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        Painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureButton::enterEvent(QEnterEvent* Event) {
    QAbstractButton::enterEvent(Event);
    if (OnHover) {
        OnHover();
    }
}

void PictureButton::mouseMoveEvent(QMouseEvent* Event) {
    QAbstractButton::mouseMoveEvent(Event);
    // Handled here: passed on, the strip below would clear the status line.
    Event->accept();
    if (OnHover) {
        OnHover();
    }
}

} // namespace fluvix
