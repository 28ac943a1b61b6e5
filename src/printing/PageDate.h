#pragma once

#include "platform/PrintDate.h"

#include <string>

namespace fluvix {

// Today's date in the local time zone.
PrintDate TodayPrintDate();

// "yy-mm-dd": two-digit year, month and day (18 May 2001 gives "01-05-18").
std::string FormatPrintDate(const PrintDate& Date);

} // namespace fluvix
