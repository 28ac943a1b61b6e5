#pragma once

#include <istream>
#include <string>

namespace fluvix {

// The bytes of a project file, read whole; a failure leaves its reason.
struct ProjectFileBytes {
    bool Ok = false;
    std::string Bytes;
    std::string Reason;
};

// Opens only a regular file, without blocking on a FIFO or a device, and
// refuses one larger than MaxProjectFileBytes.
ProjectFileBytes ReadProjectFileBytes(const std::string& Path);

// Reads a stream to its end, but no further than one byte beyond
// MaxProjectFileBytes.
ProjectFileBytes ReadProjectStreamBytes(std::istream& In);

} // namespace fluvix
