/*
 * Puts a buffer over descriptor 1 under std::cout, so that write errors are kept instead of lost.
 * Characters gather in Bytes, overflow and sync pass them on through Drain, and Drain keeps the
 * first error in Failure, which Finish turns into a message and status 1.
 */
#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include <unistd.h>

namespace fluvix {

StandardOutput::Buffer::Buffer() {
    setp(Bytes.data(), Bytes.data() + Bytes.size());
}

bool StandardOutput::Buffer::Drain() {
    const char* Next = pbase();
    while (Failure == 0 && Next < pptr()) {
        // A call may take 60 of 100 bytes and leave 40 for the next pass; one interrupted by a
        // signal (EINTR) is repeated.
        const ssize_t Count = write(STDOUT_FILENO, Next, static_cast<std::size_t>(pptr() - Next));
        if (Count > 0) {
            Next += Count;
        } else if (Count == 0 || errno != EINTR) {
            Failure = Count == 0 ? EIO : errno;
        }
    }
    // After a failure the bytes are dropped, as they cannot be written.
    setp(Bytes.data(), Bytes.data() + Bytes.size());
    return Failure == 0;
}

StandardOutput::Buffer::int_type StandardOutput::Buffer::overflow(int_type Char) {
    if (!Drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(Char, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(Char);
        pbump(1);
    }
    return traits_type::not_eof(Char);
}

int StandardOutput::Buffer::sync() {
    return Drain() ? 0 : -1;
}

StandardOutput::StandardOutput() : Before(std::cout.rdbuf(&Out)) {}

StandardOutput::~StandardOutput() {
    // Put back before Out is destroyed, as std::cout outlives this object and would keep a
    // dangling buffer.
    std::cout.rdbuf(Before);
}

int StandardOutput::Finish(int Status) {
    std::cout.flush();
    if (Out.Failure == 0 && std::cout) {
        return Status;
    }
    std::cerr << "fluvix-cli: cannot write to standard output: "
              << std::strerror(Out.Failure != 0 ? Out.Failure : EIO) << '\n';
    return 1;
}

} // namespace fluvix
