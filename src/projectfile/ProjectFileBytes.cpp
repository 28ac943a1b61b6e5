/*
 * Reads a whole project from a path or a stream into a ProjectFileBytes, whose Ok turns true only
 * after the last check has passed. Both readers go on past the size limit before they stop,
 * because only the surplus shows that the input is too large and was not merely cut. Failures
 * replace the result, so no partial bytes come back with them.
 */
#include "projectfile/ProjectFileBytes.h"

#include "model/Capacities.h"
#include "model/Messages.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fluvix {
namespace {

ProjectFileBytes Failed(std::string Reason) {
    return {false, {}, std::move(Reason)};
}

ProjectFileBytes TooLarge(long long Size) {
    return Failed(Msg::ReadTooLargeStart + std::to_string(Size) + Msg::ReadTooLargeMiddle +
                  std::to_string(MaxProjectFileBytes) + Msg::ReadTooLargeEnd);
}

// A stream, or a file that grew while it was read, has no size to give.
ProjectFileBytes LargerThanLimit() {
    return Failed(Msg::ReadLargerThan + std::to_string(MaxProjectFileBytes) +
                  Msg::ReadLargerThanEnd);
}

std::string SystemReason(int Error) {
    return std::strerror(Error);
}

// Reads at most Limit bytes (a file may grow after its size was taken).
bool ReadUpTo(int Fd, long Limit, std::string& Bytes) {
    char Chunk[16384];
    // Tested between chunks, so the last chunk can take the string past Limit; the caller compares
    // the total afterwards.
    while (static_cast<long>(Bytes.size()) < Limit) {
        const ssize_t Count = read(Fd, Chunk, sizeof Chunk);
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (Count < 0 && errno == EINTR) {
            continue;
        }
        if (Count < 0) {
            return false;
        }
        if (Count == 0) {
            break;
        }
        Bytes.append(Chunk, static_cast<std::size_t>(Count));
    }
    return true;
}

} // namespace

ProjectFileBytes ReadProjectFileBytes(const std::string& Path) {
    // O_NONBLOCK lets the open of a FIFO without a writer return at once; the
    // type check below then refuses it.
    const int Fd = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (Fd < 0) {
        return Failed(SystemReason(errno));
    }
    ProjectFileBytes Result;
    struct stat Info;
    // Asks the open descriptor, not the path, so the type and size belong to the very file that is
    // read.
    if (fstat(Fd, &Info) != 0) {
        Result = Failed(SystemReason(errno));
    } else if (S_ISDIR(Info.st_mode)) {
        // Opening a directory for reading succeeds, so it has to be refused here, with the
        // system's own wording.
        Result = Failed(SystemReason(EISDIR));
    } else if (!S_ISREG(Info.st_mode)) {
        Result = Failed(Msg::ReadNotRegular);
    } else if (Info.st_size > MaxProjectFileBytes) {
        // One byte more than allowed is asked for, so that a file grown since fstat is noticed.
        Result = TooLarge(Info.st_size);
    } else if (!ReadUpTo(Fd, MaxProjectFileBytes + 1, Result.Bytes)) {
        Result = Failed(SystemReason(errno));
    } else if (static_cast<long>(Result.Bytes.size()) > MaxProjectFileBytes) {
        Result = LargerThanLimit();
    } else {
        Result.Ok = true;
    }
    // Every branch above falls through to this point, so the descriptor is closed exactly once.
    close(Fd);
    return Result;
}

ProjectFileBytes ReadProjectStreamBytes(std::istream& In) {
    ProjectFileBytes Result;
    char Chunk[16384];
    // The last, short chunk makes read fail but still leaves its bytes, hence the gcount test:
    // 40000 bytes come as 16384, 16384 and 7232.
    while (static_cast<long>(Result.Bytes.size()) <= MaxProjectFileBytes &&
           (In.read(Chunk, sizeof Chunk) || In.gcount() > 0)) {
        Result.Bytes.append(Chunk, static_cast<std::size_t>(In.gcount()));
    }
    // Only a real input error sets bad; reaching the end does not.
    if (In.bad()) {
        return Failed(SystemReason(EIO));
    }
    if (static_cast<long>(Result.Bytes.size()) > MaxProjectFileBytes) {
        return LargerThanLimit();
    }
    Result.Ok = true;
    return Result;
}

} // namespace fluvix
