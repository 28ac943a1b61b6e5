/*
 * Carries the roughness choice between project and dialog as an option index. Filling is a plain
 * cast because the enumeration is numbered like the options; reading compares, so -1 gives Height,
 * not an invalid value.
 */
#include "model/RoughDataForm.h"

#include "model/ProjectData.h"

namespace fluvix {

void FillRoughData(const ProjectData& Project, RoughDataFields& Form) {
    Form.RoughOpt = static_cast<int>(Project.RoughType);
}

void ReadRoughData(const RoughDataFields& Form, ProjectData& Project) {
    if (Form.RoughOpt == 0) {
        Project.RoughType = RoughnessType::Manning;
    } else if (Form.RoughOpt == 1) {
        Project.RoughType = RoughnessType::Darcy;
    } else {
        Project.RoughType = RoughnessType::Height;
    }
}

} // namespace fluvix
