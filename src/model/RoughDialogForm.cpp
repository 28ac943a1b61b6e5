/*
 * Carries the roughness type to and from the dialog by option number. The cast relies on the
 * enumerators being 0, 1 and 2; the comparisons on the way back turn an index such as 3 into
 * Height.
 */
#include "model/RoughDialogForm.h"

#include "model/ProjectData.h"

namespace fluvix {

void FillRoughDialog(const ProjectData& Project, RoughDialogFields& Form) {
    Form.RoughOpt = static_cast<int>(Project.RoughType);
}

void ReadRoughDialog(const RoughDialogFields& Form, ProjectData& Project) {
    if (Form.RoughOpt == 0) {
        Project.RoughType = RoughnessType::Manning;
    } else if (Form.RoughOpt == 1) {
        Project.RoughType = RoughnessType::Darcy;
    } else {
        Project.RoughType = RoughnessType::Height;
    }
}

} // namespace fluvix
