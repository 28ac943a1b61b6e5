#pragma once

#include <string>

namespace fluvix {

// Text appended to Out as a JSON string: quoted, with quotes, backslashes
// and control characters escaped; other bytes as they are.
void AppendJsonString(std::string& Out, const std::string& Text);

// Value appended to Out as a JSON number that reads back as the same double,
// or null when it is not finite.
void AppendJsonNumber(std::string& Out, double Value);

} // namespace fluvix
