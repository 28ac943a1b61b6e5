#pragma once

#include <optional>
#include <string_view>

namespace fluvix {

// The number grammar shared by the input boxes and the project file:
// [blanks][sign](digits[.digits] | .digits | digits.)([eE][sign]digits)?[blanks],
// blanks being spaces and tabs. The period is the only decimal separator, so
// a comma fails here. Values std::from_chars finds out of range fail too.
std::optional<double> ReadPlainNumber(std::string_view Text);

} // namespace fluvix
