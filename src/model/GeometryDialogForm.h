#pragma once

#include "model/ProjectData.h"

#include <string>

namespace fluvix {

struct AppState;

// The texts of the rectangular and trapezoidal geometry dialogs, as their
// boxes hold them. The rectangular dialog has no side-slope boxes.
struct GeometryDialogFields {
    std::string RoughLabel; // LLeftRough, LMainRough and LRightRough read alike
    std::string TLeftRough, TMainRough, TRightRough;
    std::string TLeftWidth, TMainWidth, TRightWidth;
    std::string TLeftElev, TMainElev, TRightElev;
    std::string TLeftSideSlope, TRightSideSlope;
};

// "'n' = ", "'f' = " or "'k' = ": the roughness label of the geometry dialogs.
const char* RoughLabelText(RoughnessType Type);

// The roughness label from RoughType and the nine boxes of the three
// subsections; a stored 0 shows as an empty box.
void FillRectDialog(const ProjectData& Project, GeometryDialogFields& Form);
// FillRectDialog and the two side slopes.
void FillTrapDialog(const ProjectData& Project, GeometryDialogFields& Form);

// The dialogs' OK: the reading runs on a copy of Project, which replaces it
// only when the reading passes; then RectGeometryEntered (TrapGeometryEntered)
// is set. A failed reading leaves Project as it was. True when stored.
// The rectangle's reading converts left overbank, right overbank, main
// channel in that order; the first failure sets InputError and ErrorMessage
// and stops before Shape is set. An empty (not blank) width box means the
// overbank is absent: its width, elevation and roughness become 0. The
// trapezoid's empty width box sets only the width to 0, and its left and
// right side slopes follow the main channel.
bool ConfirmRectDialog(const GeometryDialogFields& Form, ProjectData& Project, AppState& App);
bool ConfirmTrapDialog(const GeometryDialogFields& Form, ProjectData& Project, AppState& App);

} // namespace fluvix
