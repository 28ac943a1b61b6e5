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

class OrderedSlots {
  public:
    OrderedSlots(std::size_t Count, std::size_t Window) : Count(Count), Slots(Window) {}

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
        {
            const std::lock_guard Lock(Mutex);
            Slots[I % Slots.size()] = std::move(Output);
        }
        Done.notify_one();
    }

    // Waits for the output of task I, the next in order, and frees its slot.
    TaskOutput Take(std::size_t I) {
        std::unique_lock Lock(Mutex);
        std::optional<TaskOutput>& Slot = Slots[I % Slots.size()];
        Done.wait(Lock, [&] { return Slot.has_value(); });
        TaskOutput Output = std::move(*Slot);
        Slot.reset();
        Given = I + 1;
        Lock.unlock();
        Room.notify_all();
        return Output;
    }

  private:
    const std::size_t Count;
    std::vector<std::optional<TaskOutput>> Slots;
    std::size_t Next = 0;
    std::size_t Given = 0;
    std::mutex Mutex;
    std::condition_variable Room;
    std::condition_variable Done;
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
    OrderedSlots Slots(Count, Threads * WaitingPerThread);
    std::vector<std::jthread> Workers;
    Workers.reserve(Threads);
    for (std::size_t T = 0; T < Threads; ++T) {
        Workers.emplace_back([&] {
            const auto W = std::make_unique<Workspace>();
            while (const std::optional<std::size_t> I = Slots.Claim()) {
                Slots.Finish(*I, Task(*W, *I));
            }
        });
    }
    bool AnyFailed = false;
    for (std::size_t I = 0; I < Count; ++I) {
        const TaskOutput Output = Slots.Take(I);
        AnyFailed = AnyFailed || Output.Failed;
        Emit(Output);
    }
    return AnyFailed;
}

} // namespace fluvix
