#include "cli/CalcCommand.h"

#include "cli/CalculatedProject.h"
#include "cli/TextReport.h"
#include "insight/JsonReport.h"
#include "model/Workspace.h"

namespace fluvix {

std::string CalcReport(const Workspace& W, bool Json) {
    return Json ? JsonReport(W) : TextReport(W);
}

int RunCalcCommand(const std::string& Path, bool Json, std::ostream& Out, std::ostream& Err) {
    const auto W = CalculatedProject(Path, "fluvix-cli", Err);
    if (!W) {
        return 1;
    }
    // Built whole before writing, so a failure never leaves half a report.
    const std::string Report = CalcReport(*W, Json);
    Out.write(Report.data(), static_cast<std::streamsize>(Report.size()));
    Out.flush();
    return Out ? 0 : 1;
}

} // namespace fluvix
