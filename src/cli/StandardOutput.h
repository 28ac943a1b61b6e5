#pragma once

#include <array>
#include <streambuf>

namespace fluvix {

// Standard output for every command of fluvix-cli: while it lives, std::cout
// writes straight to descriptor 1 through it, so a failed write is known
// with its reason (a full disk, /dev/full, a closed pipe whose signal is
// ignored) and no command can end as if it had written what it could not.
class StandardOutput {
  public:
    StandardOutput();
    ~StandardOutput();
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // The exit status of a command that returned Status: flushes what is
    // left, and after any failed write says "fluvix-cli: cannot write to
    // standard output: REASON" on standard error and gives 1.
    int Finish(int Status);

  private:
    class Buffer : public std::streambuf {
      public:
        Buffer();
        // The errno of the first failed write, 0 while none failed.
        int Failure = 0;

      protected:
        int_type overflow(int_type Char) override;
        int sync() override;

      private:
        bool Drain();
        std::array<char, 1 << 16> Bytes{};
    };

    Buffer Out;
    std::streambuf* Before;
};

} // namespace fluvix
