/*
 * Fills the rectangular and trapezoidal geometry dialogs from a project and reads them back. Both
 * readers go through ReadSection, which clears the error state and reads the boxes in a fixed
 * order up to the first failure; the trapezoidal one then adds its side slopes. The confirm
 * functions run the reader on a copy of the project, and set the flag for their shape once that
 * copy has been stored.
 */
#include "model/GeometryDialogForm.h"

#include "model/AppState.h"
#include "model/FormReading.h"
#include "model/Messages.h"
#include "model/NumberText.h"

namespace fluvix {
namespace {

// Refers to the form's own strings, so it is meant to live no longer than the call that reads
// them.
struct OverbankBoxes {
    const std::string &Width, &Elev, &Rough;
    const char *BadWidth, *BadElev, *BadRough;
};

// Holds references to the project's fields, so writing through it changes the project even though
// ReadOverbank takes it by value.
struct OverbankFields {
    double &Width, &Elev, &Rough;
};

// An empty width box means no overbank: the width becomes 0 and the other two boxes are not looked
// at, so bad text in them raises no error. EmptyClearsAll decides what happens to the old values.
// With a stored LeftElev of 2.5, the rectangular dialog resets it to 0 and the trapezoidal one
// keeps 2.5.
bool ReadOverbank(const OverbankBoxes& Boxes, OverbankFields Fields, bool EmptyClearsAll,
                  AppState& App) {
    if (Boxes.Width.empty()) {
        Fields.Width = 0;
        if (EmptyClearsAll) {
            Fields.Elev = 0;
            Fields.Rough = 0;
        }
        return true;
    }
    return ReadNumberBox(Boxes.Width, Fields.Width, App, Boxes.BadWidth) &&
           ReadNumberBox(Boxes.Elev, Fields.Elev, App, Boxes.BadElev) &&
           ReadNumberBox(Boxes.Rough, Fields.Rough, App, Boxes.BadRough);
}

// The steps both dialogs share: left overbank, right overbank, main channel.
bool ReadSection(const GeometryDialogFields& Form, ProjectData& Project, bool EmptyClearsAll,
                 AppState& App) {
    // A leftover InputError would make ReadIntoProject discard a reading that passed.
    App.InputError = 0;
    App.ErrorMessage.clear();
    // The && chain stops at the first bad box, so the order of these calls decides which message
    // the user sees when several boxes are wrong.
    return ReadOverbank({Form.TLeftWidth, Form.TLeftElev, Form.TLeftRough, Msg::BadLeftWidth,
                         Msg::BadLeftElev, Msg::BadLeftRough},
                        {Project.LeftWidth, Project.LeftElev, Project.LeftRough}, EmptyClearsAll,
                        App) &&
           ReadOverbank({Form.TRightWidth, Form.TRightElev, Form.TRightRough, Msg::BadRightWidth,
                         Msg::BadRightElev, Msg::BadRightRough},
                        {Project.RightWidth, Project.RightElev, Project.RightRough}, EmptyClearsAll,
                        App) &&
           ReadNumberBox(Form.TMainWidth, Project.MainWidth, App, Msg::BadMainWidth) &&
           ReadNumberBox(Form.TMainElev, Project.MainElev, App, Msg::BadMainOverbankElev) &&
           ReadNumberBox(Form.TMainRough, Project.MainRough, App, Msg::BadMainOverbankRough);
}

void ReadRectDialog(const GeometryDialogFields& Form, ProjectData& Project, AppState& App) {
    // The shape changes after every box has been read, so a failed reading does not switch it.
    if (ReadSection(Form, Project, true, App)) {
        Project.Shape = ChannelShape::Rectangular;
    }
}

void ReadTrapDialog(const GeometryDialogFields& Form, ProjectData& Project, AppState& App) {
    if (ReadSection(Form, Project, false, App) &&
        ReadNumberBox(Form.TLeftSideSlope, Project.LeftSideSlope, App, Msg::BadLeftSideSlope) &&
        ReadNumberBox(Form.TRightSideSlope, Project.RightSideSlope, App, Msg::BadRightSideSlope)) {
        Project.Shape = ChannelShape::Trapezoidal;
    }
}

} // namespace

const char* RoughLabelText(RoughnessType Type) {
    switch (Type) {
    case RoughnessType::Darcy:
        return "'f' = ";
    case RoughnessType::Height:
        return "'k' = ";
    case RoughnessType::Manning:
        break;
    }
    // Placed after the switch so that a value outside the listed types also gets the Manning
    // label.
    return "'n' = ";
}

void FillRectDialog(const ProjectData& Project, GeometryDialogFields& Form) {
    Form.RoughLabel = RoughLabelText(Project.RoughType);
    Form.TLeftRough = NumberBoxText(Project.LeftRough);
    Form.TMainRough = NumberBoxText(Project.MainRough);
    Form.TRightRough = NumberBoxText(Project.RightRough);
    Form.TLeftWidth = NumberBoxText(Project.LeftWidth);
    Form.TMainWidth = NumberBoxText(Project.MainWidth);
    Form.TRightWidth = NumberBoxText(Project.RightWidth);
    Form.TLeftElev = NumberBoxText(Project.LeftElev);
    Form.TMainElev = NumberBoxText(Project.MainElev);
    Form.TRightElev = NumberBoxText(Project.RightElev);
}

void FillTrapDialog(const ProjectData& Project, GeometryDialogFields& Form) {
    // Fills the label and the boxes both dialogs share; FillRectDialog leaves the side slope boxes
    // alone, so they are added here.
    FillRectDialog(Project, Form);
    Form.TRightSideSlope = NumberBoxText(Project.RightSideSlope);
    Form.TLeftSideSlope = NumberBoxText(Project.LeftSideSlope);
}

bool ConfirmRectDialog(const GeometryDialogFields& Form, ProjectData& Project, AppState& App) {
    if (!ReadIntoProject(Project, App,
                         [&](ProjectData& Copy) { ReadRectDialog(Form, Copy, App); })) {
        return false;
    }
    // Reached only when the project was replaced. The trapezoidal flag is not cleared, so both can
    // be set.
    App.RectGeometryEntered = 1;
    return true;
}

bool ConfirmTrapDialog(const GeometryDialogFields& Form, ProjectData& Project, AppState& App) {
    if (!ReadIntoProject(Project, App,
                         [&](ProjectData& Copy) { ReadTrapDialog(Form, Copy, App); })) {
        return false;
    }
    App.TrapGeometryEntered = 1;
    return true;
}

} // namespace fluvix
