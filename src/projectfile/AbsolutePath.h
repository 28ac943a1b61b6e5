#pragma once

#include <string>

namespace fluvix {

// Path made absolute against the current folder and cleaned of "." and ".."
// parts, so that a project opened by a relative name can be found again from
// any folder (the recent files, the caption). Empty stays empty.
std::string AbsolutePath(const std::string& Path);

} // namespace fluvix
