/*
 * Moves flows between the project and the texts of the boundary-condition dialog. Filling goes row
 * by row from the project; confirming reads into a copy, and the error state in AppState decides
 * whether that copy is kept.
 */
#include "model/GVFDataForm.h"

#include "model/AppState.h"
#include "model/FormReading.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/ProjectData.h"

namespace fluvix {
namespace {

void ReadGVFData(const GVFDataFields& Form, ProjectData& Project, AppState& App) {
    // Cleared first because ReadIntoProject judges the reading by InputError; an error left from
    // an earlier attempt would reject good entries.
    App.InputError = 0;
    App.ErrorMessage.clear();
    Project.FlowCount = 0;
    for (int J = 1; J <= MaxFlows; ++J) {
        Project.Discharge[J] = 0;
    }
    for (int J = 1; J <= MaxFlows; ++J) {
        const std::string& Text = Form.TQ[static_cast<std::size_t>(J - 1)];
        // Rows after the gap are ignored: with boxes 20, 35, empty, 50 FlowCount ends as 2 and
        // Discharge[4] stays 0.
        if (Text.empty()) {
            break;
        }
        if (!ReadRowBox(Text, Project.Discharge[J], App, Msg::BadDischargeRow, J)) {
            return;
        }
        // Raised after the row has been read, so it counts just the discharges stored.
        Project.FlowCount = static_cast<std::int16_t>(J);
    }
    for (int J = 1; J <= Project.FlowCount; ++J) {
        if (!ReadRowBox(Form.TB[static_cast<std::size_t>(J - 1)], Project.TailwaterElev[J], App,
                        Msg::BadTailwaterRow, J)) {
            return;
        }
    }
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

bool ConfirmGVFData(const GVFDataFields& Form, ProjectData& Project, AppState& App) {
    // App is captured directly, not copied, so the message survives when the copy is dropped.
    return ReadIntoProject(Project, App, [&](ProjectData& Copy) { ReadGVFData(Form, Copy, App); });
}

} // namespace fluvix
