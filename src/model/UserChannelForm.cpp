#include "model/UserChannelForm.h"

#include "model/AppState.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/ProjectData.h"

#include <optional>

namespace fluvix {
namespace {

bool Fail(AppState& App, std::string Message) {
    App.InputError = 1;
    App.ErrorMessage = std::move(Message);
    return false;
}

bool ReadBox(const std::string& Text, double& Field, AppState& App, const char* Message) {
    const std::optional<double> Value = ReadNumber(Text);
    if (!Value) {
        return Fail(App, Message);
    }
    Field = *Value;
    return true;
}

// "Entry for Station #  3 is not a number": the row number follows a blank.
bool ReadCell(const std::string& Text, double& Field, AppState& App, const char* Start, int Row) {
    const std::optional<double> Value = ReadNumber(Text);
    if (!Value) {
        return Fail(App, Start + (" " + std::to_string(Row)) + Msg::RowNotANumber);
    }
    Field = *Value;
    return true;
}

bool ReadPoints(const UserChannelFields& Form, ProjectData& Project, AppState& App) {
    for (int I = 1; I <= MaxPoints && !IsBlankCell(Form.StationCell[I]); ++I) {
        if (!ReadCell(Form.StationCell[I], Project.Station[I], App, Msg::BadStationRow, I) ||
            !ReadCell(Form.ElevationCell[I], Project.Elevation[I], App, Msg::BadElevationRow, I)) {
            return false;
        }
        Project.PointCount = static_cast<std::int16_t>(I);
    }
    return true;
}

} // namespace

bool IsBlankCell(std::string_view Text) {
    return Text.find_first_not_of(' ') == std::string_view::npos;
}

void FillUserChannel(const ProjectData& Project, UserChannelFields& Form) {
    for (int I = 1; I <= MaxPoints; ++I) {
        const bool IsPoint = I <= Project.PointCount;
        Form.StationCell[I] = IsPoint ? RoundTripText(Project.Station[I]) : std::string();
        Form.ElevationCell[I] = IsPoint ? RoundTripText(Project.Elevation[I]) : std::string();
    }
    Form.TLeftRough = NumberBoxText(Project.LeftRough);
    Form.TMainRough = NumberBoxText(Project.MainRough);
    Form.TRightRough = NumberBoxText(Project.RightRough);
    Form.TLeftBank = NumberBoxText(Project.LeftBankSta);
    Form.TRightBank = NumberBoxText(Project.RightBankSta);
}

void ReadUserChannel(const UserChannelFields& Form, ProjectData& Project, AppState& App) {
    App.InputError = 0;
    Project.PointCount = 0;
    if (ReadPoints(Form, Project, App) &&
        ReadBox(Form.TLeftRough, Project.LeftRough, App, Msg::BadLeftRough) &&
        ReadBox(Form.TRightRough, Project.RightRough, App, Msg::BadRightRough) &&
        ReadBox(Form.TMainRough, Project.MainRough, App, Msg::BadMainChannelRough) &&
        ReadBox(Form.TLeftBank, Project.LeftBankSta, App, Msg::BadLeftBank) &&
        ReadBox(Form.TRightBank, Project.RightBankSta, App, Msg::BadRightBank)) {
        Project.Shape = ChannelShape::UserDefined;
    }
}

bool ConfirmUserChannel(const UserChannelFields& Form, ProjectData& Project, AppState& App) {
    ProjectData Copy = Project;
    ReadUserChannel(Form, Copy, App);
    if (App.InputError != 0) {
        return false;
    }
    Project = Copy;
    return true;
}

} // namespace fluvix
