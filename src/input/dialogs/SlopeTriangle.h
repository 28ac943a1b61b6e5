#pragma once

#include <QWidget>

namespace fluvix {

// The small slope triangle beside a side-slope box: its vertical leg is
// labelled "1" and its hypotenuse falls towards the channel bed like the side
// it stands for (to the right for the left side of the channel).
class SlopeTriangle : public QWidget {
  public:
    SlopeTriangle(bool FallingToRight, QWidget* Parent);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* Event) override;

  private:
    bool FallingToRight;
};

} // namespace fluvix
