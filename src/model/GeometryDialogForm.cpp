#include "model/GeometryDialogForm.h"

#include "model/AppState.h"
#include "model/Messages.h"
#include "model/NumberText.h"

#include <optional>

namespace fluvix {
namespace {

bool ReadBox(const std::string& Text, double& Field, AppState& App, const char* Message) {
    const std::optional<double> Value = ReadNumber(Text);
    if (!Value) {
        App.InputError = 1;
        App.ErrorMessage = Message;
        return false;
    }
    Field = *Value;
    return true;
}

struct OverbankBoxes {
    const std::string &Width, &Elev, &Rough;
    const char *BadWidth, *BadElev, *BadRough;
};

struct OverbankFields {
    double &Width, &Elev, &Rough;
};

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
    return ReadBox(Boxes.Width, Fields.Width, App, Boxes.BadWidth) &&
           ReadBox(Boxes.Elev, Fields.Elev, App, Boxes.BadElev) &&
           ReadBox(Boxes.Rough, Fields.Rough, App, Boxes.BadRough);
}

// The steps both dialogs share: left overbank, right overbank, main channel.
bool ReadSection(const GeometryDialogFields& Form, ProjectData& P, bool EmptyClearsAll,
                 AppState& App) {
    App.InputError = 0;
    App.ErrorMessage.clear();
    return ReadOverbank({Form.TLeftWidth, Form.TLeftElev, Form.TLeftRough, Msg::BadLeftWidth,
                         Msg::BadLeftElev, Msg::BadLeftRough},
                        {P.LeftWidth, P.LeftElev, P.LeftRough}, EmptyClearsAll, App) &&
           ReadOverbank({Form.TRightWidth, Form.TRightElev, Form.TRightRough, Msg::BadRightWidth,
                         Msg::BadRightElev, Msg::BadRightRough},
                        {P.RightWidth, P.RightElev, P.RightRough}, EmptyClearsAll, App) &&
           ReadBox(Form.TMainWidth, P.MainWidth, App, Msg::BadMainWidth) &&
           ReadBox(Form.TMainElev, P.MainElev, App, Msg::BadMainOverbankElev) &&
           ReadBox(Form.TMainRough, P.MainRough, App, Msg::BadMainOverbankRough);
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
    FillRectDialog(Project, Form);
    Form.TRightSideSlope = NumberBoxText(Project.RightSideSlope);
    Form.TLeftSideSlope = NumberBoxText(Project.LeftSideSlope);
}

void ReadRectDialog(const GeometryDialogFields& Form, ProjectData& Project, AppState& App) {
    if (ReadSection(Form, Project, true, App)) {
        Project.Shape = ChannelShape::Rectangular;
    }
}

void ReadTrapDialog(const GeometryDialogFields& Form, ProjectData& Project, AppState& App) {
    if (ReadSection(Form, Project, false, App) &&
        ReadBox(Form.TLeftSideSlope, Project.LeftSideSlope, App, Msg::BadLeftSideSlope) &&
        ReadBox(Form.TRightSideSlope, Project.RightSideSlope, App, Msg::BadRightSideSlope)) {
        Project.Shape = ChannelShape::Trapezoidal;
    }
}

bool ConfirmRectDialog(const GeometryDialogFields& Form, ProjectData& Project, AppState& App) {
    ProjectData Copy = Project;
    ReadRectDialog(Form, Copy, App);
    if (App.InputError != 0) {
        return false;
    }
    Project = Copy;
    App.RectGeometryEntered = 1;
    return true;
}

bool ConfirmTrapDialog(const GeometryDialogFields& Form, ProjectData& Project, AppState& App) {
    ProjectData Copy = Project;
    ReadTrapDialog(Form, Copy, App);
    if (App.InputError != 0) {
        return false;
    }
    Project = Copy;
    App.TrapGeometryEntered = 1;
    return true;
}

} // namespace fluvix
