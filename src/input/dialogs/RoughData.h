#pragma once

#include "model/RoughDataForm.h"

#include <QDialog>

class QRadioButton;

namespace fluvix {

struct Workspace;

// "Roughness Options": the kind of value the three roughness boxes hold.
class RoughData final : public QDialog {
    Q_OBJECT

  public:
    RoughData(Workspace& W, QWidget* Parent = nullptr);

    // OK: stores the selected roughness type and closes; it cannot fail.
    bool PressOk();

    RoughDataFields Fields() const;

  private:
    Workspace& W;
    QRadioButton* RoughOpt[3];
};

} // namespace fluvix
