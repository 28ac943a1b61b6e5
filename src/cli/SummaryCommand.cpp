/*
 * Calculates one project, condenses it into a hydraulic summary and writes that in one of three
 * forms: JSON goes before CSV, and clipboard text is the default. A project that cannot be
 * calculated gives 1 with nothing on Out.
 */
#include "cli/SummaryCommand.h"

#include "cli/CalculatedProject.h"
#include "insight/HydraulicSummary.h"
#include "insight/SummaryJson.h"
#include "model/Workspace.h"
#include "tables/SummaryCsv.h"
#include "tables/SummaryDocument.h"
#include "tables/SummaryText.h"

#include <algorithm>

namespace fluvix {

int RunSummaryCommand(const std::string& Path, const CliArgs& Args, std::ostream& Out,
                      std::ostream& Err) {
    const auto W = CalculatedProject(Path, "fluvix-cli", Err);
    if (!W) {
        return 1;
    }
    const HydraulicSummary Summary = SummarizeHydraulics(*W);
    std::string Text;
    if (Args.Json) {
        Text = StandaloneSummaryJson(Summary) + '\n';
    } else if (Args.Csv) {
        Text = SummaryCsv(Summary);
    } else {
        Text = CopySummary(BuildSummaryDocument(Summary));
        // The clipboard text ends its lines in carriage returns alone, so replacing them one for
        // one is enough.
        if (!Args.CarriageReturns) {
            std::replace(Text.begin(), Text.end(), '\r', '\n');
        }
    }
    Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
    Out.flush();
    return Out ? 0 : 1;
}

} // namespace fluvix
