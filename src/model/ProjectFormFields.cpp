#include "model/ProjectFormFields.h"

#include "model/AppState.h"
#include "model/FormReading.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/ProjectData.h"
#include "model/ProjectUnits.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace fluvix {
namespace {

std::string BoxText(double Value, int Decimals) {
    return Value == 0 ? std::string() : FormatFixed(Value, Decimals);
}

// The slope with six decimals, unless they would change it: then with the
// fewest digits that read back as the stored value, so that a slope shown
// and read again is never changed (4e-7 would otherwise come back as 0).
std::string SlopeBoxText(double Slope) {
    std::string Text = FormatFixed(Slope, 6);
    if (ReadNumber(Text) == Slope) {
        return Text;
    }
    // Plain digits down to a billionth; beyond that the exponent form is shorter.
    if (std::fabs(Slope) < 1e-9) {
        return RoundTripText(Slope);
    }
    char Buffer[64];
    const auto Result =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Slope, std::chars_format::fixed);
    return std::string(Buffer, Result.ptr);
}

} // namespace

void FillProjectForm(const ProjectData& Project, ProjectFormFields& Form) {
    Form.TProjectDescription = Project.Description;
    Form.ChannelShapeOption = static_cast<int>(Project.Shape) - 1;
    Form.TCSlope = SlopeBoxText(Project.ChannelSlope);
    Form.TMaxDepth = BoxText(Project.MaxDepth, 2);
    Form.TDepthInc = BoxText(Project.DepthInc, 2);
}

bool SwitchProjectUnits(ProjectFormFields& Form, ProjectData& Project, AppState& App,
                        UnitSystem To) {
    if (Project.Units == To) {
        return false;
    }
    ProjectData Read = Project;
    ReadProjectForm(Form, Read, App);
    if (App.InputError != 0) {
        return false;
    }
    Project = ProjectInUnits(Read, To);
    FillProjectForm(Project, Form);
    return true;
}

void ReadProjectForm(const ProjectFormFields& Form, ProjectData& Project, AppState& App) {
    App.InputError = 0;
    App.ErrorMessage.clear();
    // A double quote could not be stored in the project file and read back.
    if (Form.TProjectDescription.find('"') != std::string::npos) {
        FailEntry(App, Msg::BadDescription);
        return;
    }
    Project.Description = Form.TProjectDescription;
    if (Form.ChannelShapeOption < 0 || Form.ChannelShapeOption >= ShapeCount) {
        FailEntry(App, Msg::BadShape);
        return;
    }
    Project.Shape = static_cast<ChannelShape>(Form.ChannelShapeOption + 1);
    Project.ShapeName = ShapeTitle(Project.Shape);
    if (ReadNumberBox(Form.TMaxDepth, Project.MaxDepth, App, Msg::BadMaxDepth) &&
        ReadNumberBox(Form.TDepthInc, Project.DepthInc, App, Msg::BadDepthInc)) {
        ReadNumberBox(Form.TCSlope, Project.ChannelSlope, App, Msg::BadSlope);
    }
}

} // namespace fluvix
