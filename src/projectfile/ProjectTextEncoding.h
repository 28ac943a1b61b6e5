#pragma once

#include <string>
#include <string_view>

namespace fluvix {

// A project file's bytes as UTF-8 text: a leading UTF-8 byte-order mark is
// dropped; text that is not valid UTF-8 was written in Windows-1252 on another
// desktop and is converted from it.
std::string ProjectTextAsUtf8(std::string_view Bytes);

} // namespace fluvix
