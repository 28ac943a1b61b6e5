#pragma once

#include "model/Workspace.h"

#include <type_traits>

namespace fluvix {

// The engine computes in SI. A US project is computed on a copy of the
// workspace whose project, rating table and profiles are in SI, and the
// copy's results come back into the workspace in the project's units, so
// every window, file and script reads them as the project shows them.

// W for the engine: its project, rating table and profiles in SI, its
// warnings naming their values in W's project units.
Workspace EngineCopy(const Workspace& W);

// The engine's rating table (all but the rows' depths, which W's rows hold
// as decided), profiles and warnings, in W's project units.
void TakeEngineResults(Workspace& W, const Workspace& Engine);

// Runs Step on W itself for an SI project, otherwise on its engine copy and
// takes the results back; returns what Step returns.
template <class Step> auto RunInSI(Workspace& W, Step&& Run) {
    if (W.Project.Units == UnitSystem::SI) {
        return Run(W);
    }
    Workspace Engine = EngineCopy(W);
    if constexpr (std::is_void_v<decltype(Run(Engine))>) {
        Run(Engine);
        TakeEngineResults(W, Engine);
    } else {
        auto Result = Run(Engine);
        TakeEngineResults(W, Engine);
        return Result;
    }
}

} // namespace fluvix
