/*
 * Carries the user-defined section between the dialog's texts and the project. Reading takes the
 * grid rows first and then the boxes, in one chain that ends at the first failure. Confirming runs
 * that same reading on a copy of the project, while App is shared, so the error it records
 * outlives the copy.
 */
#include "model/UserChannelForm.h"

#include "model/AppState.h"
#include "model/FormReading.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/ProjectData.h"

namespace fluvix {
namespace {

bool ReadPoints(const UserChannelFields& Form, ProjectData& Project, AppState& App) {
    // A blank station ends the list even if rows below it are filled: stations in rows 1, 2 and 4
    // give two points.
    for (int I = 1; I <= MaxPoints && !IsBlankCell(Form.StationCell[I]); ++I) {
        if (!ReadRowBox(Form.StationCell[I], Project.Station[I], App, Msg::BadStationRow, I) ||
            !ReadRowBox(Form.ElevationCell[I], Project.Elevation[I], App, Msg::BadElevationRow,
                        I)) {
            return false;
        }
        // Counted only once both cells are read, so a bad elevation in row 3 leaves PointCount at
        // 2.
        Project.PointCount = static_cast<std::int16_t>(I);
    }
    return true;
}

} // namespace

// Only spaces count as blank; a cell holding a tab goes on to the number reading.
bool IsBlankCell(std::string_view Text) {
    return Text.find_first_not_of(' ') == std::string_view::npos;
}

void FillUserChannel(const ProjectData& Project, UserChannelFields& Form) {
    // Runs past PointCount so that no row of a longer, earlier section stays behind for ReadPoints
    // to take as a point.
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
        ReadNumberBox(Form.TLeftRough, Project.LeftRough, App, Msg::BadLeftRough) &&
        ReadNumberBox(Form.TRightRough, Project.RightRough, App, Msg::BadRightRough) &&
        ReadNumberBox(Form.TMainRough, Project.MainRough, App, Msg::BadMainChannelRough) &&
        ReadNumberBox(Form.TLeftBank, Project.LeftBankSta, App, Msg::BadLeftBank) &&
        ReadNumberBox(Form.TRightBank, Project.RightBankSta, App, Msg::BadRightBank)) {
        Project.Shape = ChannelShape::UserDefined;
    }
}

bool ConfirmUserChannel(const UserChannelFields& Form, ProjectData& Project, AppState& App) {
    return ReadIntoProject(Project, App,
                           [&](ProjectData& Copy) { ReadUserChannel(Form, Copy, App); });
}

} // namespace fluvix
