/*
 * Gathers warnings in a log and empties it into one message box from a deferred call.
 */
#include "shell/WarningBoxes.h"

#include "model/Messages.h"
#include "platform/UiServices.h"

namespace fluvix {

void WarningBoxes::Warn(const std::string& Text) {
    // Only the first warning of a batch schedules the box; later ones join it.
    if (Collected.Texts().empty()) {
        Later([this] { ShowCollected(); });
    }
    Collected.Warn(Text);
}

void WarningBoxes::ShowCollected() {
    std::string Listed;
    for (const std::string& Text : Collected.Texts()) {
        Listed += (Listed.empty() ? "" : "\n") + Text;
    }
    // Cleared before the box opens, so a warning raised meanwhile starts a new batch.
    Collected.Clear();
    if (!Listed.empty()) {
        Ui.ShowMessage(Listed, Msg::WarningTitle, MessageIcon::Exclamation, MessageButtons::Ok);
    }
}

} // namespace fluvix
