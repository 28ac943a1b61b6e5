#pragma once

namespace fluvix {

struct ProjectData;

// The roughness dialog's selection: the index of the RoughOpt option chosen.
struct RoughDialogFields {
    int RoughOpt = 0; // 0 Manning 'n', 1 Darcy 'f', 2 roughness height 'k'
};

// Selects option RoughType.
void FillRoughDialog(const ProjectData& Project, RoughDialogFields& Form);

// RoughType from the option: 0, 1, or 2 for any other selection. It cannot
// fail and does not touch InputError.
void ReadRoughDialog(const RoughDialogFields& Form, ProjectData& Project);

} // namespace fluvix
