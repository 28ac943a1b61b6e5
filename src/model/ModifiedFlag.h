#pragma once

#include <functional>

namespace fluvix {

// Whether the project differs from what was last opened or saved. Mark and
// Clear are the only ways to change it; its one listener (the main window's
// caption) hears every change. A copy keeps the state but not the listener,
// so a copied workspace never reaches the original's window.
class ModifiedFlag {
  public:
    ModifiedFlag() = default;
    ModifiedFlag(const ModifiedFlag& Other) : Modified(Other.Modified) {}
    ModifiedFlag& operator=(const ModifiedFlag& Other) {
        Modified = Other.Modified;
        return *this;
    }
    bool operator==(const ModifiedFlag& Other) const { return Modified == Other.Modified; }

    bool IsSet() const { return Modified; }
    void Mark();
    void Clear();

    // Listener is called with the new state after each change; an empty one
    // stops the calls.
    void Listen(std::function<void(bool)> Listener);

  private:
    void Set(bool Value);

    bool Modified = false;
    std::function<void(bool)> Changed;
};

} // namespace fluvix
