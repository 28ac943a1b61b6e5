#include "calculation/OrderedBatch.h"

#include "model/Workspace.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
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
    OrderedSlots(std::size_t Window, const std::function<std::optional<std::string>()>& Inputs,
                 const std::function<void(const TaskOutput&)>& Emit)
        : Slots(Window), Inputs(Inputs), Emit(Emit) {}

    // The next task's place in the order and its input, once it has a free
    // slot; nothing after the last input.
    std::optional<std::pair<std::size_t, std::string>> Claim() {
        std::unique_lock Lock(Mutex);
        Room.wait(Lock, [&] { return Ended || Next < Given + Slots.size(); });
        std::optional<std::string> Input;
        if (!Ended) {
            Input = Inputs();
            Ended = !Input;
        }
        if (Ended) {
            Room.notify_all();
            return std::nullopt;
        }
        return std::pair(Next++, std::move(*Input));
    }

    void Finish(std::size_t I, TaskOutput Output) {
        std::unique_lock Lock(Mutex);
        Slots[I % Slots.size()] = std::move(Output);
        if (Writing) {
            return; // the thread that writes takes it in its turn
        }
        Writing = true;
        while (Slots[Given % Slots.size()].has_value()) {
            std::optional<TaskOutput>& Slot = Slots[Given % Slots.size()];
            const TaskOutput Ready = std::move(*Slot);
            Slot.reset();
            ++Given;
            AnyFailed = AnyFailed || Ready.Failed;
            Lock.unlock();
            // One output given frees one task's place: wake one waiter, not
            // every idle thread to find all but one place taken.
            Room.notify_one();
            Emit(Ready);
            Lock.lock();
        }
        Writing = false;
    }

    bool Failed() const { return AnyFailed; }

  private:
    std::vector<std::optional<TaskOutput>> Slots;
    const std::function<std::optional<std::string>()>& Inputs;
    const std::function<void(const TaskOutput&)>& Emit;
    std::size_t Next = 0;
    std::size_t Given = 0;
    bool Ended = false;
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

bool RunOrderedBatch(int Jobs, const std::function<std::optional<std::string>()>& Next,
                     const std::function<TaskOutput(Workspace&, const std::string&)>& Task,
                     const std::function<void(const TaskOutput&)>& Emit) {
    const auto Threads = static_cast<std::size_t>(std::max(Jobs, 1));
    OrderedSlots Slots(Threads * WaitingPerThread, Next, Emit);
    const auto Work = [&] {
        const auto W = std::make_unique<Workspace>();
        while (const auto Claimed = Slots.Claim()) {
            Slots.Finish(Claimed->first, Task(*W, Claimed->second));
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
