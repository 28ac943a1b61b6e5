/*
 * Covers the two halves of the help index: parsing its text into keyword and target pairs, and
 * finding entries from what the user has typed. Matching returns positions in the index rather
 * than copies of the entries.
 */
#include "shell/help/HelpIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fluvix {
namespace {

TEST(HelpIndex, ReadsKeywordAndTargetAndSkipsOtherLines) {
    // Comment, blank and bar-less lines are dropped, as are those with an empty side. Blanks and
    // the \r of a Windows line end are trimmed, and the last line counts without a line break.
    const std::vector<HelpIndexEntry> Index =
        ParseHelpIndex("# the index\n"
                       "\n"
                       "  Manning n | resistance-laws.html#manning \r\n"
                       "no bar here\n"
                       " | target-without-keyword.html\n"
                       "keyword without target |\n"
                       "M1|profile-types.html");
    ASSERT_EQ(Index.size(), 2u);
    EXPECT_EQ(Index[0].Keyword, "Manning n");
    EXPECT_EQ(Index[0].Target, "resistance-laws.html#manning");
    EXPECT_EQ(Index[1].Keyword, "M1");
    EXPECT_EQ(Index[1].Target, "profile-types.html");
}

TEST(HelpIndex, PartialKeywordFindsEntriesByTheStartOfAnyWord) {
    const std::vector<HelpIndexEntry> Index = {
        {"critical depth", "a.html"}, {"depth (normal)", "b.html"}, {"Manning n", "c.html"},
        {"hydraulic jump", "d.html"}, {"S1 - Jump - S2", "e.html"}, {"undepthed", "f.html"},
    };
    struct Row {
        const char* Name;
        const char* Typed;
        std::vector<std::size_t> Found;
    };
    // Found holds positions in Index, in index order. "dep" gives 0 and 1 but not 5, where it sits
    // inside "undepthed"; "n" gives 1 through "(normal)" and 2 through the lone n.
    const Row Rows[] = {
        {"start of the keyword", "crit", {0}},
        {"start of a later word", "dep", {0, 1}},
        {"letter case ignored", "JUMP", {3, 4}},
        {"word after a bracket", "norm", {1}},
        {"one-letter word", "n", {1, 2}},
        {"inside a word finds nothing", "epth", {}},
        {"blanks around the text ignored", "  manning ", {2}},
        {"longer than any keyword", "critical depths", {}},
        {"nothing typed lists every entry", "", {0, 1, 2, 3, 4, 5}},
    };
    for (const Row& R : Rows) {
        EXPECT_EQ(MatchHelpIndex(Index, R.Typed), R.Found) << R.Name;
    }
}

} // namespace
} // namespace fluvix
