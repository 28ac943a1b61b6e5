/*
 * Starts, opens and saves projects, and keeps the file name, the modified flag, the caption and
 * the recent files in step while doing so. New, Open and OpenRecentFile settle unsaved changes
 * before anything is replaced; the last two then share OpenProjectFile, which does the reading.
 * Save and SaveAs first read the form into W.Project, then write it through WriteOrReport, and
 * FileName changes only after a successful write.
 */
#include "shell/FileCommands.h"

#include "calculation/OpenProject.h"
#include "model/Messages.h"
#include "model/ResetProject.h"
#include "model/Workspace.h"
#include "platform/UiServices.h"
#include "projectfile/AbsolutePath.h"
#include "projectfile/ProjectFileWriter.h"
#include "shell/RecentFiles.h"
#include "shell/ShellWindows.h"
#include "shell/UnsavedChanges.h"
#include "shell/ViewMode.h"

#include <filesystem>
#include <system_error>

namespace fluvix::Command {
namespace {

void ShowFileError(UiServices& Ui, const std::string& Text) {
    Ui.ShowMessage(Text, Msg::FileErrorTitle, MessageIcon::Stop, MessageButtons::Ok);
}

// The project form's entries into ProjectData; false after the "Input
// Error" box when one of them is not valid.
bool ReadFormForSave(Workspace& W, UiServices& Ui) {
    ReadProjectForm(W.Form, W.Project, W.App);
    if (W.App.InputError != 0) {
        Ui.ShowMessage(W.App.ErrorMessage, Msg::InputErrorTitle, MessageIcon::Stop,
                       MessageButtons::Ok);
        return false;
    }
    return true;
}

// A written file holds the project as it stands, so it is unmodified.
bool WriteOrReport(Workspace& W, UiServices& Ui, const std::string& Path) {
    // Modified is cleared only on success, so a project whose write failed still counts as
    // unsaved.
    if (WriteProjectFile(Path, W.Project)) {
        W.App.Modified.Clear();
        return true;
    }
    ShowFileError(Ui, Msg::WriteFileError);
    return false;
}

bool IsExistingFile(const std::string& Path) {
    std::error_code Error;
    // The error_code overload answers false for a path that cannot be examined instead of
    // throwing. A directory is no regular file either, so Save asks for a name in both cases.
    return std::filesystem::is_regular_file(Path, Error);
}

// ShowProjectForm only brings forward a form that is already open; closing it first makes a new
// one that is built from the project now in place.
void ReopenProjectForm(ShellWindows& Windows) {
    Windows.CloseProjectForm();
    Windows.ShowProjectForm();
}

// "Fluvix - " followed by the project's file name.
std::string CaptionFor(const std::string& FileName) {
    return std::string(Msg::AppTitle) + " - " + FileName;
}

} // namespace

void New(Workspace& W, UiServices& Ui, ShellWindows& Windows) {
    if (!SettleUnsavedChanges(W, Ui)) {
        return;
    }
    ResetProject(W.Project, W.App);
    W.App.Modified.Clear();
    SetViewMode(W, Windows, 0);
    Windows.SetCaption(CaptionFor(W.App.FileName));
    ReopenProjectForm(Windows);
}

void Open(Workspace& W, UiServices& Ui, ShellWindows& Windows) {
    if (!SettleUnsavedChanges(W, Ui)) {
        return;
    }
    const auto Path = Ui.AskOpenFileName(Msg::OpenDialogTitle, Msg::ProjectFilesFilter);
    if (!Path) {
        return;
    }
    OpenProjectFile(W, Ui, Windows, *Path);
}

void OpenRecentFile(Workspace& W, UiServices& Ui, ShellWindows& Windows, const std::string& Path) {
    if (SettleUnsavedChanges(W, Ui)) {
        OpenProjectFile(W, Ui, Windows, Path);
    }
}

void OpenProjectFile(Workspace& W, UiServices& Ui, ShellWindows& Windows, const std::string& Path) {
    const CalcOutcome Opened = OpenProject(W, Path);
    // Cleared for a failed read too: that leaves an empty project, which has nothing to save.
    W.App.Modified.Clear();
    if (Opened.Ok) {
        AddRecentFile(Ui, Windows, W.App.FileName);
    } else {
        ShowFileError(Ui, Opened.Message + '\n' + Opened.Detail);
    }
    Windows.SetCaption(CaptionFor(W.App.FileName));
    ReopenProjectForm(Windows);
}

bool Save(Workspace& W, UiServices& Ui) {
    if (!ReadFormForSave(W, Ui)) {
        return false;
    }
    // When the file was deleted or moved since, Save asks for a name rather than writing to the
    // old path again.
    if (!W.App.FileName.empty() && IsExistingFile(W.App.FileName)) {
        return WriteOrReport(W, Ui, W.App.FileName);
    }
    const auto Path = Ui.AskSaveFileName(Msg::SaveDialogTitle, Msg::ProjectFilesFilter, "");
    // A cancel, an empty name and a failed write all end here, before FileName is touched.
    if (!Path || Path->empty() || !WriteOrReport(W, Ui, *Path)) {
        return false;
    }
    W.App.FileName = AbsolutePath(*Path);
    return true;
}

void SaveAs(Workspace& W, UiServices& Ui, ShellWindows& Windows) {
    if (!ReadFormForSave(W, Ui)) {
        return;
    }
    const auto Path =
        Ui.AskSaveFileName(Msg::SaveAsDialogTitle, Msg::ProjectFilesFilter, W.App.FileName);
    if (!Path) {
        return;
    }
    if (!WriteOrReport(W, Ui, *Path)) {
        return;
    }
    // Set first, because the recent files and the caption below both take the name from FileName.
    W.App.FileName = AbsolutePath(*Path);
    AddRecentFile(Ui, Windows, W.App.FileName);
    Windows.SetCaption(CaptionFor(W.App.FileName));
}

} // namespace fluvix::Command
