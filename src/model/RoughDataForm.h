#pragma once

namespace fluvix {

struct ProjectData;

// The roughness dialog's selection: the index of the RoughOpt option chosen.
struct RoughDataFields {
    int RoughOpt = 0; // 0 Manning 'n', 1 Darcy 'f', 2 roughness height 'k'
};

// Selects option RoughType.
void FillRoughData(const ProjectData& Project, RoughDataFields& Form);

// RoughType from the option: 0, 1, or 2 for any other selection. It cannot
// fail and does not touch InputError.
void ReadRoughData(const RoughDataFields& Form, ProjectData& Project);

} // namespace fluvix
