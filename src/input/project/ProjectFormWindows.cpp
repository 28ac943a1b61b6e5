/*
 * Binds each button of the project form to the function that opens its window, in the order of the
 * struct's fields.
 */
#include "input/project/ProjectFormWindows.h"

#include "input/dialogs/OpenDialogs.h"
#include "input/usergeometry/UserChannel.h"
#include "plots/windows/XSPlot.h"
#include "tables/windows/XSPropTb.h"

namespace fluvix {

ProjectFormWindows ModalProjectWindows() {
    return {OpenGeometryDialog, OpenUserGeometryEditor, OpenRoughDialog,
            OpenBoundaryDialog, ShowXSPropTable,        ShowXSPlot};
}

} // namespace fluvix
