#pragma once

#include <string>

namespace fluvix {

// A calendar date as the printed pages show it. Pages take it as a value so
// that the clock is read in one place and tests can fix the day.
struct PrintDate {
    int Year = 2000;
    int Month = 1;
    int Day = 1;
};

// Today's date in the local time zone.
PrintDate TodayPrintDate();

// "yy-mm-dd": two-digit year, month and day (18 May 2001 gives "01-05-18").
std::string FormatPrintDate(const PrintDate& Date);

} // namespace fluvix
