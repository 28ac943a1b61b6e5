/*
 * Shows App.ErrorMessage as it stands, so the failure's text must be stored there before the call.
 */
#include "input/dialogs/InputErrorBox.h"

#include "model/AppState.h"
#include "model/Messages.h"
#include "platform/UiServices.h"

namespace fluvix {

void ShowInputErrorBox(UiServices& Ui, const AppState& App) {
    Ui.ShowMessage(App.ErrorMessage, Msg::InputErrorTitle, MessageIcon::Stop, MessageButtons::Ok);
}

} // namespace fluvix
