#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fluvix {

// One keyword of the user guide's index and the topic it leads to, a page
// of the guide with an optional anchor ("profiles.html#m1").
struct HelpIndexEntry {
    std::string Keyword;
    std::string Target;
};

// Reads the index text: one "keyword | target" a line, blanks around both
// parts ignored; empty lines, lines starting with '#' and lines without a
// keyword or a target are skipped.
std::vector<HelpIndexEntry> ParseHelpIndex(std::string_view Text);

// The positions, in index order, of the entries that a partly typed keyword
// finds: those whose keyword, or any word of it, begins with the typed text
// (letter case ignored, blanks around the typed text ignored). Typing
// nothing finds every entry.
std::vector<std::size_t> MatchHelpIndex(const std::vector<HelpIndexEntry>& Index,
                                        std::string_view Typed);

} // namespace fluvix
