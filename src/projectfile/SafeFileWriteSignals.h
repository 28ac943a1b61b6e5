#pragma once

#include <string>

namespace fluvix {

// The temporary file of one safe write, removed if SIGINT or SIGTERM ends the
// program while it exists. While any is held, each of those signals whose
// action is still the default one (to end the program) removes every held
// file and ends the program with 128 plus its number, as a shell reports a
// program the signal ended; a signal the program ignores or handles itself is
// left alone. The previous actions come back when the last is released.
class PendingTemporary {
  public:
    PendingTemporary() = default;
    ~PendingTemporary();
    PendingTemporary(const PendingTemporary&) = delete;
    PendingTemporary& operator=(const PendingTemporary&) = delete;

    // Opens Path as a new file (O_CREAT | O_EXCL) and holds it, the signals
    // blocked meanwhile so that none comes between the two; the descriptor,
    // or -1 with errno set.
    int Create(const std::string& Path);

    // Gives the file up: it was renamed or removed.
    void Release();

  private:
    int Slot = -1;
    bool Counted = false;
};

} // namespace fluvix
