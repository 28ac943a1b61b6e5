#include "input/dialogs/OpenDialogs.h"

#include "input/dialogs/GVFData.h"
#include "input/dialogs/GeometryDialog.h"
#include "input/dialogs/RoughData.h"
#include "input/dialogs/SingleChannelDialog.h"
#include "model/Workspace.h"
#include "platform/widgets/DialogPlacement.h"

namespace fluvix {
namespace {

// Sizes the dialog, centres it on the screen and runs it modally; each
// dialog is made afresh, so it always starts from the project.
bool RunCentred(QDialog& Dialog) {
    Dialog.adjustSize();
    CentreOnScreen(Dialog);
    return Dialog.exec() == QDialog::Accepted;
}

} // namespace

bool OpenGeometryDialog(Workspace& W, UiServices& Ui, QWidget* Parent) {
    if (W.Project.Shape == ChannelShape::Trapezoidal) {
        TrapChannel Dialog(W, Ui, Parent);
        return RunCentred(Dialog);
    }
    if (W.Project.Shape == ChannelShape::Rectangular) {
        RectChannel Dialog(W, Ui, Parent);
        return RunCentred(Dialog);
    }
    if (IsSingleChannel(W.Project.Shape)) {
        SingleChannelDialog Dialog(W.Project.Shape, W, Ui, Parent);
        return RunCentred(Dialog);
    }
    return false;
}

bool OpenRoughDialog(Workspace& W, UiServices&, QWidget* Parent) {
    RoughData Dialog(W, Parent);
    return RunCentred(Dialog);
}

bool OpenBoundaryDialog(Workspace& W, UiServices& Ui, QWidget* Parent) {
    GVFData Dialog(W, Ui, Parent);
    return RunCentred(Dialog);
}

} // namespace fluvix
