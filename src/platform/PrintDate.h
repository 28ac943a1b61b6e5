#pragma once

namespace fluvix {

// A calendar date as the printed pages show it. Pages take it as a value so
// that the clock is read in one place and tests can fix the day.
struct PrintDate {
    int Year = 2000;
    int Month = 1;
    int Day = 1;
};

} // namespace fluvix
