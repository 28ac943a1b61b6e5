#include "cli/TableCommands.h"

#include "cli/CalculatedProject.h"
#include "model/Workspace.h"
#include "tables/ProfileTableText.h"
#include "tables/RatingTableText.h"

#include <algorithm>

namespace fluvix {
namespace {

int WriteTableText(std::string Text, bool CarriageReturns, std::ostream& Out) {
    if (!CarriageReturns) {
        std::replace(Text.begin(), Text.end(), '\r', '\n');
    }
    Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
    Out.flush();
    return Out ? 0 : 1;
}

} // namespace

int RunRatingTextCommand(const std::string& Path, bool CarriageReturns, std::ostream& Out,
                         std::ostream& Err) {
    const auto W = CalculatedProject(Path, Err);
    if (!W) {
        return 1;
    }
    return WriteTableText(CopyRatingTable(W->Project, W->Rating), CarriageReturns, Out);
}

int RunProfilesTextCommand(const std::string& Path, bool CarriageReturns, std::ostream& Out,
                           std::ostream& Err) {
    const auto W = CalculatedProject(Path, Err);
    if (!W) {
        return 1;
    }
    return WriteTableText(CopyProfileTable(W->Project, W->Profiles), CarriageReturns, Out);
}

} // namespace fluvix
