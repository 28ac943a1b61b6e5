#pragma once

#include <cstddef>
#include <functional>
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

// Runs Task(W, I) for I = 0..Count-1 on Jobs threads (the calling one among
// them), each with a workspace of its own that it hands to its tasks in turn,
// and gives every output to Emit in the order of I as soon as those before it
// are given: one Emit at a time, on whichever thread finished the output
// that was waited for. Only a few outputs per thread wait for their turn, so
// memory does not grow with Count. Returns whether any task failed.
bool RunOrderedBatch(std::size_t Count, int Jobs,
                     const std::function<TaskOutput(Workspace&, std::size_t)>& Task,
                     const std::function<void(const TaskOutput&)>& Emit);

} // namespace fluvix
