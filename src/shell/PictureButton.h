#pragma once

#include <QAbstractButton>

#include <functional>

namespace fluvix {

// A toolbar picture button: its icon stretched over the whole button, a
// single-line border while the mouse holds it down, nothing else.
class PictureButton : public QAbstractButton {
    Q_OBJECT

  public:
    explicit PictureButton(QWidget* Parent = nullptr);

    // The mouse entered or moved over the button.
    std::function<void()> OnHover;

  protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
};

} // namespace fluvix
