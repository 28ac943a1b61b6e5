#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace fluvix {

struct Workspace;

// What one task of a batch gives: the bytes for standard output and for
// standard error, and whether it failed.
struct TaskOutput {
    std::string Out;
    std::string Err;
    bool Failed = false;
};

// The processors this process may run on.
int AvailableCores();

// Runs Task(W, Input) for every Input that Next gives, until it gives
// nothing, on Jobs threads (the calling one among them), each with a
// workspace of its own that it hands to its tasks in turn. Every output goes
// to Emit in the order of the inputs as soon as those before it are given:
// one Emit at a time, on whichever thread finished the output that was
// waited for. Next is called one call at a time and only when a task may
// start, and only a few outputs per thread wait for their turn, so memory
// does not grow with the number of inputs. Returns whether any task failed.
bool RunOrderedBatch(int Jobs, const std::function<std::optional<std::string>()>& Next,
                     const std::function<TaskOutput(Workspace&, const std::string&)>& Task,
                     const std::function<void(const TaskOutput&)>& Emit);

} // namespace fluvix
