#pragma once

#include <csignal>

#include <sys/resource.h>

namespace fluvix::test {

// While it lives, a write that takes a file beyond Bytes fails (EFBIG), as
// writes do on a disk that fills.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t Bytes) {
        getrlimit(RLIMIT_FSIZE, &Saved);
        SavedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit Small = Saved;
        Small.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &Small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, SavedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit Saved{};
    void (*SavedHandler)(int) = nullptr;
};

} // namespace fluvix::test
