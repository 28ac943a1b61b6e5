#pragma once

#include <functional>

class QWidget;

namespace fluvix {

struct Workspace;
class UiServices;

// The modal windows the project form's buttons open, each over Parent. The
// dialogs return true when their OK stored the input. The program uses
// ModalProjectWindows(); a test puts its own stand-ins in their place.
struct ProjectFormWindows {
    using Dialog = std::function<bool(Workspace&, UiServices&, QWidget*)>;
    using Preview = std::function<void(Workspace&, UiServices&, QWidget*)>;

    Dialog EditGeometry;     // rectangular or trapezoidal, by Shape
    Dialog EditUserGeometry; // the user-defined points
    Dialog EditRoughness;
    Dialog EditBoundaries;
    Preview ShowPropertiesTable;
    Preview ShowSectionPlot;
};

// The program's own dialogs, the properties table and the section plot.
ProjectFormWindows ModalProjectWindows();

} // namespace fluvix
