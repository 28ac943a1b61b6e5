#include "shell/WarningBoxes.h"

#include "model/Messages.h"
#include "platform/UiServices.h"

namespace fluvix {

void WarningBoxes::Warn(const std::string& Text) {
    Ui.ShowMessage(Text, Msg::WarningTitle, MessageIcon::Exclamation, MessageButtons::Ok);
}

} // namespace fluvix
