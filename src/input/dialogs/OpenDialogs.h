#pragma once

class QWidget;

namespace fluvix {

struct Workspace;
class UiServices;

// Shows the geometry dialog of the project's shape (rectangular, trapezoidal
// or one of the single-channel shapes) modally over Parent. True when OK stored the input; a
// user-defined shape has its own editor and is not opened here.
bool OpenGeometryDialog(Workspace& W, UiServices& Ui, QWidget* Parent);

// Shows the roughness dialog modally over Parent; true when OK stored the input.
bool OpenRoughDialog(Workspace& W, UiServices& Ui, QWidget* Parent);

// Shows the boundary-condition dialog modally over Parent; true when OK
// stored the input.
bool OpenBoundaryDialog(Workspace& W, UiServices& Ui, QWidget* Parent);

} // namespace fluvix
