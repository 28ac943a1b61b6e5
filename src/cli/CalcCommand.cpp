#include "cli/CalcCommand.h"

#include "cli/CalculatedProject.h"
#include "cli/TextReport.h"
#include "insight/JsonReport.h"
#include "model/Workspace.h"

#include <sstream>

namespace fluvix {

int RunCalcCommand(const std::string& Path, bool Json, std::ostream& Out, std::ostream& Err) {
    const auto W = CalculatedProject(Path, Err);
    if (!W) {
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
