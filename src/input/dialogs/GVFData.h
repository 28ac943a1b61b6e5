#pragma once

#include "model/GVFDataForm.h"

#include <QDialog>

class QLineEdit;

namespace fluvix {

struct Workspace;
class UiServices;

// "Boundary Condition Data": five rows of discharge and tailwater
// elevation. Without a close box, so only its buttons close it.
class GVFData final : public QDialog {
    Q_OBJECT

  public:
    GVFData(Workspace& W, UiServices& Ui, QWidget* Parent = nullptr);

    // OK: reads the rows into a copy of the project; on a failure shows the
    // "Input Error" box and stays open, otherwise stores the copy and closes.
    // True when stored.
    bool PressOk();

    GVFDataFields Fields() const;

  private:
    Workspace& W;
    UiServices& Ui;
    QLineEdit* TQ[MaxFlows];
    QLineEdit* TB[MaxFlows];
};

} // namespace fluvix
