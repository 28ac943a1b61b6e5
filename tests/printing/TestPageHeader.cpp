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

TEST(PrintPlotHeader, LeavesTheDateInPlaceForALongDescription) {
    RecordingSurface S;
    const std::string Long(80, 'x');
    fluvix::PrintPlotHeader(S, Long, FixedDate, 50);
    EXPECT_NE(TextAt(S, Long, 380, 50), nullptr);
    EXPECT_NE(TextAt(S, "Date : 01-05-18", 840, 50), nullptr);
}

} // namespace
