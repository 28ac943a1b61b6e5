/*
 * Converts a stored project to another unit system in one pass: it opens the project into a
 * workspace, derives a converted project from it and writes that to the output path. A failure at
 * either end puts one message on Err and returns 1.
 */
#include "cli/ConvertCommand.h"

#include "calculation/OpenProject.h"
#include "cli/CalculatedProject.h"
#include "model/Messages.h"
#include "model/ProjectUnits.h"
#include "model/Workspace.h"
#include "projectfile/ProjectFileWriter.h"

#include <memory>

namespace fluvix {

int RunConvertCommand(const std::string& Path, UnitSystem To, const std::string& Output,
                      std::ostream& Err) {
    auto W = std::make_unique<Workspace>();
    const CalcOutcome Opened = OpenProject(*W, Path);
    if (!Opened.Ok) {
        Err << FailureLine(Opened, Path, "fluvix-cli");
        return 1;
    }
    if (!WriteProjectFile(Output, ProjectInUnits(W->Project, To))) {
        Err << "fluvix-cli: " << Output << ": " << Msg::WriteFileError << '\n';
        return 1;
    }
    return 0;
}

} // namespace fluvix
