#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace fluvix {

// The longest line a list of projects may hold, its line ending aside: a
// path longer than that cannot be opened, and a list that never ends its
// line (a device such as /dev/zero) must not grow one without bound.
inline constexpr std::size_t MaxListLine = 4096;

// The list of projects of `calc --from`: one path a line, a carriage return
// before the line feed dropped, empty lines skipped. It must be a regular
// file or a pipe ("-" is standard input); anything else, a line beyond
// MaxListLine or holding a NUL byte, or a failed read ends the list with the
// reason in Problem.
class ProjectList {
  public:
    // Opens the list; false with Problem set when it cannot be one.
    bool Open(const std::string& Path);
    ~ProjectList();

    // The next path; nothing at the end of the list or after a problem.
    std::optional<std::string> Next();

    // Why the list ended early, as fluvix-cli says it; empty if it did not.
    const std::string& Problem() const { return Why; }

  private:
    bool Fail(const std::string& Reason);
    // The next byte; nothing at the end or after a failed read.
    std::optional<char> Byte();

    std::string Name;
    int Fd = -1;
    bool OwnsFd = false;
    std::size_t Line = 0;
    std::string Why;
    std::array<char, 1 << 16> Buffer{};
    std::size_t Start = 0, End = 0;
    bool Ended = false;
};

} // namespace fluvix
