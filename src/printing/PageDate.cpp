/*
 * Reads the system clock as a local calendar date and formats such a date for print.
 */
#include "printing/PageDate.h"

#include <cstdio>
#include <ctime>

namespace fluvix {

PrintDate TodayPrintDate() {
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
    localtime_r(&Now, &Local);
    // std::tm counts years from 1900 and months from 0: 101 and 4 become 2001 and 5.
    return {Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday};
}

std::string FormatPrintDate(const PrintDate& Date) {
    char Text[16];
    std::snprintf(Text, sizeof Text, "%02d-%02d-%02d", Date.Year % 100, Date.Month % 100,
                  Date.Day % 100);
    return Text;
}

} // namespace fluvix
