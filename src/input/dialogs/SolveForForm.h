#pragma once

#include "solve/SolveUniformFlow.h"

#include <optional>
#include <string>

namespace fluvix {

struct Workspace;

// What the "Solve For" dialog's controls hold.
struct SolveForFields {
    SolveFor For = SolveFor::Discharge;
    SolveTarget Target = SolveTarget::Depth;
    std::string TargetText;      // the depth or the elevation; unused for bank-full
    bool GivenDischarge = false; // the discharge box rather than the flow
    int Flow = 1;
    std::string DischargeText;
};

// What Solve shows: the answer and its text, or the reason there is none.
struct SolveForShown {
    std::optional<SolveAnswer> Answer;
    std::string Text;
};

// Solve: the project as its form shows it now (the form's boxes read into a
// copy, as Calculate reads them), solved for the fields' request.
SolveForShown SolveFromFields(const Workspace& W, const SolveForFields& Fields);

// Apply: the solved value into W's project, the slope also into its box of
// the project form, and the project marked modified.
void ApplySolved(Workspace& W, const SolveAnswer& Answer);

} // namespace fluvix
