/*
 * Makes the title and the cell texts of the station table from a column's description, which names
 * the member to read, its kind of unit and its precision.
 */
#include "tables/WaterSurfaceColumns.h"

#include "model/NumberText.h"

#include <array>
#include <charconv>

namespace fluvix {

std::string WaterSurfaceColumnTitle(const WaterSurfaceColumn& Column, UnitSystem Units) {
    return std::string(Column.Title) + " (" + UnitLabel(Column.Kind, Units) + ")";
}

std::string WaterSurfaceCell(const WaterSurfaceColumn& Column, const ProfileStation& Station) {
    const double Value = Station.*Column.Value;
    if (Column.Decimals >= 0) {
        return FormatFixed(Value, Column.Decimals);
    }
    // A negative Decimals selects exponent form: 0.00123456 gives "1.23456e-03". Five decimals
    // keep any double well within 32 characters.
    std::array<char, 32> Text{};
    const auto Result = std::to_chars(Text.data(), Text.data() + Text.size(), Value,
                                      std::chars_format::scientific, 5);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(Text.data(), Result.ptr);
}

} // namespace fluvix
