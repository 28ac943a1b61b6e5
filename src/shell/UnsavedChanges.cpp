/*
 * Lets a command go on at once when nothing is modified, and otherwise makes it depend on the
 * user's answer.
 */
#include "shell/UnsavedChanges.h"

#include "model/Messages.h"
#include "model/Workspace.h"
#include "platform/UiServices.h"
#include "shell/FileCommands.h"

namespace fluvix::Command {

bool SettleUnsavedChanges(Workspace& W, UiServices& Ui) {
    if (!W.App.Modified.IsSet()) {
        return true;
    }
    switch (Ui.ShowMessage(Msg::SaveChangesQuestion, Msg::AppTitle, MessageIcon::Exclamation,
                           MessageButtons::SaveDiscardCancel)) {
    case MessageAnswer::Save:
        return Save(W, Ui);
    case MessageAnswer::Discard:
        return true;
    // Cancel and any other answer stop the command, leaving the project still modified.
    default:
        return false;
    }
}

} // namespace fluvix::Command
