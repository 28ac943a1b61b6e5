#pragma once

#include "model/WarningSink.h"

namespace fluvix {

class UiServices;

// The desktop program's warning sink: every warning a computation meets is
// shown at once in a "Fluvix - Warning" box with an OK button.
class WarningBoxes final : public WarningSink {
  public:
    explicit WarningBoxes(UiServices& Ui) : Ui(Ui) {}
    void Warn(const std::string& Text) override;

  private:
    UiServices& Ui;
};

} // namespace fluvix
