#pragma once

namespace fluvix {

struct AppState;
class UiServices;

// The "Input Error" box: ErrorMessage as its text, an OK button and the stop icon.
void ShowInputErrorBox(UiServices& Ui, const AppState& App);

} // namespace fluvix
