#pragma once

#include "platform/UiServices.h"

#include <QDialog>

class QSpinBox;

namespace fluvix {

// "Picture Size": the width and height in pixels of an exported picture,
// each 1 to the largest side a picture file takes, with OK and Cancel.
class PictureSizeDialog : public QDialog {
  public:
    PictureSizeDialog(PixelSize Start, QWidget* Parent = nullptr);

    PixelSize Size() const;

  private:
    QSpinBox* Width = nullptr;
    QSpinBox* Height = nullptr;
};

} // namespace fluvix
