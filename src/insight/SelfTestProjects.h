#pragma once

#include <string_view>

namespace fluvix {

// The project file bundled with the program under Name (as in
// resources/selftest), or an empty text when there is none.
std::string_view SelfTestProject(std::string_view Name);

} // namespace fluvix
