#include "input/project/ProjectFormWindows.h"

#include "input/dialogs/OpenDialogs.h"
#include "input/project/XSPlot.h"
#include "input/project/XSPropTb.h"
#include "input/usergeometry/UserChannel.h"

namespace fluvix {

ProjectFormWindows ModalProjectWindows() {
    return {OpenGeometryDialog, OpenUserGeometryEditor, OpenRoughDialog,
            OpenBoundaryDialog, ShowXSPropTable,        ShowXSPlot};
}

} // namespace fluvix
