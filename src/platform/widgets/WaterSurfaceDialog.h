#pragma once

#include "platform/UiServices.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace fluvix {

// "Water Surface Profile": the flow (a list of flows 1..FlowCount), the
// control depth (empty: the flow's tailwater depth, which the box shows
// greyed) and the reach length (empty: the whole curve), in the project's
// units, with OK and Cancel. OK with a box that holds no number, or a number
// at or below 0, says so beside the boxes and stays open.
class WaterSurfaceDialog : public QDialog {
  public:
    WaterSurfaceDialog(const WaterSurfaceChoices& Choices, QWidget* Parent = nullptr);

    ProfileRequest Request() const;
    void accept() override;

  private:
    void ShowTailwater();

    WaterSurfaceChoices Choices;
    QComboBox* Flow = nullptr;
    QLineEdit* Control = nullptr;
    QLineEdit* Length = nullptr;
    QLabel* Problem = nullptr;
};

} // namespace fluvix
