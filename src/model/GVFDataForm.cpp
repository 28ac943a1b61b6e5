#include "model/GVFDataForm.h"

#include "model/AppState.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/ProjectData.h"

#include <optional>

namespace fluvix {
namespace {

bool ReadRowBox(const std::string& Text, double& Field, int Row, const char* Start, AppState& App) {
    const std::optional<double> Value = ReadNumber(Text);
    if (!Value) {
        App.InputError = 1;
        App.ErrorMessage = Start + (" " + std::to_string(Row)) + Msg::RowNotANumber;
        return false;
    }
    Field = *Value;
    return true;
}

} // namespace

void FillGVFData(const ProjectData& Project, GVFDataFields& Form) {
    for (int I = 1; I <= MaxFlows; ++I) {
        const auto Box = static_cast<std::size_t>(I - 1);
        if (Project.Discharge[I] == 0) {
            Form.TQ[Box].clear();
            Form.TB[Box].clear();
        } else {
            Form.TQ[Box] = NumberBoxText(Project.Discharge[I]);
            Form.TB[Box] = FormatFixed(Project.TailwaterElev[I], 3);
        }
    }
}

void ReadGVFData(const GVFDataFields& Form, ProjectData& Project, AppState& App) {
    App.InputError = 0;
    App.ErrorMessage.clear();
    Project.FlowCount = 0;
    for (int J = 1; J <= MaxFlows; ++J) {
        Project.Discharge[J] = 0;
    }
    for (int J = 1; J <= MaxFlows; ++J) {
        const std::string& Text = Form.TQ[static_cast<std::size_t>(J - 1)];
        if (Text.empty()) {
            break;
        }
        if (!ReadRowBox(Text, Project.Discharge[J], J, Msg::BadDischargeRow, App)) {
            return;
        }
        Project.FlowCount = static_cast<std::int16_t>(J);
    }
    for (int J = 1; J <= Project.FlowCount; ++J) {
        if (!ReadRowBox(Form.TB[static_cast<std::size_t>(J - 1)], Project.TailwaterElev[J], J,
                        Msg::BadTailwaterRow, App)) {
            return;
        }
    }
}

bool ConfirmGVFData(const GVFDataFields& Form, ProjectData& Project, AppState& App) {
    ProjectData Copy = Project;
    ReadGVFData(Form, Copy, App);
    if (App.InputError != 0) {
        return false;
    }
    Project = Copy;
    return true;
}

} // namespace fluvix
