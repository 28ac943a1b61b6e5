#pragma once

#include "model/SingleChannelForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace fluvix {

struct Workspace;
class UiServices;

// The geometry dialog of a circular, box, triangular or parabolic section:
// the sketch, a box per dimension, the invert elevation and the main
// channel's roughness. Filled from the project when created.
class SingleChannelDialog final : public QDialog {
    Q_OBJECT

  public:
    SingleChannelDialog(ChannelShape Shape, Workspace& W, UiServices& Ui,
                        QWidget* Parent = nullptr);

    // OK: reads the boxes into a copy of the project; on a failure shows the
    // "Input Error" box and stays open with the texts as typed, otherwise
    // stores the copy and closes. True when stored.
    bool PressOk();

    // The texts of the boxes as they stand.
    SingleChannelFields Fields() const;

  private:
    ChannelShape Shape;
    Workspace& W;
    UiServices& Ui;
    QLabel* LMainRough;
    QLineEdit* TDimension[2] = {nullptr, nullptr};
    QLineEdit *TInvertElev, *TMainRough;
};

} // namespace fluvix
