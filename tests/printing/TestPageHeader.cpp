#include "printing/PageHeader.h"

#include "printing/PageChecks.h"
#include "printing/PageDate.h"

#include <gtest/gtest.h>

namespace {

using fluvix::test::FixedDate;
using fluvix::test::RecordingSurface;
using fluvix::test::TextAt;

struct DateCase {
    fluvix::PrintDate Date;
    const char* Expected;
};

TEST(PrintDate, IsTwoDigitYearMonthDay) {
    const DateCase Cases[] = {
        {{2001, 5, 18}, "01-05-18"},
        {{2000, 12, 1}, "00-12-01"},
        {{1999, 1, 31}, "99-01-31"},
        {{2024, 2, 29}, "24-02-29"},
    };
    for (const DateCase& Case : Cases) {
        EXPECT_EQ(fluvix::FormatPrintDate(Case.Date), Case.Expected);
    }
}

TEST(PrintDate, TodayIsACalendarDate) {
    const fluvix::PrintDate Today = fluvix::TodayPrintDate();
    EXPECT_GE(Today.Year, 2000);
    EXPECT_GE(Today.Month, 1);
    EXPECT_LE(Today.Month, 12);
    EXPECT_GE(Today.Day, 1);
    EXPECT_LE(Today.Day, 31);
}

// Text extents of the recording surface: 10 units a character in 10 pt, so
// the 32-character title is 320 wide and "Date : 01-05-18" 150.
TEST(PrintPlotHeader, PutsDescriptionAndDateOnTheirLine) {
    RecordingSurface S;
    fluvix::PrintPlotHeader(S, "Upper reach", FixedDate, 75);

    const auto* Title = TextAt(S, "Fluvix v1.0 Output for Project :", 50, 50);
    ASSERT_NE(Title, nullptr);
    EXPECT_EQ(Title->FontName, "Arial");
    EXPECT_EQ(Title->FontPoints, 10);
    EXPECT_TRUE(Title->Bold);
    EXPECT_NE(TextAt(S, "Upper reach", 380, 75), nullptr);
    const auto* Date = TextAt(S, "Date : 01-05-18", 840, 75);
    ASSERT_NE(Date, nullptr);
    EXPECT_TRUE(Date->Bold);
}

// The description ends a blank (10 units) before the date at the latest: a
// longer one is cut at a whole character, with "…" (3 bytes, 30 units here).
TEST(PrintPlotHeader, CutsADescriptionThatWouldRunIntoTheDate) {
    struct Case {
        std::string Description, Printed;
    };
    const std::string Fits(45, 'x'); // 380 + 450 = 830, a blank before 840
    const Case Cases[] = {
        {Fits, Fits},
        {Fits + "y", std::string(42, 'x') + "\u2026"},
        {std::string(80, 'x'), std::string(42, 'x') + "\u2026"},
        // Blanks before the cut are dropped; a two-byte character is kept whole.
        {std::string(41, 'x') + "   zzzz", std::string(41, 'x') + "\u2026"},
        {std::string(40, 'x') + "\u00e9\u00e9\u00e9", std::string(40, 'x') + "\u00e9\u2026"},
    };
    for (const Case& C : Cases) {
        RecordingSurface S;
        fluvix::PrintPlotHeader(S, C.Description, FixedDate, 50);
        EXPECT_NE(TextAt(S, C.Printed, 380, 50), nullptr) << C.Description;
        EXPECT_NE(TextAt(S, "Date : 01-05-18", 840, 50), nullptr) << C.Description;
    }
}

} // namespace
