#pragma once

#include <ostream>
#include <string>

namespace fluvix {

// `fluvix-cli rating` and `fluvix-cli profiles`: the clipboard text of the
// rating table, or of the profile results and profile table, written to Out
// with its carriage returns, or with line feeds in their place when
// LineFeeds is set. Returns the exit status; messages go to Err.
int RunRatingTextCommand(const std::string& Path, bool LineFeeds, std::ostream& Out,
                         std::ostream& Err);
int RunProfilesTextCommand(const std::string& Path, bool LineFeeds, std::ostream& Out,
                           std::ostream& Err);

} // namespace fluvix
