/*
 * Decides whether the program may end, asking one question at most by way of Exit, and restores
 * the input view when closing is refused.
 */
#include "shell/ExitCommands.h"

#include "model/Messages.h"
#include "model/Workspace.h"
#include "platform/UiServices.h"
#include "shell/ResultCommands.h"
#include "shell/ShellWindows.h"
#include "shell/UnsavedChanges.h"

namespace fluvix::Command {

bool Exit(Workspace& W, UiServices& Ui) {
    // A modified project gets no quit question, as settling its changes already lets the user
    // cancel.
    if (W.App.Modified.IsSet()) {
        return SettleUnsavedChanges(W, Ui);
    }
    return Ui.ShowMessage(Msg::QuitQuestion, Msg::QuitTitle, MessageIcon::Question,
                          MessageButtons::YesNo) == MessageAnswer::Yes;
}

bool CloseMainWindow(Workspace& W, UiServices& Ui, ShellWindows& Windows) {
    if (Exit(W, Ui)) {
        return true;
    }
    // Leaves results mode before the form is shown; in input mode there is nothing to undo.
    if (W.App.ResultsMode == 1) {
        BackToInput(W, Windows);
    }
    Windows.ShowProjectForm();
    return false;
}

} // namespace fluvix::Command
