#include "plots/windows/FlowLabelText.h"

#include "model/NumberText.h"
#include "model/ProjectData.h"
#include "model/Units.h"

namespace fluvix {

std::string FlowLabelText(const ProjectData& Project, int Flow) {
    const double Q = Project.Discharge[Flow];
    // The boxes leave a 0 empty; the general format writes it.
    const std::string Number = Q == 0 ? std::string(" 0") : NumberBoxText(Q);
    return "Q = " + Number + InUnits(" cms", Project.Units);
}

} // namespace fluvix
