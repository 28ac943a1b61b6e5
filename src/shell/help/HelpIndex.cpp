/*
 * Parses the help index from text and searches it by word beginnings. Parsing copies keyword and
 * target into strings, so the entries outlive the text they came from. Searching returns positions
 * rather than entries, and these hold only for the same, unchanged index.
 */
#include "shell/help/HelpIndex.h"

#include <cctype>

namespace fluvix {
namespace {

std::string_view Trimmed(std::string_view Text) {
    // The character functions are undefined for negative values, which a plain char can hold for
    // non-ASCII text, hence the cast here and below.
    const auto Blank = [](char C) { return std::isspace(static_cast<unsigned char>(C)) != 0; };
    while (!Text.empty() && Blank(Text.front())) {
        Text.remove_prefix(1);
    }
    while (!Text.empty() && Blank(Text.back())) {
        Text.remove_suffix(1);
    }
    return Text;
}

char Folded(char C) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
}

bool StartsAt(std::string_view Keyword, std::size_t Pos, std::string_view Typed) {
    // Pos must not exceed the keyword's length, or this unsigned subtraction would wrap round.
    if (Keyword.size() - Pos < Typed.size()) {
        return false;
    }
    for (std::size_t I = 0; I < Typed.size(); ++I) {
        if (Folded(Keyword[Pos + I]) != Folded(Typed[I])) {
            return false;
        }
    }
    return true;
}

// A word begins after a blank or a punctuation mark ("n" in "Manning n",
// "normal" in "depth (normal)").
bool WordStart(std::string_view Keyword, std::size_t Pos) {
    return Pos == 0 || !std::isalnum(static_cast<unsigned char>(Keyword[Pos - 1]));
}

// Tries each word start in turn: "norm" finds "depth (normal)" at position 7, after the bracket,
// while "ann" does not find "Manning n" because it begins inside a word.
bool Finds(std::string_view Keyword, std::string_view Typed) {
    for (std::size_t Pos = 0; Pos < Keyword.size(); ++Pos) {
        if (WordStart(Keyword, Pos) && StartsAt(Keyword, Pos, Typed)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<HelpIndexEntry> ParseHelpIndex(std::string_view Text) {
    std::vector<HelpIndexEntry> Index;
    while (!Text.empty()) {
        const std::size_t End = Text.find('\n');
        std::string_view Line = Text.substr(0, End);
        // A last line without a newline takes all the remaining text, which ends the loop.
        Text.remove_prefix(End == std::string_view::npos ? Text.size() : End + 1);
        // Trimming also drops the carriage return of a Windows line ending.
        Line = Trimmed(Line);
        const std::size_t Bar = Line.find('|');
        if (Line.empty() || Line.front() == '#' || Bar == std::string_view::npos) {
            continue;
        }
        const std::string_view Keyword = Trimmed(Line.substr(0, Bar));
        // Only the first bar separates, so a further bar would stay in the target.
        const std::string_view Target = Trimmed(Line.substr(Bar + 1));
        if (!Keyword.empty() && !Target.empty()) {
            Index.push_back({std::string(Keyword), std::string(Target)});
        }
    }
    return Index;
}

std::vector<std::size_t> MatchHelpIndex(const std::vector<HelpIndexEntry>& Index,
                                        std::string_view Typed) {
    Typed = Trimmed(Typed);
    std::vector<std::size_t> Found;
    for (std::size_t I = 0; I < Index.size(); ++I) {
        // Typed was trimmed above, so blanks alone also list everything.
        if (Typed.empty() || Finds(Index[I].Keyword, Typed)) {
            Found.push_back(I);
        }
    }
    return Found;
}

} // namespace fluvix
