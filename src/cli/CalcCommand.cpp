/*
 * Runs calc for a single project and picks the report's form, which the batch version shares
 * through CalcFormOf and CalcReport.
 */
#include "cli/CalcCommand.h"

#include "cli/CalculatedProject.h"
#include "cli/CliArgs.h"
#include "cli/TextReport.h"
#include "insight/JsonReport.h"
#include "model/Workspace.h"

namespace fluvix {

// Summary has no effect without Json here; ParseCliArgs refuses that pairing beforehand.
CalcForm CalcFormOf(const CliArgs& Args) {
    if (!Args.Json) {
        return CalcForm::Text;
    }
    return Args.Summary ? CalcForm::JsonWithSummary : CalcForm::Json;
}

std::string CalcReport(const Workspace& W, CalcForm Form) {
    return Form == CalcForm::Text ? TextReport(W)
                                  : JsonReport(W, Form == CalcForm::JsonWithSummary);
}

int RunCalcCommand(const std::string& Path, CalcForm Form, std::ostream& Out, std::ostream& Err) {
    const auto W = CalculatedProject(Path, "fluvix-cli", Err);
    if (!W) {
        return 1;
    }
    // Built whole before writing, so a failure never leaves half a report.
    const std::string Report = CalcReport(*W, Form);
    Out.write(Report.data(), static_cast<std::streamsize>(Report.size()));
    Out.flush();
    // The flush above comes first so that a write error held back by buffering shows in the
    // stream's state.
    return Out ? 0 : 1;
}

} // namespace fluvix
