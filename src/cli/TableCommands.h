#pragma once

#include <ostream>
#include <string>

namespace fluvix {

// How rating and profiles write their table: the clipboard text with line
// feeds in place of its lone carriage returns, the clipboard text byte for
// byte, or CSV.
enum class TableForm { ClipboardLineFeeds, Clipboard, Csv };

// `fluvix-cli rating` and `fluvix-cli profiles`: the rating table, or the
// profile results and profile table, written to Out in the given form.
// Returns the exit status; messages go to Err.
int RunRatingTextCommand(const std::string& Path, TableForm Form, std::ostream& Out,
                         std::ostream& Err);
int RunProfilesTextCommand(const std::string& Path, TableForm Form, std::ostream& Out,
                           std::ostream& Err);

} // namespace fluvix
