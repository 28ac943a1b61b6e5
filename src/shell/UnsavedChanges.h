#pragma once

namespace fluvix {

struct Workspace;
class UiServices;

namespace Command {

// Before a command that replaces or ends a modified project: asks "Save
// changes to the current project?" (Save, Discard, Cancel). True when the
// command may go on: the project is unmodified, the user discards the
// changes, or Save wrote the file.
bool SettleUnsavedChanges(Workspace& W, UiServices& Ui);

} // namespace Command
} // namespace fluvix
