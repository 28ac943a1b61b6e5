#pragma once

#include "platform/UiServices.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

namespace fluvix {

// The picture a drawing job makes for a screen of DevicePixelRatio device
// pixels per widget pixel: LogicalSize x DevicePixelRatio pixels, drawn at
// that density so that lines and text stay sharp, and marked with the ratio
// so that painting it takes LogicalSize. ScaleWidth and ScaleHeight receive
// the user scale the job left set (1 x 1 when it set none).
QImage DrawPicture(QSize LogicalSize, double DevicePixelRatio, double LogicalDpi,
                   const DrawJob& Draw, double& ScaleWidth, double& ScaleHeight);

// A persistent picture on screen: what Redraw draws stays until the next
// Redraw, through covering and resizing of the window. Resizing does not
// stretch the picture; the owner redraws from OnResize.
class PictureBox : public QWidget {
    Q_OBJECT

  public:
    explicit PictureBox(QWidget* Parent = nullptr);

    // Makes a fresh picture the size of the box and runs Draw on it.
    void Redraw(const DrawJob& Draw);
    // The picture, in device pixels (for the clipboard).
    const QImage& Image() const { return Picture; }
    // True when a picture has been drawn for a size the box no longer has.
    bool DrawnForAnotherSize() const;
    // The user scale the last drawing left set.
    double ScaleWidth() const { return UserWidth; }
    double ScaleHeight() const { return UserHeight; }

    // A mouse button released over the box, at X, Y in user units.
    std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, double X, double Y)>
        OnMouseUp;
    // The pointer moved over the box (no button needed), at X, Y in user
    // units; and it left the box.
    std::function<void(double X, double Y)> OnMouseMove;
    std::function<void()> OnLeave;
    // The box changed size; its picture is now too small or too large.
    std::function<void()> OnResize;

  protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

  private:
    std::optional<QPointF> UserPoint(QPointF At) const;

    QImage Picture;
    double UserWidth = 1, UserHeight = 1;
};

} // namespace fluvix
