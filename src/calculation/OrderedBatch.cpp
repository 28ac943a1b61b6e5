#include "calculation/OrderedBatch.h"

#include "model/Workspace.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <sched.h>

namespace fluvix {
namespace {

// Outputs that may wait for their turn, per thread: enough that a slow task
// does not idle the others at once.
constexpr std::size_t WaitingPerThread = 4;

// The tasks' outputs in a ring of slots. A thread that finishes the output
// next in turn writes it and every one after it that is ready, so no thread
// waits on a writer that the system has not scheduled.
class OrderedSlots {
  public:
    OrderedSlots(std::size_t Count, std::size_t Window,
                 const std::function<void(const TaskOutput&)>& Emit)
        : Count(Count), Slots(Window), Emit(Emit) {}

    // The next task to run, once it has a free slot; nothing when all are taken.
    std::optional<std::size_t> Claim() {
        std::unique_lock Lock(Mutex);
        Room.wait(Lock, [&] { return Next >= Count || Next < Given + Slots.size(); });
        if (Next >= Count) {
            return std::nullopt;
        }
        return Next++;
    }

    void Finish(std::size_t I, TaskOutput Output) {
        std::unique_lock Lock(Mutex);
        Slots[I % Slots.size()] = std::move(Output);
        if (Writing) {
            return; // the thread that writes takes it in its turn
        }
        Writing = true;
        while (Given < Count && Slots[Given % Slots.size()].has_value()) {
            std::optional<TaskOutput>& Slot = Slots[Given % Slots.size()];
            const TaskOutput Ready = std::move(*Slot);
            Slot.reset();
            ++Given;
            AnyFailed = AnyFailed || Ready.Failed;
            Lock.unlock();
            Room.notify_all();
            Emit(Ready);
            Lock.lock();
        }
        Writing = false;
    }

    bool Failed() const { return AnyFailed; }

  private:
    const std::size_t Count;
    std::vector<std::optional<TaskOutput>> Slots;
    const std::function<void(const TaskOutput&)>& Emit;
    std::size_t Next = 0;
    std::size_t Given = 0;
    bool Writing = false;
    bool AnyFailed = false;
    std::mutex Mutex;
    std::condition_variable Room;
};

} // namespace

int AvailableCores() {
    cpu_set_t Set;
    if (sched_getaffinity(0, sizeof Set, &Set) == 0 && CPU_COUNT(&Set) > 0) {
        return CPU_COUNT(&Set);
    }
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

bool RunOrderedBatch(std::size_t Count, int Jobs,
                     const std::function<TaskOutput(Workspace&, std::size_t)>& Task,
                     const std::function<void(const TaskOutput&)>& Emit) {
    const std::size_t Threads = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(Jobs, 1)),
                                                        1, std::max<std::size_t>(Count, 1));
    OrderedSlots Slots(Count, Threads * WaitingPerThread, Emit);
    const auto Work = [&] {
        const auto W = std::make_unique<Workspace>();
        while (const std::optional<std::size_t> I = Slots.Claim()) {
            Slots.Finish(*I, Task(*W, *I));
        }
    };
    {
        std::vector<std::jthread> Helpers;
        Helpers.reserve(Threads - 1);
        for (std::size_t T = 1; T < Threads; ++T) {
            Helpers.emplace_back(Work);
        }
        Work();
    }
    return Slots.Failed();
}

} // namespace fluvix
