/*
 * Opens a project in steps whose order matters: the reset comes first, so nothing of the previous
 * project survives, and the name is set after it.
 */
#include "calculation/OpenProject.h"

#include "model/Messages.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "projectfile/AbsolutePath.h"
#include "projectfile/OpenedProject.h"
#include "projectfile/ProjectFileReader.h"

namespace fluvix {

CalcOutcome OpenProject(Workspace& W, const std::string& Path) {
    ResetProject(W.Project, W.App);
    W.App.FileName = AbsolutePath(Path);
    std::string Reason = ReadProjectFile(W.App.FileName, W.Project, W.App);
    if (W.App.InputError != 0) {
        // Reading may have stopped halfway, so this drops the values already read along with the
        // file name.
        ResetProject(W.Project, W.App);
        return CalcOutcome::Failure(CalcFailureKind::File, Msg::ReadFileError, std::move(Reason));
    }
    MarkOpenedGeometry(W.Project, W.App);
    return CalcOutcome::Success();
}

} // namespace fluvix
