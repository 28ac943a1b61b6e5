#pragma once

#include <string>
#include <string_view>

namespace fluvix {

// Replaces the file at Path by Bytes, or creates it: the bytes go to a new
// file beside the target, every write and the flush to disk are checked, and
// only then is it renamed over the target. When Path is a symbolic link the
// file it points to is replaced and the link stays. On any failure the new
// file is removed, the target is left as it was and Error says why. Path is
// used as the bytes given, whatever their encoding.
bool WriteFileSafely(const std::string& Path, std::string_view Bytes, std::string& Error);

} // namespace fluvix
