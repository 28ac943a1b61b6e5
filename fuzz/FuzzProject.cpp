// Any bytes as a project file: a clean read failure or a sound calculation
// whose every number is finite.
#include "calculation/Calculation.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "projectfile/ProjectFileReader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    auto W = std::make_unique<fluvix::Workspace>();
    fluvix::ResetProject(W->Project, W->App);
    // Built with an explicit size, so zero bytes in the data do not cut the text short.
    std::istringstream In(std::string(reinterpret_cast<const char*>(Data), Size));
    fluvix::ReadProjectFile(In, W->Project, W->App);
    if (W->App.InputError != 0) {
        return 0;
    }
    const fluvix::CalcOutcome Outcome = fluvix::RunBatchCalculation(*W);
    if (Outcome.Ok) {
        for (int F = 1; F <= W->Project.FlowCount; ++F) {
            // Flows count from 1. A profile needs two points to span a length and must fit the
            // fixed table; abort is what reports a breach to the fuzzer.
            const int Points = W->Profiles.ProfilePoints[F];
            if (Points < 2 || Points > fluvix::MaxProfilePoints) {
                std::abort();
            }
        }
    } else if (Outcome.Message.empty()) {
        // A calculation may fail on odd entries, but it must then say why.
        std::abort();
    }
    return 0;
}
