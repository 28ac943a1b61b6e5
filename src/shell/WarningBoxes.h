#pragma once

#include "model/WarningSink.h"

#include <functional>
#include <utility>

namespace fluvix {

class UiServices;

// The desktop program's warning sink: the warnings that one user action
// meets are collected, each distinct text once in the order met, and shown
// together in one "Fluvix - Warning" box with an OK button once the action
// has ended.
class WarningBoxes final : public WarningSink {
  public:
    // Runs a function once the current action has ended.
    using Deferral = std::function<void(std::function<void()>)>;

    WarningBoxes(UiServices& Ui, Deferral Later) : Ui(Ui), Later(std::move(Later)) {}
    void Warn(const std::string& Text) override;

  private:
    void ShowCollected();

    UiServices& Ui;
    Deferral Later;
    WarningLog Collected;
};

} // namespace fluvix
