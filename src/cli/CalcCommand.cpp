#include "cli/CalcCommand.h"

#include "cli/JsonReport.h"
#include "cli/TextReport.h"
#include "model/Calculation.h"
#include "model/Messages.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "projectfile/ProjectFileReader.h"

#include <memory>
#include <sstream>

namespace fluvix {

int RunCalcCommand(const std::string& Path, bool Json, std::ostream& Out, std::ostream& Err) {
    // The workspace is large (fixed-capacity tables); keep it off the stack.
    const auto W = std::make_unique<Workspace>();
    ResetProject(W->Project, W->App);
    ReadProjectFile(Path, W->Project, W->App);
    if (W->App.InputError != 0) {
        Err << Msg::ReadFileError << '\n';
        return 1;
    }
    const CalcOutcome Outcome = RunBatchCalculation(*W);
    if (!Outcome.Ok) {
        Err << Outcome.Message << '\n';
        return 1;
    }
    // Built whole before writing, so a failure never leaves half a report.
    std::string Report;
    if (Json) {
        Report = JsonReport(*W);
    } else {
        std::ostringstream Text;
        WriteTextReport(Text, *W);
        Report = Text.str();
    }
    Out.write(Report.data(), static_cast<std::streamsize>(Report.size()));
    Out.flush();
    return Out ? 0 : 1;
}

} // namespace fluvix
