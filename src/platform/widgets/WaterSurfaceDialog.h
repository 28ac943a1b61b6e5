#pragma once

#include "platform/UiServices.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace fluvix {

// "Water Surface Profile": the flow (a list of flows 1..FlowCount), the
// control depth (empty: the flow's tailwater depth, which the box shows
// greyed) and the reach length (empty: the whole curve), in the project's
// units, with OK and Cancel. OK with a box that holds text other than a
// number above 0 shows the "Input Error" box through Ui and stays open.
class WaterSurfaceDialog : public QDialog {
  public:
    WaterSurfaceDialog(const WaterSurfaceChoices& Choices, UiServices& Ui,
                       QWidget* Parent = nullptr);

    ProfileRequest Request() const;
    void accept() override;

  private:
    void ShowTailwater();

    WaterSurfaceChoices Choices;
    UiServices& Ui;
    QComboBox* Flow = nullptr;
    QLineEdit* Control = nullptr;
    QLineEdit* Length = nullptr;
};

} // namespace fluvix
