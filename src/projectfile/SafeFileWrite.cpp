#include "projectfile/SafeFileWrite.h"

#include "projectfile/SafeFileWriteSignals.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fluvix {
namespace {

// The kernel's own limit on links followed in one path.
constexpr int MaxLinksFollowed = 40;

std::string Reason(int Error) {
    return std::strerror(Error);
}

std::string FolderOf(const std::string& Path) {
    const auto Slash = Path.rfind('/');
    return Slash == std::string::npos ? std::string() : Path.substr(0, Slash + 1);
}

// Creates a file of a new name beside Path, held by Pending. Unlike mkstemp's
// fixed 0600, its mode follows the umask as for any new file.
int CreateTemporary(const std::string& Path, PendingTemporary& Pending, std::string& TempPath) {
    std::random_device Random;
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        TempPath = Path + ".tmp-" + std::to_string(Random());
        const int Fd = Pending.Create(TempPath);
        if (Fd >= 0 || errno != EEXIST) {
            return Fd;
        }
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int Fd, std::string_view Bytes) {
    while (!Bytes.empty()) {
        const ssize_t Count = write(Fd, Bytes.data(), Bytes.size());
        if (Count < 0 && errno == EINTR) {
            continue;
        }
        if (Count <= 0) {
            if (Count == 0) {
                errno = EIO;
            }
            return false;
        }
        Bytes.remove_prefix(static_cast<std::size_t>(Count));
    }
    return true;
}

// A replaced file keeps its permissions. Best effort: some file systems
// refuse chmod, and that must not stop a save.
void KeepMode(int Fd, const struct stat& Existing) {
    static_cast<void>(fchmod(Fd, Existing.st_mode & 07777));
}

// The file a write to Path lands in: Path itself, or for a symbolic link the
// end of its chain of links (which need not exist yet). Status is that end's
// when it exists; false with errno ELOOP for a chain too long to end.
bool WriteTarget(const std::string& Path, std::string& Target, struct stat& Status, bool& Exists) {
    Target = Path;
    for (int Link = 0; Link <= MaxLinksFollowed; ++Link) {
        Exists = lstat(Target.c_str(), &Status) == 0;
        if (!Exists || !S_ISLNK(Status.st_mode)) {
            return true;
        }
        std::string Points(static_cast<std::size_t>(Status.st_size) + 1, '\0');
        const ssize_t Length = readlink(Target.c_str(), Points.data(), Points.size());
        if (Length <= 0 || static_cast<std::size_t>(Length) >= Points.size()) {
            return true; // changed under us: let the write find out
        }
        Points.resize(static_cast<std::size_t>(Length));
        Target = Points.front() == '/' ? Points : FolderOf(Target) + Points;
    }
    errno = ELOOP;
    return false;
}

// Writes into an existing device, FIFO or socket rather than replacing it. A
// FIFO's open waits for its reader, as any writer's does.
bool WriteInPlace(const std::string& Target, std::string_view Bytes, std::string& Error) {
    const int Fd = open(Target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (Fd < 0) {
        Error = Reason(errno);
        return false;
    }
    int Failure = WriteAll(Fd, Bytes) ? 0 : errno;
    if (close(Fd) != 0 && Failure == 0) {
        Failure = errno;
    }
    if (Failure != 0) {
        Error = Reason(Failure);
        return false;
    }
    return true;
}

bool ReplaceFile(const std::string& Target, const struct stat* Existing, std::string_view Bytes,
                 std::string& Error) {
    std::string TempPath;
    PendingTemporary Pending;
    const int Fd = CreateTemporary(Target, Pending, TempPath);
    if (Fd < 0) {
        Error = Reason(errno);
        return false;
    }
    if (Existing != nullptr) {
        KeepMode(Fd, *Existing);
    }
    int Failure = 0;
    if (!WriteAll(Fd, Bytes) || fsync(Fd) != 0) {
        Failure = errno;
    }
    if (close(Fd) != 0 && Failure == 0) {
        Failure = errno;
    }
    if (Failure == 0 && std::rename(TempPath.c_str(), Target.c_str()) != 0) {
        Failure = errno;
    }
    if (Failure == 0) {
        return true;
    }
    unlink(TempPath.c_str());
    Pending.Release();
    Error = Reason(Failure);
    return false;
}

} // namespace

bool WriteFileSafely(const std::string& Path, std::string_view Bytes, std::string& Error) {
    std::string Target;
    struct stat Status {};
    bool Exists = false;
    if (!WriteTarget(Path, Target, Status, Exists)) {
        Error = Reason(errno);
        return false;
    }
    if (Exists && S_ISDIR(Status.st_mode)) {
        Error = Reason(EISDIR);
        return false;
    }
    if (Exists && !S_ISREG(Status.st_mode)) {
        return WriteInPlace(Target, Bytes, Error);
    }
    return ReplaceFile(Target, Exists ? &Status : nullptr, Bytes, Error);
}

} // namespace fluvix
