#pragma once

#include "model/ProjectData.h"

#include <QWidget>

namespace fluvix {

// The fixed drawing of a section in the geometry dialogs: a thick outline of
// the two overbanks and the main channel (vertical or sloping sides) with
// thin dimension lines for the three widths, or of a single-channel shape
// with thin lines for its dimensions. Painted as lines, so it stays sharp at
// any scaling; it never changes with the input.
class SectionSketch : public QWidget {
  public:
    SectionSketch(ChannelShape Shape, QWidget* Parent);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* Event) override;

  private:
    ChannelShape Shape;
};

} // namespace fluvix
