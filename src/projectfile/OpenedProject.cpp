/*
 * Sets both flags from the shape alone, so a project of another shape leaves both at 0.
 */
#include "projectfile/OpenedProject.h"

#include "model/AppState.h"
#include "model/ProjectData.h"

namespace fluvix {

void MarkOpenedGeometry(const ProjectData& Project, AppState& App) {
    App.RectGeometryEntered = Project.Shape == ChannelShape::Rectangular ? 1 : 0;
    App.TrapGeometryEntered = Project.Shape == ChannelShape::Trapezoidal ? 1 : 0;
}

} // namespace fluvix
