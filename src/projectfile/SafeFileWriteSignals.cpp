/*
 * Keeps a table of temporary files that a signal handler can delete before it ends the program.
 * Create opens a file, installs the handlers if it is the first holder, and publishes the path in
 * a slot; Release undoes this in reverse. The mutex guards the holder count and saved actions,
 * while slots use atomics because the handler cannot take a lock.
 */
#include "projectfile/SafeFileWriteSignals.h"

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <unistd.h>

namespace fluvix {
namespace {

// Paths of the files being written, in memory the signal handler may read:
// a slot is Ready only once its path is whole. More writes at once than
// slots go unguarded rather than wait.
enum SlotState : int { Free, Filling, Ready };
struct HeldPath {
    std::atomic<int> State{Free};
    char Path[PATH_MAX] = {};
};
std::array<HeldPath, 64> Held;

constexpr std::array<int, 2> EndingSignals = {SIGINT, SIGTERM};

// The handlers are in place while Holders > 0; Taken says which signals were
// at their default action and got ours.
std::mutex HandlerMutex;
int Holders = 0;
std::array<struct sigaction, EndingSignals.size()> Previous{};
std::array<bool, EndingSignals.size()> Taken{};

// Runs in signal context, so it uses only atomic loads, unlink and _exit. SIGINT is 2 and gives
// 130; SIGTERM is 15 and gives 143.
extern "C" void RemoveHeldAndEnd(int Signal) {
    for (HeldPath& H : Held) {
        if (H.State.load(std::memory_order_acquire) == Ready) {
            unlink(H.Path);
        }
    }
    _exit(128 + Signal);
}

void TakeSignals() {
    const std::lock_guard Lock(HandlerMutex);
    if (Holders++ > 0) {
        return;
    }
    for (std::size_t I = 0; I < EndingSignals.size(); ++I) {
        // With SA_SIGINFO set, sa_handler is not the valid member, so the flag is tested first.
        Taken[I] = sigaction(EndingSignals[I], nullptr, &Previous[I]) == 0 &&
                   (Previous[I].sa_flags & SA_SIGINFO) == 0 && Previous[I].sa_handler == SIG_DFL;
        if (Taken[I]) {
            struct sigaction Ours {};
            Ours.sa_handler = RemoveHeldAndEnd;
            // Blocks other signals while the handler runs, so a second one cannot interrupt the
            // removal.
            sigfillset(&Ours.sa_mask);
            sigaction(EndingSignals[I], &Ours, nullptr);
        }
    }
}

void GiveSignalsBack() {
    const std::lock_guard Lock(HandlerMutex);
    if (--Holders > 0) {
        return;
    }
    for (std::size_t I = 0; I < EndingSignals.size(); ++I) {
        if (Taken[I]) {
            sigaction(EndingSignals[I], &Previous[I], nullptr);
            Taken[I] = false;
        }
    }
}

int HoldPath(const std::string& Path) {
    if (Path.size() >= PATH_MAX) {
        return -1;
    }
    for (std::size_t I = 0; I < Held.size(); ++I) {
        int Expected = Free;
        // The exchange claims the slot for one thread; Filling keeps the handler away until the
        // path is copied.
        if (Held[I].State.compare_exchange_strong(Expected, Filling)) {
            std::memcpy(Held[I].Path, Path.c_str(), Path.size() + 1);
            Held[I].State.store(Ready, std::memory_order_release);
            return static_cast<int>(I);
        }
    }
    return -1;
}

} // namespace

// Call again only after a failure or a Release, since a success overwrites Slot and raises the
// holder count.
int PendingTemporary::Create(const std::string& Path) {
    sigset_t Ending;
    sigset_t Before;
    sigemptyset(&Ending);
    for (const int Signal : EndingSignals) {
        sigaddset(&Ending, Signal);
    }
    pthread_sigmask(SIG_BLOCK, &Ending, &Before);
    const int Fd = open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // The calls that follow may change errno, and CreateTemporary tests it for EEXIST.
    const int OpenError = errno;
    if (Fd >= 0) {
        TakeSignals();
        Counted = true;
        // May be -1 when the table is full or the path too long; the write then goes on unguarded.
        Slot = HoldPath(Path);
    }
    pthread_sigmask(SIG_SETMASK, &Before, nullptr);
    errno = OpenError;
    return Fd;
}

// Resetting Slot and Counted makes a repeated call harmless, so the destructor can follow an
// explicit Release.
void PendingTemporary::Release() {
    if (Slot >= 0) {
        Held[static_cast<std::size_t>(Slot)].State.store(Free, std::memory_order_release);
        Slot = -1;
    }
    if (Counted) {
        GiveSignalsBack();
        Counted = false;
    }
}

PendingTemporary::~PendingTemporary() {
    Release();
}

} // namespace fluvix
