/*
 * Adds the perimeters of the wet overbanks to the main channel's; W.Props must already hold the
 * values for the same Depth.
 */
#include "hydraulics/WettedBoundary.h"

#include "model/Workspace.h"

namespace fluvix {

double WettedBoundary(const Workspace& W, double Depth) {
    const ProjectData& Project = W.Project;
    const SectionProps& Props = W.Props;
    const bool User = Project.Shape == ChannelShape::UserDefined;
    const double Surface = DatumElev(Project) + Depth;
    double Boundary = Props.MainPerim;
    if (Props.LeftArea > 0) {
        const double Bank = User ? W.UserWork.Frame.EL : Project.LeftElev;
        // The interface is part of both perimeters, hence the 2: with Surface 12 and Bank 10, 4
        // comes off.
        Boundary += Props.LeftPerim - 2 * (Surface - Bank);
    }
    if (Props.RightArea > 0) {
        const double Bank = User ? W.UserWork.Frame.ER : Project.RightElev;
        Boundary += Props.RightPerim - 2 * (Surface - Bank);
    }
    return Boundary;
}

} // namespace fluvix
