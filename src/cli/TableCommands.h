#pragma once

#include <ostream>
#include <string>

namespace fluvix {

// `fluvix-cli rating` and `fluvix-cli profiles`: the clipboard text of the
// rating table, or of the profile results and profile table, written to Out
// with line feeds in place of its lone carriage returns, or byte for byte as
// the clipboard gets it when CarriageReturns is set. Returns the exit status;
// messages go to Err.
int RunRatingTextCommand(const std::string& Path, bool CarriageReturns, std::ostream& Out,
                         std::ostream& Err);
int RunProfilesTextCommand(const std::string& Path, bool CarriageReturns, std::ostream& Out,
                           std::ostream& Err);

} // namespace fluvix
