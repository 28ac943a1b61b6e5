/*
 * Mark and Clear both go through Set, which calls the listener only when the state differs from
 * the stored one.
 */
#include "model/ModifiedFlag.h"

#include <utility>

namespace fluvix {

void ModifiedFlag::Mark() {
    Set(true);
}

void ModifiedFlag::Clear() {
    Set(false);
}

void ModifiedFlag::Listen(std::function<void(bool)> Listener) {
    Changed = std::move(Listener);
}

void ModifiedFlag::Set(bool Value) {
    if (Modified == Value) {
        return;
    }
    // The state is stored first, so a listener calling IsSet reads the new value.
    Modified = Value;
    if (Changed) {
        Changed(Modified);
    }
}

} // namespace fluvix
