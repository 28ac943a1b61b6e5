#pragma once

#include <string>
#include <string_view>

namespace fluvix {

// Replaces the file at Path by Bytes, or creates it: the bytes go to a new
// file beside the target, every write and the flush to disk are checked, and
// only then is it renamed over the target. When Path is a symbolic link the
// file at the end of its chain is replaced and the links stay; a chain that
// loops is refused. When that end exists and is neither a regular file nor a
// folder (a device, a FIFO, a socket), the bytes are written into it as they
// are, as cp does, for a device must never be replaced by a file. A folder is
// refused. While the new file exists, SIGINT and SIGTERM (where they would end
// the program) remove it and end the program with 128 plus the signal's
// number. On any failure the new file is removed, the target is left as it
// was and Error says why. Path is used as the bytes given, whatever their
// encoding.
bool WriteFileSafely(const std::string& Path, std::string_view Bytes, std::string& Error);

} // namespace fluvix
