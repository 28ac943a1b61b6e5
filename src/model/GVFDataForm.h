#pragma once

#include "model/Capacities.h"

#include <array>
#include <string>

namespace fluvix {

struct ProjectData;
struct AppState;

// The texts of the boundary-condition dialog: row i (0..4) holds the
// discharge box TQ(i) and the tailwater elevation box TB(i) of flow i + 1.
struct GVFDataFields {
    std::array<std::string, MaxFlows> TQ, TB;
};

// A row whose discharge is 0 shows both boxes empty, whatever its tailwater;
// otherwise the discharge as a box number and the tailwater with three
// decimals. FlowCount plays no part.
void FillGVFData(const ProjectData& Project, GVFDataFields& Form);

// The dialog's OK, on a copy of Project that replaces it only when the
// reading passes (true when stored): clears FlowCount and every discharge,
// then reads discharges down to the first exactly empty box (FlowCount
// counts them) and the tailwater of each flow read. The first failure sets
// InputError and ErrorMessage ("Entry for Discharge #  2 is not a number")
// and stops; tailwaters beyond FlowCount are never touched.
bool ConfirmGVFData(const GVFDataFields& Form, ProjectData& Project, AppState& App);

} // namespace fluvix
