#pragma once

namespace fluvix {

// `fluvix-cli plot|print ...`: runs fluvix-draw in place of this process with
// the same arguments, found beside this program first, then on PATH. Returns
// only when it cannot be run, with the exit status after saying so on
// standard error.
int RunDrawingProgram(int Argc, char** Argv);

} // namespace fluvix
