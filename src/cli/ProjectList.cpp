/*
 * Reads a list of project paths, one to a line, from a file or standard input. Open must succeed
 * before Next is called; Next assembles a line from Byte, which refills a shared buffer as it runs
 * empty. Fail records the first-hand reason in Why and sets Ended, so an empty result from Next
 * means a plain end when Why is empty and an error otherwise.
 */
#include "cli/ProjectList.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fluvix {

// Returns false so that Open can fail and return in one statement.
bool ProjectList::Fail(const std::string& Reason) {
    Why = "fluvix-cli: " + Name + ": " + Reason;
    Ended = true;
    return false;
}

bool ProjectList::Open(const std::string& Path) {
    Name = Path == "-" ? "standard input" : Path;
    if (Path == "-") {
        Fd = STDIN_FILENO;
    } else {
        Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        // Standard input is never marked as owned, so the destructor leaves it open.
        OwnsFd = Fd >= 0;
    }
    struct stat Status {};
    if (Fd < 0 || fstat(Fd, &Status) != 0) {
        return Fail(std::string("cannot read the list of projects: ") + std::strerror(errno));
    }
    // Opening a directory for reading succeeds, so it is caught here to give the system's own
    // wording.
    if (S_ISDIR(Status.st_mode)) {
        return Fail(std::string("cannot read the list of projects: ") + std::strerror(EISDIR));
    }
    // A socket is how some shells make a pipe.
    if (!S_ISREG(Status.st_mode) && !S_ISFIFO(Status.st_mode) && !S_ISSOCK(Status.st_mode)) {
        return Fail("cannot read the list of projects: it is neither a regular file nor a pipe");
    }
    return true;
}

ProjectList::~ProjectList() {
    if (OwnsFd) {
        close(Fd);
    }
}

std::optional<char> ProjectList::Byte() {
    // Ended is looked at only once the buffer is used up, so bytes already read are still
    // delivered. A read interrupted by a signal is tried again.
    while (Start == End) {
        if (Ended) {
            return std::nullopt;
        }
        const ssize_t Count = read(Fd, Buffer.data(), Buffer.size());
        if (Count < 0 && errno == EINTR) {
            continue;
        }
        if (Count < 0) {
            Fail(std::string("cannot read the list of projects: ") + std::strerror(errno));
            return std::nullopt;
        }
        if (Count == 0) {
            Ended = true;
            return std::nullopt;
        }
        Start = 0;
        End = static_cast<std::size_t>(Count);
    }
    return Buffer[Start++];
}

std::optional<std::string> ProjectList::Next() {
    const auto TooLong = [&] {
        return Fail("line " + std::to_string(Line) + " is longer than " +
                    std::to_string(MaxListLine) + " bytes");
    };
    while (!Ended || Start < End) {
        std::string Path;
        ++Line;
        std::optional<char> C;
        while ((C = Byte()) && *C != '\n') {
            if (*C == '\0') {
                Fail("line " + std::to_string(Line) + " holds a NUL byte");
                return std::nullopt;
            }
            // Read no further than the limit and a carriage return.
            if (Path.size() > MaxListLine) {
                TooLong();
                return std::nullopt;
            }
            Path += *C;
        }
        // A read error in mid-line ends the loop above just as the end of input does; this keeps
        // the cut-off path from being returned. A last line without a line feed still counts.
        if (!Why.empty()) {
            return std::nullopt;
        }
        if (!Path.empty() && Path.back() == '\r') {
            Path.pop_back();
        }
        if (Path.size() > MaxListLine) {
            TooLong();
            return std::nullopt;
        }
        // Blank lines are skipped but have been counted, so the numbers in messages match the
        // list.
        if (!Path.empty()) {
            return Path;
        }
    }
    return std::nullopt;
}

} // namespace fluvix
