#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fluvix {

// Text to number for every input box and grid cell: blanks around the number,
// an optional sign, digits with a period as decimal separator, an optional
// exponent. A text without a period whose single comma stands between digits
// ("1,25") reads as a decimal comma. Nothing else is accepted: no thousands
// separators, units, infinity or NaN spellings, nor values beyond the double range.
std::optional<double> ReadNumber(std::string_view Text);

// The number grammar shared by the input boxes and the project file:
// [blanks][sign](digits[.digits] | .digits | digits.)([eE][sign]digits)?[blanks],
// blanks being spaces and tabs. The period is the only decimal separator, so
// a comma fails here. Values std::from_chars finds out of range fail too.
std::optional<double> ReadPlainNumber(std::string_view Text);

// The fixed-decimal display formats "0", "0.0", "0.00", "0.000", "0.000000":
// rounded half away from zero on the value's 15-significant-digit decimal
// text, always a digit before the point; a value that rounds to zero shows no sign.
std::string FormatFixed(double Value, int Decimals);

// The number as the dialogs' boxes show it: empty for 0, else up to 15
// significant digits after a blank (non-negative) or a minus sign, with no
// zero before the point of a value between -1 and 1 (0.5 gives " .5").
// Magnitudes that need an exponent are written in a form ReadNumber reads
// back to the same value.
std::string NumberBoxText(double Value);

// Shortest text that reads back as the same double; plain decimal for
// ordinary magnitudes, exponent form otherwise.
std::string RoundTripText(double Value);
// RoundTripText appended to Out, for writers of many numbers.
void AppendRoundTripText(std::string& Out, double Value);

// The number rounded to Digits significant digits for a person to read, in
// the shortest of plain and exponent form ("0.00125", "1.5e-07", "42.1").
std::string SignificantText(double Value, int Digits);

} // namespace fluvix
